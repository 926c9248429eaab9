#pragma once
#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {
class RenderTexture;
}

namespace engine::ui {

/// A sprite (or, without one, a plain colour) in the element's rectangle:
/// - Simple: stretched over the rectangle (or fitted inside it with preserveAspect);
/// - Sliced: nine-sliced by the sprite's borders (border texels × 1/pixelsPerUnitMultiplier canvas
///   units; borders shrink together when the rectangle is smaller than they are);
/// - Filled: only the fillAmount (0..1) part shows, cut horizontally, vertically or radially
///   (90, 180, 360 degrees about a corner, an edge's middle or the centre) from fillOrigin.
/// Clips may animate "fillAmount" and show sprites on it, besides the colour.
/// With useNativeSize the element takes its sprite's natural size whenever the sprite changes (through
/// SetSprite or a clip) and when it is enabled.
class Image : public Graphic {
  public:
    EH_COMPONENT(Image)
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// fillOrigin per method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom
    /// left, 1 top left, 2 top right, 3 bottom right; Radial180 0 bottom, 1 left, 2 top, 3 right;
    /// Radial360 0 bottom, 1 right, 2 top, 3 left. fillClockwise turns the way the fill grows.

    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1.0f;
    bool useNativeSize = false;
    /// A named render texture ("Minimap") shown in place of `sprite` while set: each frame shows the
    /// picture its camera drew last.
    const RenderTexture* renderTexture = nullptr;

    /// Shows `sprite` (null for a plain colour), at its natural size when useNativeSize is on. Assigning
    /// `sprite` directly does not resize.
    void SetSprite(const Sprite* sprite);
    /// Sizes the rectangle to the sprite's natural size: texels / pixelsPerUnitMultiplier canvas units.
    /// Stretched anchors close up on anchorMin with the pivot kept in place. Nothing without a sprite.
    void SetNativeSize();
    /// The sprite's natural size (layout groups that control sizes use it); none without a sprite.
    Vec2 preferredSize() const override;
    bool SetAnimatedFloat(std::string_view property, float value) override;
    bool GetAnimatedFloat(std::string_view property, float& value) const override;
    bool SetAnimatedSprite(const Sprite* sprite) override;
    void Draw(UiPainter& painter, const Rect& rect, Color colour) override;
    void OnEnable() override;
    void Fields(FieldVisitor& v) override;

  private:
    /// What is drawn: the render texture's picture, else the sprite.
    const Sprite* shown() const;
    void DrawSimple(UiPainter& p, const Rect& r, Color c) const;
    void DrawSliced(UiPainter& p, const Rect& r, Color c) const;
    void DrawFilled(UiPainter& p, const Rect& r, Color c) const;
    void DrawRadial(UiPainter& p, const Rect& r, Color c, float amount) const;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::Image::Type> {
    using T = engine::ui::Image::Type;
    static constexpr std::pair<T, std::string_view> values[] = {
        {T::Simple, "Simple"}, {T::Sliced, "Sliced"}, {T::Filled, "Filled"}};
};
template <>
struct engine::EnumNames<engine::ui::Image::FillMethod> {
    using F = engine::ui::Image::FillMethod;
    static constexpr std::pair<F, std::string_view> values[] = {{F::Horizontal, "Horizontal"},
                                                                {F::Vertical, "Vertical"},
                                                                {F::Radial90, "Radial90"},
                                                                {F::Radial180, "Radial180"},
                                                                {F::Radial360, "Radial360"}};
};
