#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vec2.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

/// Everything that decides how a text looks, apart from where it goes.
struct TextStyle {
    FontSpec font;
    Color color{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;          ///< break lines at the rectangle's width
    float lineSpacing = 1.0f;  ///< multiplies the font's line height
};

/// A line placed in pixels: `position` is the top-left of the line's box; `offset` is where its text
/// starts in the source (bytes).
struct PlacedLine {
    std::string text;
    Vec2 position;
    float width = 0.0f;
    size_t offset = 0;
};

/// Lines of a text fitted into a rectangle (pixels, top-left origin).
struct TextBlock {
    std::vector<PlacedLine> lines;
    float lineHeight = 0.0f;
    Vec2 size;  ///< width of the widest line, height of all lines
};

/// Breaks and aligns text inside a rectangle with the shared rasterizer's metrics.
class TextLayout {
  public:
    static TextBlock Layout(std::string_view utf8, const TextStyle& style, const RectF& rect);
    /// The size the text needs when wrapped at maxWidth (<= 0: no wrapping).
    static Vec2 PreferredSize(std::string_view utf8, const TextStyle& style, float maxWidth);
};

}  // namespace engine
