#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// RGBA pixels in memory, 8 bits per channel, straight (not premultiplied) alpha, rows from the top.
/// A pixel is packed as 0xAABBGGRR (bytes R, G, B, A in memory order).
class Image {
  public:
    Image() = default;
    Image(int width, int height, uint32_t fill = 0);

    int width() const { return _width; }
    int height() const { return _height; }
    bool Empty() const { return _width <= 0 || _height <= 0; }
    uint32_t* data() { return _pixels.data(); }
    const uint32_t* data() const { return _pixels.data(); }
    uint32_t* Row(int y) { return _pixels.data() + static_cast<size_t>(y) * _width; }
    const uint32_t* Row(int y) const { return _pixels.data() + static_cast<size_t>(y) * _width; }
    /// Pixel at (x, y); out of range reads transparent black.
    uint32_t At(int x, int y) const;
    void Set(int x, int y, uint32_t rgba);
    void Fill(uint32_t rgba);

    static constexpr uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
               (static_cast<uint32_t>(a) << 24);
    }
    static uint32_t Pack(Color c);
    static Color Unpack(uint32_t rgba);

    /// Reads a PNG file (any colour type) into RGBA. False with `error` set when it cannot.
    static bool LoadPng(const std::filesystem::path& path, Image& out, std::string* error = nullptr);
    /// Writes RGBA to a PNG file atomically (temporary file, then rename): a failed write leaves any
    /// existing file untouched. False with `error` set on failure.
    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;

  private:
    int _width = 0, _height = 0;
    std::vector<uint32_t> _pixels;
};

}  // namespace engine
