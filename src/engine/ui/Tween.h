#pragma once
#include <functional>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Coroutine.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {
class Component;
}

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

/// Options read fluently: TweenOptions().With(Ease::Linear).Then([] { ... }).After(0.2f).
struct TweenOptions {
    TweenOptions& With(Ease e) {
        ease = e;
        return *this;
    }
    TweenOptions& OnGameTime() {
        unscaled = false;
        return *this;
    }
    TweenOptions& After(float seconds) {
        delay = seconds;
        return *this;
    }
    TweenOptions& Then(std::function<void()> fn) {
        onComplete = std::move(fn);
        return *this;
    }

    Ease ease = Ease::OutQuad;
    /// Real time by default, so panels open and close while the game is paused.
    bool unscaled = true;
    /// Seconds before the tween starts (the start value is taken when it starts).
    float delay = 0.0f;
    /// Called once the end value is set (not when the tween is stopped).
    std::function<void()> onComplete;
};

/// Small UI animations written in code (a panel sliding in, a fade, a pulse), as coroutines of the
/// component that owns them: they stop with its destruction or deactivation, and StopCoroutine on the
/// handle cancels one where it stands. The last frame always sets the exact end value.
class Tween {
  public:
    /// Calls `apply(k)` each frame for `seconds`, k eased from 0 to 1 (at once with 1 for 0 seconds).
    static CoroutineHandle Run(Component& owner, float seconds, std::function<void(float)> apply,
                               TweenOptions options = {});
    /// The group's alpha to `to`.
    static CoroutineHandle Fade(CanvasGroup& group, float to, float seconds, TweenOptions options = {});
    /// The anchored position to `to`.
    static CoroutineHandle Move(RectTransform& rect, Vec2 to, float seconds, TweenOptions options = {});
    /// The local scale to `to`.
    static CoroutineHandle Scale(RectTransform& rect, Vec3 to, float seconds, TweenOptions options = {});
    /// The graphic's colour to `to`.
    static CoroutineHandle Tint(Graphic& graphic, Color to, float seconds, TweenOptions options = {});

    /// The eased value of t (clamped to 0..1); 0 gives 0 and 1 gives 1 for every ease.
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::Ease> {
    using E = engine::ui::Ease;
    static constexpr std::pair<E, std::string_view> values[] = {
        {E::Linear, "Linear"},       {E::InQuad, "InQuad"},     {E::OutQuad, "OutQuad"},
        {E::InOutQuad, "InOutQuad"}, {E::OutCubic, "OutCubic"}, {E::OutBack, "OutBack"}};
};
