#pragma once
#include <vector>

#include "core/Canvas.h"
#include "core/Palette.h"
#include "core/Shape.h"

namespace artgen {

/// How a layer turns its ramp into pixels under the top-left light.
enum class Shade {
    Round,  // rounded form: rim light top-left, shadow bottom-right, a highlight
    Soft,   // cloth: like Round without the brightest tone
    Flat,   // panel: base with a light top row and a dark bottom row
    Metal,  // strong contrast and a bright glint
    None,   // the base tone only
};

struct LayerStyle {
    Shade shade = Shade::Round;
    int tone = 0;      // shifts every tone darker (negative) or lighter (positive)
    bool edge = true;  // draws a dark line where the layer meets what lies under it
    int group = 0;     // free tag, reported per pixel after rendering
    uint8_t alpha = 255;
};

/// Paints shapes in order, each shaded from its own silhouette, then outlines the whole.
class Figure {
  public:
    Figure(int w, int h) : w_(w), h_(h) {}
    int W() const { return w_; }
    int H() const { return h_; }

    void Add(const Shape& s, const Ramp& r, LayerStyle st = {});
    void Add(const Mask& m, const Ramp& r, LayerStyle st = {});
    /// A flat single-colour shape drawn as it is (details: eyes, stitches, glints).
    void Flat(const Shape& s, Rgba c, int group = 0);
    void Dot(int x, int y, Rgba c, int group = 0);
    void Line(V2 a, V2 b, Rgba c, int group = 0);

    /// Renders all layers; `outline` draws the outer dark line. `groups`, when given, receives
    /// the group of the top-most layer per pixel (-1 for outline pixels, -2 for empty).
    Canvas Render(bool outline = true, std::vector<int>* groups = nullptr) const;

  private:
    struct Layer {
        Mask mask;
        Ramp ramp;
        LayerStyle style;
        bool flat = false;
        Rgba flatColour;
    };
    int w_, h_;
    std::vector<Layer> layers_;
};

/// Tone index (0..4) per mask pixel for the given style; -1 outside the mask.
std::vector<int> ShadeMask(const Mask& m, Shade s);

}  // namespace artgen
