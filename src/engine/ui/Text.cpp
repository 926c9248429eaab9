/*
 * Measures and draws a UI label. Draw turns the font size into screen pixels, has TextLayout place
 * the whole text, and passes the block to DrawLines, which picks the part that shows and sends it
 * to the draw list line by line. Once SetCaret has given an index of 0 or more, Draw takes another
 * path: a single unwrapped line, slid left and clipped to the box.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/Utf8.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

REGISTER_COMPONENT(Text);

// Shared by every Text. Draw acts on it only above 1, and preferredSize leaves it out of its
// measurement.
float Text::sizeScale = 1.0f;

Vec2 Text::preferredSize() const {
    TextStyle style;
    // Measured in canvas units, not pixels. A size of zero or less is measured as 1.
    style.font = {font, std::max(1, fontSize), bold};
    style.lineSpacing = lineSpacing;
    const RectTransform* rt = rectTransform();
    const float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : 0.0f;
    return TextLayout::PreferredSize(text, style, width);
}

// The index is kept as given, unchecked against the text. A negative one also returns Draw to its
// normal wrapped path.
void Text::SetCaret(int index, bool visible, Color colour) {
    _caret = index;
    _caretVisible = visible;
    _caretColour = colour;
}

int Text::characterCount() const {
    // Limited while still a size_t, so a huge count cannot turn negative in the cast.
    return static_cast<int>(std::min<size_t>(Utf8::Length(text), INT_MAX));
}

namespace {
// Whole pixels keep the copies as sharp as the text; a distance under a pixel still shows one.
float WholePixels(float v) {
    const float r = std::round(v);
    // Keeps the direction too: -0.4 rounds to -0.0, which equals 0, and becomes -1.
    if (r == 0.0f && v != 0.0f) return v > 0 ? 1.0f : -1.0f;
    return r;
}
}  // namespace

// Works in two passes: it gathers the visible runs first, then draws all effect copies and finally
// the text.
void Text::DrawLines(UiPainter& p, const TextBlock& block, const FontSpec& font, Color colour, float bottom) {
    // The part of each line that shows: whole lines up to the box's bottom, then the visible count.
    struct Run {
        std::string_view text;
        Vec2 at;
    };
    std::vector<Run> runs;
    runs.reserve(block.lines.size());
    // SIZE_MAX stands for no limit and also skips the counting below.
    const size_t limit = maxVisibleCharacters < 0 ? SIZE_MAX : static_cast<size_t>(maxVisibleCharacters);
    size_t counted = 0, countedTo = 0;  // code points of text[0, countedTo)
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const PlacedLine& line = block.lines[i];
        // Truncate shows whole lines only (the first always, so a tight box still reads).
        if (i > 0 && line.position.y + block.lineHeight > bottom) break;
        std::string_view shown = line.text;
        if (limit != SIZE_MAX) {
            const size_t from = std::min(line.offset, text.size());
            // Counts on from the previous line's start, so the text is scanned once. Characters
            // between lines count too: with "ab\ncd" and a limit of 4, the second line starts at
            // offset 3 and shows only "c".
            if (from >= countedTo) {
                counted += Utf8::Length(std::string_view(text).substr(countedTo, from - countedTo));
                countedTo = from;
            }
            if (counted >= limit) break;
            // The limit is in code points and substr takes bytes; converting keeps a multi-byte
            // character whole.
            shown = shown.substr(0, Utf8::Offset(shown, limit - counted));
        }
        if (!shown.empty()) runs.push_back({shown, line.position});
    }
    if (runs.empty()) return;

    ScreenDrawList& list = p.list();
    // The effect fades with the text: alpha 0.5 on both gives 0.25.
    const Color shade{effectColor.r, effectColor.g, effectColor.b, effectColor.a * colour.a};
    if (effect != TextEffect::None && shade.a > 0.0f) {
        // Subtracting the mapped origin removes the translation and leaves scale and rotation. At
        // 2 pixels per unit on an upright element, (1, -1) becomes (2, 2), down and right on
        // screen.
        const Vec2 d = p.ToScreen(effectDistance) - p.ToScreen({0, 0});
        const float dx = WholePixels(d.x), dy = WholePixels(d.y);
        Vec2 offsets[8];
        int n = 0;
        // Drops the zero offset and repeats, which would darken a translucent shade. An outline
        // with dx 0 and dy 2 leaves two copies; with both nonzero, the full eight.
        auto add = [&](float x, float y) {
            if (x == 0.0f && y == 0.0f) return;
            for (int k = 0; k < n; ++k)
                if (offsets[k].x == x && offsets[k].y == y) return;
            offsets[n++] = {x, y};
        };
        if (effect == TextEffect::Shadow) {
            add(dx, dy);
        } else {
            for (float sy : {-1.0f, 0.0f, 1.0f})
                for (float sx : {-1.0f, 0.0f, 1.0f}) add(sx * dx, sy * dy);
        }
        // Every copy before any text, so one line's outline never covers the line above.
        for (int k = 0; k < n; ++k)
            for (const Run& r : runs) list.DrawTextLine(r.text, font, shade, r.at + offsets[k]);
    }
    for (const Run& r : runs) list.DrawTextLine(r.text, font, colour, r.at);
}

void Text::Draw(UiPainter& p, const Rect& rect, Color colour) {
    // Empty text with a caret goes on, so an empty input field still shows it.
    if (text.empty() && _caret < 0) return;
    const float scale = p.pixelScale();
    // Rasterised at the size it takes on screen, so it stays sharp at any resolution and canvas scale.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
    if (pixelSize < 1 || pixelSize > TextRasterizer::kMaxPixelSize) return;
    TextStyle style;
    style.font = {font, pixelSize, bold};
    style.color = colour;
    style.alignment = alignment;
    style.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    style.lineSpacing = lineSpacing;
    RectF box = p.ScreenRect(rect);
    ScreenDrawList& list = p.list();
    auto& raster = TextRasterizer::Instance();

    if (_caret >= 0) {
        // One editable line: keep the caret inside the box by sliding the text left.
        style.wrap = false;
        // The caret counts code points, while substr needs a byte offset.
        const size_t caretByte = Utf8::Offset(text, static_cast<size_t>(_caret));
        const float caretX = raster.MeasureWidth(std::string_view(text).substr(0, caretByte), style.font);
        const float margin = 2.0f;
        float shift = 0.0f;
        // For left-aligned text in a box 100 wide, a caret at 130 gives a shift of 32 and lands at
        // 98, inside the margin.
        if (caretX > box.w - margin) shift = caretX - (box.w - margin);
        TextBlock block = TextLayout::Layout(text, style, {box.x - shift, box.y, box.w, box.h});
        // The extra pixel makes up for flooring the origin: x 10.9 and width 20 end at 30.9, but
        // 10 + 20 would stop at 30.
        list.PushClip({static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                       static_cast<int>(std::ceil(box.w)) + 1, static_cast<int>(std::ceil(box.h)) + 1});
        DrawLines(p, block, style.font, colour, std::numeric_limits<float>::infinity());
        if (_caretVisible) {
            const float lineX = block.lines.empty() ? box.x - shift : block.lines[0].position.x;
            const float top =
                block.lines.empty() ? box.y + (box.h - block.lineHeight) * 0.5f : block.lines[0].position.y;
            // Falls back to the font size when the layout gives no line height, so the caret keeps
            // a visible height.
            const float height = block.lineHeight > 0 ? block.lineHeight : static_cast<float>(pixelSize);
            list.FillRect({std::floor(lineX + caretX), top, std::max(1.0f, scale), height}, _caretColour);
        }
        list.PopClip();
        return;
    }

    TextBlock block = TextLayout::Layout(text, style, box);
    if (sizeScale > 1.0f) {
        // Larger where it fits: no extra line past the bottom, no line past the sides it was kept inside.
        TextStyle large = style;
        large.font.pixelSize = static_cast<int>(std::lround(static_cast<float>(pixelSize) * sizeScale));
        if (large.font.pixelSize <= TextRasterizer::kMaxPixelSize) {
            TextBlock bigger = TextLayout::Layout(text, large, box);
            const bool fitsHigh = bigger.size.y <= box.h + 0.5f;
            // Text already wider than its box may grow only within its former width: box 100 and
            // normal width 120 allow 120.5.
            const bool fitsWide = bigger.size.x <= std::max(box.w, block.size.x) + 0.5f;
            if (fitsHigh && fitsWide) {
                // The style must change along with the block, since DrawLines takes the font from
                // one and the positions from the other.
                style = large;
                block = std::move(bigger);
            }
        }
    }
    const bool truncate = verticalOverflow == VerticalWrapMode::Truncate;
    // One pixel of slack keeps a last line that ends a fraction below the box.
    DrawLines(p, block, style.font, colour,
              truncate ? box.y + box.h + 1.0f : std::numeric_limits<float>::infinity());
}

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("text", text);
    v("font", font);
    v("fontSize", fontSize);
    v("bold", bold);
    v("alignment", alignment);
    v("horizontalOverflow", horizontalOverflow);
    v("verticalOverflow", verticalOverflow);
    v("lineSpacing", lineSpacing);
    v("maxVisibleCharacters", maxVisibleCharacters);
    v("effect", effect);
    v("effectColor", effectColor);
    v("effectDistance", effectDistance);
}

}  // namespace engine::ui
