/*
 * Replays a queue of preset numbers as random draws and, once the queue is empty, passes draws on
 * to a seeded generator.
 */
#include "engine/core/ScriptedRandom.h"

#include <algorithm>

namespace engine {

bool ScriptedRandom::Next(double& out) {
    ++_drawn;
    if (_values.empty()) {
        ++_overdrawn;
        return false;
    }
    out = _values.front();
    _values.pop_front();
    return true;
}

int ScriptedRandom::Int(int a, int b) {
    double v;
    if (!Next(v)) return _fallback.Int(a, b);
    // An empty range still uses up one scripted value.
    if (b <= a) return a;
    return std::clamp(static_cast<int>(v), a, b - 1);
}

float ScriptedRandom::Real(float a, float b) {
    double v;
    if (!Next(v)) return _fallback.Real(a, b);
    // Reversed bounds are accepted.
    return std::clamp(static_cast<float>(v), std::min(a, b), std::max(a, b));
}

float ScriptedRandom::Unit() {
    return Real(0.0f, 1.0f);
}

}  // namespace engine
