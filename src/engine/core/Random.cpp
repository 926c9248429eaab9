/*
 * Holds the process-wide random source, created on first use and replaceable while running.
 */
#include "engine/core/Random.h"

#include "engine/core/SeededRandom.h"

namespace engine {
namespace {
std::unique_ptr<RandomSource>& Slot() {
    static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>();
    return source;
}
}  // namespace

void Random::InitState(uint64_t seed) {
    // Destroys the previous source, so references obtained from Source() must not be kept across
    // this call.
    Slot() = std::make_unique<SeededRandom>(seed);
}

std::unique_ptr<RandomSource> Random::SetSource(std::unique_ptr<RandomSource> source) {
    auto old = std::move(Slot());
    // A null argument installs a fresh SeededRandom, so Source() always has something to
    // dereference.
    Slot() = source ? std::move(source) : std::make_unique<SeededRandom>();
    return old;
}

RandomSource& Random::Source() {
    return *Slot();
}

}  // namespace engine
