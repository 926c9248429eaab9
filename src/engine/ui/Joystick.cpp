/*
 * Turns one pointer's position into a stick vector and moves the handle to match. A press claims
 * the stick by storing its pointer id, shifts the background unless the type is Fixed, and then
 * runs the drag code, so a press already counts as a first drag. Drags and releases carrying
 * another id are dropped. The stored vector is never snapped; snapping happens when an axis is
 * read.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

REGISTER_COMPONENT(Joystick);

float Joystick::Horizontal() const {
    return snapX ? Snap(_input.x, true) : _input.x;
}

float Joystick::Vertical() const {
    return snapY ? Snap(_input.y, false) : _input.y;
}

float Joystick::Snap(float value, bool horizontal) const {
    if (value == 0.0f) return 0.0f;
    const float sign = value > 0 ? 1.0f : -1.0f;
    // With a single axis in use OnDrag zeroes the other component, so the sign alone decides and
    // no angle is needed.
    if (axisOptions != AxisOptions::Both) return sign;
    // Angle from straight up: near the other axis the snapped component is 0.
    const float angle = std::fabs(Vec2::SignedAngle(_input, Vec2::up()));
    // Input (0.3, 0.9) lies about 18 degrees from up, so horizontal reads 0 and vertical 1; (0.6,
    // 0.6) lies at 45 degrees and both read 1.
    if (horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
}

void Joystick::ResetInput() {
    _input = {};
    _pointerId = -1;
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition({});
}

void Joystick::MoveBackgroundTo(Vec2 screenPoint) {
    RectTransform* bg = background.Get();
    if (!bg) return;
    Transform& t = bg->transform();
    const Vec2 local = t.parent() ? t.parent()->InverseTransformPoint(screenPoint) : screenPoint;
    // Place the background's centre under the point whatever its pivot.
    const Rect r = bg->rect();
    const Vec2 centreFromPivot = r.center();
    const Vec3 z = t.localPosition();
    t.SetLocalPosition({local.x - centreFromPivot.x, local.y - centreFromPivot.y, z.z});
    // Takes the Transform move over into the anchored position now, not at the next layout.
    bg->Apply();
}

void Joystick::OnPointerDown(PointerEventData& d) {
    if (_pointerId != -1 && _pointerId != d.pointerId) return;
    _pointerId = d.pointerId;
    if (joystickType != JoystickType::Fixed) {
        MoveBackgroundTo(d.position);
        if (RectTransform* bg = background.Get(); bg && joystickType == JoystickType::Floating)
            bg->gameObject().SetActive(true);
    }
    // Runs after the background has moved, because OnDrag measures from its current centre.
    OnDrag(d);
}

void Joystick::OnDrag(PointerEventData& d) {
    if (d.pointerId != _pointerId) return;
    RectTransform* bg = background.Get();
    if (!bg) return;
    const Transform& t = bg->transform();
    const Rect r = bg->rect();
    const Vec2 centre = t.TransformPoint(r.center());
    const Vec2 scale = t.lossyScale();
    const Vec2 radius{r.width * 0.5f * scale.x, r.height * 0.5f * scale.y};  // screen pixels
    // Guards the divisions below; the negated form also rejects NaN.
    if (!(radius.x > 0) || !(radius.y > 0)) return;
    Vec2 input{(d.position.x - centre.x) / radius.x, (d.position.y - centre.y) / radius.y};
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    const float magnitude = input.Magnitude();
    const Vec2 normal = input.Normalized();
    // The vector was measured before this move: at threshold 1 a magnitude of 1.5 shifts the
    // background by half a radius, and the input stays at length 1.
    if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold) {
        const Vec2 pull = normal * (magnitude - moveThreshold);
        MoveBackgroundTo(centre + Vec2{pull.x * radius.x, pull.y * radius.y});
    }
    // Values above the dead zone are not rescaled: with 0.2, a magnitude of 0.21 reads 0.21.
    if (magnitude > std::fabs(deadZone)) {
        _input = magnitude > 1.0f ? normal : input;
    } else {
        _input = {};
    }
    if (RectTransform* h = handle.Get()) {
        const float range = std::fabs(handleRange);
        // Uses the unscaled local size, since anchored positions are not in screen pixels.
        h->SetAnchoredPosition({_input.x * r.width * 0.5f * range, _input.y * r.height * 0.5f * range});
    }
}

void Joystick::OnPointerUp(PointerEventData& d) {
    if (d.pointerId != _pointerId) return;
    ResetInput();
    if (RectTransform* bg = background.Get(); bg && joystickType == JoystickType::Floating)
        bg->gameObject().SetActive(false);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& d) {
    d.useDragThreshold = false;  // steer from the first pixel
}

void Joystick::Awake() {
    if (RectTransform* bg = background.Get(); bg && joystickType == JoystickType::Floating)
        bg->gameObject().SetActive(false);
}

void Joystick::OnDisable() {
    // Frees the pointer id too, or a stick disabled while held would go on ignoring other
    // pointers.
    ResetInput();
}

void Joystick::Fields(FieldVisitor& v) {
    v("handleRange", handleRange);
    v("deadZone", deadZone);
    v("axisOptions", axisOptions);
    v("snapX", snapX);
    v("snapY", snapY);
    v("joystickType", joystickType);
    v("moveThreshold", moveThreshold);
    v("background", background);
    v("handle", handle);
}

}  // namespace engine::ui
