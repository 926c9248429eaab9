#pragma once
#include <string>
#include <vector>

#include "core/Color.h"

namespace artgen {

/// An RGBA image, row-major from the top-left. Out-of-range access is ignored or reads transparent.
class Canvas {
  public:
    Canvas() = default;
    Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * size_t(h)) {}

    int W() const { return w_; }
    int H() const { return h_; }
    bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Rgba At(int x, int y) const { return In(x, y) ? px_[size_t(y) * w_ + x] : Rgba{}; }
    void Set(int x, int y, Rgba c) {
        if (In(x, y)) px_[size_t(y) * w_ + x] = c;
    }
    void Blend(int x, int y, Rgba c) {
        if (In(x, y)) px_[size_t(y) * w_ + x] = Over(px_[size_t(y) * w_ + x], c);
    }
    void Glow(int x, int y, Rgba c) {
        if (In(x, y)) px_[size_t(y) * w_ + x] = Add(px_[size_t(y) * w_ + x], c);
    }
    void Fill(Rgba c) { std::fill(px_.begin(), px_.end(), c); }
    void FillRect(int x, int y, int w, int h, Rgba c);
    void BlendRect(int x, int y, int w, int h, Rgba c);
    void HLine(int x0, int x1, int y, Rgba c);
    void VLine(int x, int y0, int y1, Rgba c);
    void Line(int x0, int y0, int x1, int y1, Rgba c);

    /// Source-over copy of `src` with its top-left at (x, y).
    void Draw(const Canvas& src, int x, int y);
    /// Plain copy (replaces pixels, alpha included).
    void Copy(const Canvas& src, int x, int y);

    Canvas FlippedX() const;
    Canvas Rotated90() const;  // clockwise
    Canvas Scaled(int k) const;
    Canvas Cropped(int x, int y, int w, int h) const;
    /// Multiplies the alpha of every pixel.
    void Fade(float k);
    /// Draws a 1-px outline of `c` around every opaque region (4-neighbour).
    void Outline(Rgba c);

    const std::vector<Rgba>& Pixels() const { return px_; }

  private:
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

/// Writes an 8-bit RGBA PNG; identical pixels give identical bytes. Returns false on any I/O error.
bool WritePng(const std::string& path, const Canvas& img);

}  // namespace artgen
