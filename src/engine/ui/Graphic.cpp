#include "engine/ui/Graphic.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    RectTransform* r = _rect.Get();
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
    if (target == _tintTo && duration > 0.0f) return;  // already heading there
    _tintFrom = tint();
    _tintTo = target;
    _tintUnscaled = ignoreTimeScale;
    _tintStart = Now(ignoreTimeScale);
    _tintDuration = duration > 0.0f ? duration : 0.0f;
}

Color Graphic::tint() const {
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

void Graphic::OnEnable() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    if (World* w = World::Current()) UiSystem::Install(*w);
}

void Graphic::Fields(FieldVisitor& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
}

}  // namespace engine::ui
