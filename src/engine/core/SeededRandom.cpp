/*
 * Expands a 64-bit seed into four state words and steps them to give a repeatable stream, which
 * the range methods map with at most one draw per call.
 */
#include "engine/core/SeededRandom.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void SeededRandom::Seed(uint64_t seed) {
    uint64_t a = SplitMix(seed), b = SplitMix(seed);
    _s[0] = static_cast<uint32_t>(a);
    _s[1] = static_cast<uint32_t>(a >> 32);
    _s[2] = static_cast<uint32_t>(b);
    _s[3] = static_cast<uint32_t>(b >> 32);
    // From an all-zero state every later output would be zero too.
    if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
}

uint32_t SeededRandom::NextU32() {
    const uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    const uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

int SeededRandom::Int(int a, int b) {
    // An empty range leaves the state untouched.
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Multiply and shift keeps r below span: for a = 2, b = 5 a draw of 0x80000000 gives r = 1, so
    // the result is 3.
    const uint64_t r = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(a + static_cast<int64_t>(r));
}

float SeededRandom::Unit() {
    // 24 bits over 2^24 - 1 so both ends can come up, as an inclusive draw must.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float SeededRandom::Real(float a, float b) {
    float u = Unit();
    float v = a + (b - a) * u;
    // Rounding can carry v just past b.
    if (v > b && b >= a) v = b;
    return v;
}

}  // namespace engine
