#pragma once

namespace engine {

/// Where the shared generator's draws come from (a seeded generator in play, a script in tests).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    /// Uniform on a .. b-1; returns a when b <= a.
    virtual int Int(int a, int b) = 0;
    /// Uniform on [a, b].
    virtual float Real(float a, float b) = 0;
    /// Uniform on [0, 1].
    virtual float Unit() = 0;
};

}  // namespace engine
