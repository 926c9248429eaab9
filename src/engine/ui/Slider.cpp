/*
 * Holds a number within a range and shows it by moving the anchors of a fill and a handle. Drags,
 * focus moves, animation and the setters reach Set, which limits the value, updates the visuals
 * and then notifies if asked. UpdateVisuals remembers the last fraction shown in _shown and skips
 * its work while that is unchanged; setting _shown to -1 forces a fresh pass. State, tint and
 * navigation come from Selectable, whose methods the overrides call.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

REGISTER_COMPONENT(Slider);

float Slider::Clamped(float v) const {
    // NaN or infinity falls back to the current value.
    if (!std::isfinite(v)) v = _value;
    // The limits may be given in either order: a minimum of 10 and a maximum of 0 still clamp to
    // 0..10.
    const float lo = std::min(_min, _max), hi = std::max(_min, _max);
    v = Mathf::Clamp(v, lo, hi);
    if (_whole) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    if (v == _value) {
        UpdateVisuals();
        return;
    }
    _value = v;
    UpdateVisuals();
    if (!notify) return;
    // Copied so that both kinds of listener get the same number, even if one of them sets the
    // slider again.
    const float now = _value;
    UiCall::InvokeAll(onValueChangedCalls, *this, &now);
    onValueChanged.Invoke(now);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    if (!std::isfinite(v) || v == _min) return;
    _min = v;
    Set(_value, true);
    // The fraction depends on the range too: a value of 5 sits at 0.5 in 0..10 but at 0.25 in
    // 0..20, so the anchors must be set again even if the value stays.
    _shown = -1.0f;
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (!std::isfinite(v) || v == _max) return;
    _max = v;
    Set(_value, true);
    _shown = -1.0f;
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole == _whole) return;
    _whole = whole;
    Set(_value, true);
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by.
    if (_min == _max) return 0.0f;
    return Mathf::InverseLerp(_min, _max, _value);
}

void Slider::SetNormalizedValue(float n) {
    if (!std::isfinite(n)) return;
    // Also works for swapped limits: from 10 to 0, a fraction of 0.25 gives 7.5.
    SetValue(_min + (_max - _min) * Mathf::Clamp01(n));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (n == _shown) return;
    _shown = n;
    const int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        // Starts as the full parent area, then one edge moves. At 0.3 the fill spans 0 to 0.3, or
        // 0.7 to 1 when reversed. A Filled image keeps the full area and shows the value through
        // fillAmount.
        Vec2 lo{0, 0}, hi{1, 1};
        Image* img = fill->gameObject().GetComponent<Image>();
        if (img && img->type == Image::Type::Filled) {
            img->fillAmount = n;
        } else if (reversed()) {
            (a == 0 ? lo.x : lo.y) = 1.0f - n;
        } else {
            (a == 0 ? hi.x : hi.y) = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Both anchors get this same place along the axis, so the handle sits on a point there and
        // stretches across the other axis.
        const float at = reversed() ? 1.0f - n : n;
        Vec2 lo{0, 0}, hi{1, 1};
        (a == 0 ? lo.x : lo.y) = at;
        (a == 0 ? hi.x : hi.y) = at;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& d) {
    RectTransform* container = nullptr;
    // The handle's parent is the track; the fill's parent serves when there is no handle.
    if (RectTransform* h = handleRect.Get()) container = h->parentRect();
    if (!container) {
        if (RectTransform* f = fillRect.Get()) container = f->parentRect();
    }
    if (!container) return;
    const Rect r = container->rect();
    const Vec2 local = container->transform().InverseTransformPoint(d.position);
    const int a = axis();
    const float size = a == 0 ? r.width : r.height;
    // Written this way round so that a NaN size is refused as well as zero.
    if (!(size > 0)) return;
    // With a left edge at -100 and a width of 200, a local x of -50 gives 0.25, or 0.75 when
    // reversed. Points beyond the ends are clamped by SetNormalizedValue.
    float n = ((a == 0 ? local.x - r.x : local.y - r.y)) / size;
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnMove(MoveDirection m) {
    if (!IsInteractable()) return;
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int sign = 0;
    if (horizontal && (m == MoveDirection::Left || m == MoveDirection::Right))
        sign = m == MoveDirection::Right ? 1 : -1;
    if (!horizontal && (m == MoveDirection::Up || m == MoveDirection::Down))
        sign = m == MoveDirection::Up ? 1 : -1;
    // A move across the slider's axis changes no value and is left to focus navigation.
    if (sign == 0) {
        Selectable::OnMove(m);
        return;
    }
    if (reversed) sign = -sign;
    // A tenth of the range, so 5 for 0..50. With swapped limits the step is negative, which keeps
    // the move heading for _max.
    const float step = _whole ? 1.0f : (_max - _min) * 0.1f;
    SetValue(_value + static_cast<float>(sign) * step);
}

void Slider::OnPointerDown(PointerEventData& d) {
    Selectable::OnPointerDown(d);
    // The base call selects the control first; the value then jumps to the pointer without waiting
    // for a drag.
    if (d.button == PointerButton::Left && IsInteractable()) UpdateDrag(d);
}

void Slider::OnDrag(PointerEventData& d) {
    if (d.button == PointerButton::Left && IsInteractable()) UpdateDrag(d);
}

void Slider::OnInitializePotentialDrag(PointerEventData& d) {
    // The handle follows from the first movement, with no dead distance.
    d.useDragThreshold = false;
}

bool Slider::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "value") return false;
    // Animated changes notify listeners like any other.
    SetValue(value);
    return true;
}

bool Slider::GetAnimatedFloat(std::string_view property, float& value) const {
    if (property != "value") return false;
    value = _value;
    return true;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fields fills _value directly, so it is brought into range here, without notifying.
    _value = Clamped(_value);
    _shown = -1.0f;
    UpdateVisuals();
}

void Slider::Update() {
    Selectable::Update();
    UpdateVisuals();  // cheap when nothing changed
}

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("fillRect", fillRect);
    v("handleRect", handleRect);
    v("direction", direction);
    v("minValue", _min);
    v("maxValue", _max);
    v("wholeNumbers", _whole);
    v("value", _value);
    v("onValueChanged", onValueChangedCalls);
}

}  // namespace engine::ui
