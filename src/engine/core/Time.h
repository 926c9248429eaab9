#pragma once
#include <cstdint>

namespace engine {

/// Frame clock, written by the world once per frame and read by everyone.
class Time {
  public:
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float
        deltaTime;  ///< scaled frame time, clamped to kMaximumDeltaTime (fixed step inside FixedUpdate)
    static float unscaledDeltaTime;  ///< real frame time, clamped
    static float fixedDeltaTime;     ///< physics step, 0.02 s
    static float time;               ///< scaled seconds since start
    static float unscaledTime;       ///< real seconds since start
    static float fixedTime;          ///< game time of the last fixed step
    static float timeScale;          ///< 0 pauses game time and fixed steps
    static int64_t frameCount;
    static bool inFixedStep;

    static void Reset();
};

}  // namespace engine
