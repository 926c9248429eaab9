/*
 * Draws on, transforms and saves RGBA pixel images. Nearly all drawing goes through Set and Blend
 * and reading through At, whose bounds checks let shapes and source images hang over the edges
 * without clipping code here. The transforms build and return a new canvas, while Fade and Outline
 * change this one. WritePng reads a finished canvas row by row and hands it to libpng.
 */
#include "core/Canvas.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>

namespace artgen {

void Canvas::FillRect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Canvas::BlendRect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Blend(i, j, c);
}

void Canvas::HLine(int x0, int x1, int y, Rgba c) {
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) Set(x, y, c);
}

void Canvas::VLine(int x, int y0, int y1, Rgba c) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) Set(x, y, c);
}

// Bresenham stepping with dy held negative, so one error term serves all directions. From (0,0) to
// (3,1) it sets (0,0), (1,0), (2,1) and (3,1); both ends are drawn.
void Canvas::Line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests must use the same doubled error, taken before either of them changes err.
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Canvas::Draw(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.H(); ++j)
        for (int i = 0; i < src.W(); ++i) {
            Rgba c = src.At(i, j);
            // Over returns the source when the destination is empty, so without this test
            // invisible pixels would still overwrite empty ones with their hidden colour.
            if (c.a) Blend(x + i, y + j, c);
        }
}

void Canvas::Copy(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.H(); ++j)
        for (int i = 0; i < src.W(); ++i) Set(x + i, y + j, src.At(i, j));
}

Canvas Canvas::FlippedX() const {
    Canvas o(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) o.Set(w_ - 1 - x, y, At(x, y));
    return o;
}

// Width and height swap, and the top-left pixel lands in the top-right corner: in a 2 by 3 image
// (0,0) moves to (2,0).
Canvas Canvas::Rotated90() const {
    Canvas o(h_, w_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) o.Set(h_ - 1 - y, x, At(x, y));
    return o;
}

Canvas Canvas::Scaled(int k) const {
    Canvas o(w_ * k, h_ * k);
    // Integer division repeats each source pixel as a k by k block: with k = 3, output columns 3
    // to 5 all read column 1.
    for (int y = 0; y < o.H(); ++y)
        for (int x = 0; x < o.W(); ++x) o.Set(x, y, At(x / k, y / k));
    return o;
}

Canvas Canvas::Cropped(int x, int y, int w, int h) const {
    Canvas o(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) o.Set(i, j, At(x + i, y + j));
    return o;
}

void Canvas::Fade(float k) {
    for (auto& p : px_) p.a = ClampByte(p.a * k);
}

void Canvas::Outline(Rgba c) {
    // Neighbours are tested on a copy; otherwise freshly drawn line pixels would count as opaque
    // and the outline would spread across the image.
    Canvas src = *this;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (src.At(x, y).a >= 128) continue;
            if (src.At(x - 1, y).a >= 128 || src.At(x + 1, y).a >= 128 || src.At(x, y - 1).a >= 128 ||
                src.At(x, y + 1).a >= 128)
                Set(x, y, c);
        }
}

bool WritePng(const std::string& path, const Canvas& img) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, which then returns nonzero, so
    // creation failures and later write errors share one cleanup path.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, img.W(), img.H(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    std::vector<uint8_t> row(size_t(img.W()) * 4);
    for (int y = 0; y < img.H(); ++y) {
        for (int x = 0; x < img.W(); ++x) {
            Rgba c = img.At(x, y);
            // Fully transparent pixels carry no colour, so equal images give equal files.
            if (c.a == 0) c = Rgba{};
            row[size_t(x) * 4 + 0] = c.r;
            row[size_t(x) * 4 + 1] = c.g;
            row[size_t(x) * 4 + 2] = c.b;
            row[size_t(x) * 4 + 3] = c.a;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may show up only here.
    return std::fclose(f) == 0;
}

}  // namespace artgen
