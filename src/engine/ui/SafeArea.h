#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// Fits its element to the part of the screen content may use: the platform's safe area (Screen, clear
/// of a notch or rounded corners) and at least minimumMargin canvas units from every screen edge. The
/// element is stretched over that part of its parent (usually the canvas itself), at every layout, so a
/// new screen size or cutout takes effect on the next frame. HUD roots hang under it. Does nothing on
/// a world canvas, or on the canvas object itself (whose rectangle the canvas sets).
class SafeArea : public Component, public RectTransform::Driver {
  public:
    EH_COMPONENT(SafeArea)
    /// Canvas units kept clear at each screen edge even where the platform reports no inset.
    float minimumMargin = 0.0f;

    void DriveRect(RectTransform& rect, const Rect& parentRect) override;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine::ui
