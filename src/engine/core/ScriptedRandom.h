#pragma once
#include <cstddef>
#include <deque>
#include <initializer_list>

#include "engine/core/RandomSource.h"
#include "engine/core/SeededRandom.h"

namespace engine {

/// Test source: hands out the scripted values in order, whatever the kind of draw.
/// An integer draw takes the value truncated and clamped into [a, b-1]; a real draw clamps into [a, b].
/// Past the script it falls back to a seeded generator and counts the extra draws.
class ScriptedRandom : public RandomSource {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : _values(values) {}
    void Push(double value) { _values.push_back(value); }
    void Push(std::initializer_list<double> values) { _values.insert(_values.end(), values); }
    size_t Remaining() const { return _values.size(); }
    int Overdrawn() const { return _overdrawn; }
    int Drawn() const { return _drawn; }

    int Int(int a, int b) override;
    float Real(float a, float b) override;
    float Unit() override;

  private:
    bool Next(double& out);
    std::deque<double> _values;
    SeededRandom _fallback{12345};
    int _overdrawn = 0;
    int _drawn = 0;
};

}  // namespace engine
