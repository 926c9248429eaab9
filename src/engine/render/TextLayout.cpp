/*
 * Places wrapped text in a rectangle: the rasterizer splits and measures the lines, then alignment
 * sets one top for the whole block and a separate left edge for each line. Nothing is clipped, so
 * text larger than the rectangle runs past its edges. Measuring reuses the same path, so both
 * agree on where lines break.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

TextBlock TextLayout::Layout(std::string_view utf8, const TextStyle& style, const RectF& rect) {
    TextBlock block;
    auto& text = TextRasterizer::Instance();
    auto lines = text.WrapLines(utf8, style.font, style.wrap ? rect.w : 0.0f);
    block.lineHeight = static_cast<float>(text.LineHeight(style.font)) * style.lineSpacing;
    // Spacing counts for the last line too: three lines of 20 px at spacing 1.5 total 90, so a 100
    // px high rectangle leaves 5 px above middle-aligned text and 10 px above lower-aligned text.
    const float total = block.lineHeight * static_cast<float>(lines.size());
    float top = rect.y;
    switch (style.alignment) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            top = rect.y + (rect.h - total) * 0.5f;
            break;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            top = rect.y + rect.h - total;
            break;
        default:
            break;
    }
    float widest = 0.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
        float x = rect.x;
        switch (style.alignment) {
            case TextAnchor::UpperCenter:
            case TextAnchor::MiddleCenter:
            case TextAnchor::LowerCenter:
                x = rect.x + (rect.w - lines[i].width) * 0.5f;
                break;
            case TextAnchor::UpperRight:
            case TextAnchor::MiddleRight:
            case TextAnchor::LowerRight:
                x = rect.x + rect.w - lines[i].width;
                break;
            default:
                break;
        }
        widest = std::max(widest, lines[i].width);
        // Whole pixels keep glyphs crisp.
        block.lines.push_back({std::move(lines[i].text),
                               {std::floor(x + 0.5f), std::floor(top + block.lineHeight * i + 0.5f)},
                               lines[i].width,
                               lines[i].offset});
    }
    block.size = {widest, total};
    return block;
}

Vec2 TextLayout::PreferredSize(std::string_view utf8, const TextStyle& style, float maxWidth) {
    // The caller's wrap flag is overridden by maxWidth. The zero-height rectangle is harmless
    // because alignment moves lines but does not change the block's size.
    TextStyle s = style;
    s.wrap = maxWidth > 0.0f;
    return Layout(utf8, s, {0, 0, maxWidth, 0}).size;
}

}  // namespace engine
