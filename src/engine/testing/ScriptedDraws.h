#pragma once
#include <initializer_list>
#include <memory>

#include "engine/core/ScriptedRandom.h"

namespace engine {

class RandomSource;

/// While it lives, the shared random source hands out these values in order (ScriptedRandom); the
/// source that was there before comes back when it goes.
class ScriptedDraws {
  public:
    explicit ScriptedDraws(std::initializer_list<double> values = {});
    ~ScriptedDraws();
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    ScriptedRandom& source() const { return *_source; }

  private:
    ScriptedRandom* _source;
    std::unique_ptr<RandomSource> _previous;
};

}  // namespace engine
