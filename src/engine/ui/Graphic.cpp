/*
 * Implements the shared part of visible UI elements: component lookup, the tint fade and animated
 * colour channels. A fade stores its start, end and clock, and tint() works out the present value
 * on demand, so nothing has to be updated per frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    RectTransform* r = _rect.Get();
    // Looked up again whenever the cached reference is empty, such as on first use.
    if (!r) {
        r = gameObject().GetComponent<RectTransform>();
        _rect = r;
    }
    return r;
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

float Graphic::Now(bool unscaled) const {
    return unscaled ? Time::unscaledTime : Time::time;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale) {
    // Lets callers repeat a request without restarting the fade. A zero duration passes through,
    // so it can cut a running fade short.
    if (target == _tintTo && duration > 0.0f) return;  // already heading there
    // Must be read before the fields below change: a fade interrupted halfway continues from its
    // halfway colour instead of jumping.
    _tintFrom = tint();
    _tintTo = target;
    _tintUnscaled = ignoreTimeScale;
    _tintStart = Now(ignoreTimeScale);
    _tintDuration = duration > 0.0f ? duration : 0.0f;
}

Color Graphic::tint() const {
    // Also avoids dividing by zero below.
    if (_tintDuration <= 0.0f) return _tintTo;
    const float t = (Now(_tintUnscaled) - _tintStart) / _tintDuration;
    return Color::Lerp(_tintFrom, _tintTo, t);
}

bool Graphic::HitLocal(Vec2) const {
    return true;
}

Vec2 Graphic::preferredSize() const {
    return {-1.0f, -1.0f};
}

float* Graphic::Channel(std::string_view p) {
    if (p == "color.r") return &color.r;
    if (p == "color.g") return &color.g;
    if (p == "color.b") return &color.b;
    if (p == "color.a") return &color.a;
    if (p == "alpha") {
        // A disabled group does not count, so alpha then falls through to this graphic's own
        // colour.
        for (CanvasGroup* g : UiParts::Of(gameObject()).groups) {
            if (g->isActiveAndEnabled()) return nullptr;  // the group fades the whole panel
        }
        return &color.a;
    }
    return nullptr;
}

bool Graphic::SetAnimatedFloat(std::string_view property, float value) {
    float* c = Channel(property);
    if (!c) return false;
    *c = value;
    return true;
}

bool Graphic::GetAnimatedFloat(std::string_view property, float& value) const {
    const float* c = const_cast<Graphic*>(this)->Channel(property);
    if (!c) return false;
    value = *c;
    return true;
}

void Graphic::OnEnable() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    if (World* w = World::Current()) UiSystem::Install(*w);
}

void Graphic::Fields(FieldVisitor& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
}

}  // namespace engine::ui
