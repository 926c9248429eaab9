#pragma once
#include <cstdint>

#include "engine/core/RandomSource.h"

namespace engine {

/// xoshiro128** with our own range mapping, so seeded runs replay on every platform and library.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();

    int Int(int a, int b) override;
    float Real(float a, float b) override;
    float Unit() override;

  private:
    uint32_t _s[4];
};

}  // namespace engine
