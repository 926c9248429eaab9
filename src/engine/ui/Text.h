#pragma once
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
/// A copy of the glyphs drawn under the text: once offset (Shadow) or all around it (Outline).
enum class TextEffect { None, Shadow, Outline };

/// A UTF-8 label in the element's rectangle, drawn with a TrueType font from assets/fonts (the
/// default font when `font` is empty): Latin and Cyrillic, sized in canvas units (so it scales with
/// the canvas and is rasterised at the screen's pixel size), aligned and wrapped at the rectangle's
/// width (horizontalOverflow Wrap; "\n" always breaks). Lines past the bottom are cut unless
/// verticalOverflow is Overflow. maxVisibleCharacters shows only the first code points (typed dialogue)
/// while lines break and align as for the whole text, so nothing moves as letters appear.
class Text : public Graphic {
  public:
    EH_COMPONENT(Text)

    std::string text;
    std::string font;  ///< file name under the font folders ("DejaVuSans.ttf"); empty: the default
    int fontSize = 14;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    int maxVisibleCharacters = -1;  ///< code points shown from the start; negative: all
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 0.5f};  ///< its alpha is multiplied by the text's final alpha
    Vec2 effectDistance{1, -1};        ///< canvas units (y up); the outline mirrors it on both axes

    /// Every text's size is multiplied by this (the players' "large text" option) where the text still
    /// fits its rectangle at that size; where it would not, it keeps its own size, so no layout breaks.
    static float sizeScale;

    /// Code points in `text` (a malformed byte counts as one): the steps a typer takes.
    int characterCount() const;

    /// The extent of the text at its size (wrapped at the current width when wrapping).
    Vec2 preferredSize() const override;
    void Draw(UiPainter& painter, const Rect& rect, Color colour) override;
    void Fields(FieldVisitor& v) override;

    /// A caret before code point `index` (-1: none), drawn while `visible`; set by InputField, which
    /// also keeps the caret in view by scrolling one-line text.
    void SetCaret(int index, bool visible, Color colour);

  private:
    /// Draws the lines of `block` that fit above `bottom` (pixels), cut to the visible count, with the
    /// effect under them.
    void DrawLines(UiPainter& p, const TextBlock& block, const FontSpec& font, Color colour, float bottom);
    int _caret = -1;
    bool _caretVisible = false;
    Color _caretColour{0, 0, 0, 1};
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::HorizontalWrapMode> {
    using M = engine::ui::HorizontalWrapMode;
    static constexpr std::pair<M, std::string_view> values[] = {{M::Wrap, "Wrap"}, {M::Overflow, "Overflow"}};
};
template <>
struct engine::EnumNames<engine::ui::TextEffect> {
    using M = engine::ui::TextEffect;
    static constexpr std::pair<M, std::string_view> values[] = {
        {M::None, "None"}, {M::Shadow, "Shadow"}, {M::Outline, "Outline"}};
};
template <>
struct engine::EnumNames<engine::ui::VerticalWrapMode> {
    using M = engine::ui::VerticalWrapMode;
    static constexpr std::pair<M, std::string_view> values[] = {{M::Truncate, "Truncate"},
                                                                {M::Overflow, "Overflow"}};
};
