/*
 * Holds the replaced random source for its own lifetime, so nested instances must end in reverse
 * order to restore the right one.
 */
#include "engine/testing/ScriptedDraws.h"

#include "engine/core/Random.h"

namespace engine {

ScriptedDraws::ScriptedDraws(std::initializer_list<double> values) {
    auto source = std::make_unique<ScriptedRandom>(values);
    // Taken before the move, which leaves source empty.
    _source = source.get();
    _previous = Random::SetSource(std::move(source));
}

ScriptedDraws::~ScriptedDraws() {
    Random::SetSource(std::move(_previous));
}

}  // namespace engine
