#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/render/Animatable.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class RectTransform;
class UiPainter;

/// Base of the visible UI elements (Image, Text). Draws inside its object's RectTransform, in
/// hierarchy order under its canvas (later siblings and children over earlier ones), and is what pointer
/// raycasts hit when raycastTarget is set. The colour drawn is `color` × the tint selectables fade in
/// × the alpha of enclosing CanvasGroups. Clips animate "color.r", "color.g", "color.b", "color.a" and
/// "alpha" (the latter goes to a CanvasGroup on the same object instead, when there is one).
class Graphic : public Component, public Animatable {
  public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    /// Fades the tint (not `color`) to `target` over `duration` seconds (0: at once). Selectables tint
    /// their target graphic this way, so game code may set `color` freely.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true);
    /// The tint now.
    Color tint() const;

    /// A point in local space (inside the rectangle) that should still miss; true by default.
    virtual bool HitLocal(Vec2 local) const;
    /// The size this element would like in a layout group that controls sizes (a sprite's own size, a
    /// text's extent); negative components for no preference.
    virtual Vec2 preferredSize() const;
    /// Draws the element; `rect` is its rectangle and `colour` the final colour (see above).
    virtual void Draw(UiPainter& painter, const Rect& rect, Color colour) = 0;

    bool SetAnimatedFloat(std::string_view property, float value) override;
    bool GetAnimatedFloat(std::string_view property, float& value) const override;

    void OnEnable() override;
    void Fields(FieldVisitor& v) override;

  private:
    float* Channel(std::string_view property);
    float Now(bool unscaled) const;
    mutable Ref<RectTransform> _rect;
    Color _tintFrom{1, 1, 1, 1};
    Color _tintTo{1, 1, 1, 1};
    float _tintStart = 0.0f;
    float _tintDuration = 0.0f;
    bool _tintUnscaled = true;
};

}  // namespace engine::ui
