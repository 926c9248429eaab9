#pragma once
#include <cstdint>

namespace artgen {

/// Small fixed-seed generator (splitmix64) so every run draws the same textures and noise.
class Rng {
  public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E5ull) {}
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    float Unit() { return float(Next() >> 40) / float(1ull << 24); }
    /// Uniform in [a, b).
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    /// Uniform integer in [a, b].
    int Int(int a, int b) { return a + int(Next() % uint64_t(b - a + 1)); }
    bool Chance(float p) { return Unit() < p; }

  private:
    uint64_t s_;
};

/// Hash noise in [0, 1) for a lattice point; stable across runs.
inline float Hash2(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xffffff) / float(0x1000000);
}

}  // namespace artgen
