/*
 * Holds a packed pixel buffer and converts it to and from PNG files through libpng's simplified
 * API. Single-pixel access is bounds-checked, while Row and data hand out raw pointers for the
 * caller to keep in range. Loading and saving both work on complete buffers in memory, so a
 * failure leaves the destination image or file as it was.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/platform/AtomicFile.h"

namespace engine {

Image::Image(int width, int height, uint32_t fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<size_t>(_width) * _height, fill) {}

uint32_t Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void Image::Set(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * _width + x] = rgba;
}

void Image::Fill(uint32_t rgba) {
    std::fill(_pixels.begin(), _pixels.end(), rgba);
}

uint32_t Image::Pack(Color c) {
    auto q = [](float v) {
        // Clamps before scaling, so 1.5 packs as 255 instead of wrapping; 0.5 becomes 128.
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<uint8_t>(std::lround(v * 255.0f));
    };
    return Pack(q(c.r), q(c.g), q(c.b), q(c.a));
}

Color Image::Unpack(uint32_t p) {
    return Color::FromRGBA8(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF, p >> 24);
}

bool Image::LoadPng(const std::filesystem::path& path, Image& out, std::string* error) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.string().c_str())) {
        if (error) *error = "cannot read PNG '" + path.string() + "': " + img.message;
        return false;
    }
    img.format = PNG_FORMAT_RGBA;
    // Only the header has been read here, so the limit applies before memory is allocated. At the
    // limit the pixels take 1 GiB.
    if (img.width > 16384 || img.height > 16384) {
        png_image_free(&img);
        if (error) *error = "PNG '" + path.string() + "' is too large";
        return false;
    }
    Image result(static_cast<int>(img.width), static_cast<int>(img.height));
    if (!png_image_finish_read(&img, nullptr, result.data(), 0, nullptr)) {
        if (error) *error = "cannot decode PNG '" + path.string() + "': " + img.message;
        png_image_free(&img);
        return false;
    }
    // The caller's image is replaced only after a full decode.
    out = std::move(result);
    return true;
}

bool Image::SavePng(const std::filesystem::path& path, std::string* error) const {
    if (Empty()) {
        if (error) *error = "cannot write an empty image to '" + path.string() + "'";
        return false;
    }
    std::error_code ec;
    // The error code is not examined here; a missing folder shows up as a failed write below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(_width);
    img.height = static_cast<png_uint_32>(_height);
    img.format = PNG_FORMAT_RGBA;
    // Encoded in memory first (once, into the largest size it can take), so the file itself is written in
    // one atomic step.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(img);
    std::string bytes(size, '\0');
    // On entry size is the buffer's capacity, on success the bytes used, to which the string is
    // then cut.
    bool ok = png_image_write_to_memory(&img, bytes.data(), &size, 0, data(), 0, nullptr) != 0;
    bytes.resize(ok ? size : 0);
    // Copied before the image state is released; a failed file write can replace it.
    std::string message = ok ? "" : img.message;
    png_image_free(&img);
    if (ok) ok = AtomicFile::Write(path, bytes, &message);
    if (!ok && error) *error = "cannot write PNG '" + path.string() + "': " + message;
    return ok;
}

}  // namespace engine
