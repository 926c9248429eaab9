/*
 * Keeps an element's anchors on the part of the screen that the platform's safe area and a minimum
 * margin leave free. OnEnable registers the component as driver of its RectTransform, and
 * DriveRect then computes the anchors from the Screen values. The work is done in screen pixels
 * first, then in the parent's local space, and ends as fractions of the parent's rectangle.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

REGISTER_COMPONENT(SafeArea);

namespace {
// Narrows [lo, hi] by `margin` at both ends, meeting in the middle when it is too narrow.
void Inset(float& lo, float& hi, float margin, float extent) {
    lo = std::max(lo, margin);
    hi = std::min(hi, extent - margin);
    // With an extent of 100 and a margin of 60, lo becomes 60 and hi 40, so both end at 50.
    if (hi < lo) lo = hi = (lo + hi) * 0.5f;
}
float Fraction(float v, float from, float size) {
    return size > 0 ? std::clamp((v - from) / size, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

void SafeArea::DriveRect(RectTransform& rt, const Rect& parentRect) {
    RectTransform* parent = rt.parentRect();
    Canvas* canvas = rt.canvas();
    if (!parent || !canvas || !canvas->screenRoot()) return;
    // Screen pixels are the screen canvas's world space.
    const ScreenRect safe = Screen::safeArea();
    // The margin is in canvas units, so the scale factor turns it into pixels; a negative margin
    // counts as zero.
    const float margin = std::max(0.0f, minimumMargin) * canvas->scaleFactor();
    float x0 = static_cast<float>(safe.x), x1 = static_cast<float>(safe.x + safe.width);
    float y0 = static_cast<float>(safe.y), y1 = static_cast<float>(safe.y + safe.height);
    Inset(x0, x1, margin, static_cast<float>(Screen::width()));
    Inset(y0, y1, margin, static_cast<float>(Screen::height()));

    const Transform& pt = parent->transform();
    const Vec2 a = pt.InverseTransformPoint({x0, y0}), b = pt.InverseTransformPoint({x1, y1});
    // Sorted again because a mirrored parent swaps the two corners.
    const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    // Clamped: under a parent smaller than the screen the element keeps inside that parent.
    const Vec2 anchorMin{Fraction(lo.x, parentRect.x, parentRect.width),
                         Fraction(lo.y, parentRect.y, parentRect.height)};
    const Vec2 anchorMax{Fraction(hi.x, parentRect.x, parentRect.width),
                         Fraction(hi.y, parentRect.y, parentRect.height)};
    rt.SetDrivenValues(anchorMin, anchorMax, {}, {});
}

void SafeArea::OnEnable() {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    rt->SetDriver(this, this);
    rt->Apply();
}

void SafeArea::OnDisable() {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    // Lets go only while this is still the driver, so one set later by other code stays in place.
    if (rt && rt->driver() == this) rt->SetDriver(nullptr, nullptr);
}

void SafeArea::Fields(FieldVisitor& v) {
    v("minimumMargin", minimumMargin);
}

}  // namespace engine::ui
