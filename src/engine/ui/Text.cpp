#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/input/Utf8.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

REGISTER_COMPONENT(Text);

namespace {
TextAlignment ToAlignment(TextAnchor a) {
    return static_cast<TextAlignment>(static_cast<int>(a));  // same nine values in the same order
}
}  // namespace

Vec2 Text::preferredSize() const {
    TextStyle style;
    style.font = {font, std::max(1, fontSize), bold};
    style.lineSpacing = lineSpacing;
    const RectTransform* rt = rectTransform();
    const float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : 0.0f;
    return TextLayout::PreferredSize(text, style, width);
}

void Text::SetCaret(int index, bool visible, Color colour) {
    _caret = index;
    _caretVisible = visible;
    _caretColour = colour;
}

void Text::Draw(UiPainter& p, const Rect& rect, Color colour) {
    if (text.empty() && _caret < 0) return;
    const float scale = p.pixelScale();
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
    if (pixelSize < 1 || pixelSize > 1024) return;
    TextStyle style;
    style.font = {font, pixelSize, bold};
    style.color = colour;
    style.alignment = ToAlignment(alignment);
    style.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    style.lineSpacing = lineSpacing;
    RectF box = p.ScreenRect(rect);
    ScreenDrawList& list = p.list();
    auto& raster = TextRasterizer::Instance();

    if (_caret >= 0) {
        // One editable line: keep the caret inside the box by sliding the text left.
        style.wrap = false;
        const size_t caretByte = Utf8::Offset(text, static_cast<size_t>(_caret));
        const float caretX = raster.MeasureWidth(std::string_view(text).substr(0, caretByte), style.font);
        const float margin = 2.0f;
        float shift = 0.0f;
        if (caretX > box.w - margin) shift = caretX - (box.w - margin);
        TextBlock block = TextLayout::Layout(text, style, {box.x - shift, box.y, box.w, box.h});
        list.PushClip({static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                       static_cast<int>(std::ceil(box.w)) + 1, static_cast<int>(std::ceil(box.h)) + 1});
        for (auto& line : block.lines) list.DrawTextLine(line.text, style.font, style.color, line.position);
        if (_caretVisible) {
            const float lineX = block.lines.empty() ? box.x - shift : block.lines[0].position.x;
            const float top =
                block.lines.empty() ? box.y + (box.h - block.lineHeight) * 0.5f : block.lines[0].position.y;
            const float height = block.lineHeight > 0 ? block.lineHeight : static_cast<float>(pixelSize);
            list.FillRect({std::floor(lineX + caretX), top, std::max(1.0f, scale), height}, _caretColour);
        }
        list.PopClip();
        return;
    }

    const TextBlock block = TextLayout::Layout(text, style, box);
    const bool truncate = verticalOverflow == VerticalWrapMode::Truncate;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const PlacedLine& line = block.lines[i];
        // Truncate shows whole lines only (the first always, so a tight box still reads).
        if (truncate && i > 0 && line.position.y + block.lineHeight > box.y + box.h + 1.0f) break;
        list.DrawTextLine(line.text, style.font, style.color, line.position);
    }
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
}

}  // namespace engine::ui
