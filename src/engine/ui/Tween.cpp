/*
 * Runs timed value changes as coroutines started on a component. Fade, Move, Scale and Tint differ
 * only in the getter and setter they pass to Between, which wraps them in callbacks and starts
 * Play; Run starts Play with the caller's own callback. Play waits out the delay, lets the start
 * value be taken, then applies an eased fraction once a frame until it reaches 1.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

float Now(bool unscaled) {
    return unscaled ? Time::unscaledTime : Time::time;
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references would dangle after the first wait.
Coroutine Play(float seconds, std::function<void(float)> apply, std::function<void()> start, TweenOptions o) {
    if (o.delay > 0.0f) {
        if (o.unscaled)
            co_await WaitForSecondsRealtime(o.delay);
        else
            co_await WaitForSeconds(o.delay);
    }
    if (start) start();
    const float begin = Now(o.unscaled);
    float k = 0.0f;
    while (k < 1.0f) {
        // The first pass has no time elapsed, so k is 0 unless the duration is 0 or less, which
        // goes straight to 1. For 0.5 seconds, 0.2 elapsed gives 0.4, and a late frame at 0.6 is
        // clamped to 1.
        k = seconds > 0.0f ? std::clamp((Now(o.unscaled) - begin) / seconds, 0.0f, 1.0f) : 1.0f;
        apply(Tween::Evaluate(o.ease, k));
        // There is no wait after the final step, so onComplete runs in the same frame as the end
        // value.
        if (k < 1.0f) co_await NextFrame();
    }
    if (o.onComplete) o.onComplete();
}

// Straight from a to b, overshooting with k outside 0..1 (OutBack).
template <typename T>
T Mix(T a, T b, float k) {
    return a + (b - a) * k;
}
Color Mix(Color a, Color b, float k) {
    return {Mix(a.r, b.r, k), Mix(a.g, b.g, k), Mix(a.b, b.b, k), Mix(a.a, b.a, k)};
}

// A tween of `target`, owned by it, between the value when it starts and `to`.
template <typename T, typename Target, typename Get, typename Set>
CoroutineHandle Between(Target& target, T to, float seconds, TweenOptions o, Get get, Set set) {
    Ref<Target> ref(&target);
    // Shared because start writes the value that apply later reads; separate copies in the two
    // callbacks would never meet.
    auto from = std::make_shared<T>(get(target));
    auto start = [ref, from, get] {
        if (ref) *from = get(*ref);
    };
    auto apply = [ref, from, to, set](float k) {
        if (ref) set(*ref, Mix(*from, to, k));
    };
    return target.StartCoroutine(Play(seconds, std::move(apply), std::move(start), std::move(o)));
}

}  // namespace

CoroutineHandle Tween::Run(Component& owner, float seconds, std::function<void(float)> apply,
                           TweenOptions o) {
    // Calling an empty std::function throws, so no coroutine is started for one.
    if (!apply) return {};
    return owner.StartCoroutine(Play(seconds, std::move(apply), nullptr, std::move(o)));
}

CoroutineHandle Tween::Fade(CanvasGroup& group, float to, float seconds, TweenOptions o) {
    return Between<float>(
        group, to, seconds, std::move(o), [](const CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float v) { g.alpha = v; });
}

CoroutineHandle Tween::Move(RectTransform& rect, Vec2 to, float seconds, TweenOptions o) {
    return Between<Vec2>(
        rect, to, seconds, std::move(o), [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); });
}

CoroutineHandle Tween::Scale(RectTransform& rect, Vec3 to, float seconds, TweenOptions o) {
    return Between<Vec3>(
        rect, to, seconds, std::move(o), [](const RectTransform& r) { return r.transform().localScale(); },
        [](RectTransform& r, Vec3 v) { r.transform().SetLocalScale(v); });
}

CoroutineHandle Tween::Tint(Graphic& graphic, Color to, float seconds, TweenOptions o) {
    return Between<Color>(
        graphic, to, seconds, std::move(o), [](const Graphic& g) { return g.color; },
        [](Graphic& g, Color c) { g.color = c; });
}

float Tween::Evaluate(Ease ease, float t) {
    // NaN and both infinities count as finished and give the end value.
    t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5, where both give 0.5; 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::OutBack: {
            constexpr float c = 1.70158f;
            const float u = t - 1.0f;
            // u runs from -1 to 0, so the ends come out as 0 and 1. At t 0.5 the result is about
            // 1.09, already past the end before it settles back.
            return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
        }
    }
    return t;
}

}  // namespace engine::ui
