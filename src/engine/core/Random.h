#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/RandomSource.h"

namespace engine {

/// The one shared generator every game draw comes from.
class Random {
  public:
    /// Uniform on a .. b-1 (a when b <= a).
    static int Range(int a, int b) { return Source().Int(a, b); }
    /// Uniform on [a, b].
    static float Range(float a, float b) { return Source().Real(a, b); }
    /// Uniform on [0, 1].
    static float Value() { return Source().Unit(); }

    /// Back to a seeded generator.
    static void InitState(uint64_t seed);
    /// Replaces the source (tests: a ScriptedRandom). Returns the previous one.
    static std::unique_ptr<RandomSource> SetSource(std::unique_ptr<RandomSource> source);
    static RandomSource& Source();
};

}  // namespace engine
