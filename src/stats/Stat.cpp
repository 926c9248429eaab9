/*
 * Keeps a statistic's modifiers sorted by order and folds them over the base value. Changes to the
 * list only mark the cached value dirty; Value then calls CalculateFinalValue on the next read.
 * The fold relies on the sorting, because it applies modifiers strictly from front to back.
 */
#include "stats/Stat.h"

#include <algorithm>
#include <cmath>

namespace {

// Round half to even, independent of the floating-point environment's rounding mode.
double RoundHalfToEven(double x) {
    double r = std::round(x);
    // Halving, rounding and doubling always gives an even number: 2.5 becomes 1.25, 1, then 2, and
    // 3.5 becomes 1.75, 2, then 4.
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
    return r;
}

float RoundToTenth(float value) {
    // Ten times a float is exact in double, so only a real tie counts as one: 0.25 gives 0.2 and
    // 0.75 gives 0.8.
    return static_cast<float>(RoundHalfToEven(static_cast<double>(value) * 10.0) / 10.0);
}

}  // namespace

void Stat::AddModifier(const StatModifier& modifier) {
    _isDirty = true;
    auto at = std::upper_bound(
        _statModifiers.begin(), _statModifiers.end(), modifier,
        [this](const StatModifier& a, const StatModifier& b) { return CompareModifierOrder(a, b) < 0; });
    _statModifiers.insert(at, modifier);
}

bool Stat::RemoveModifier(const StatModifier& modifier) {
    auto it = std::find(_statModifiers.begin(), _statModifiers.end(), modifier);
    if (it == _statModifiers.end()) return false;
    _statModifiers.erase(it);
    _isDirty = true;
    return true;
}

bool Stat::RemoveLast() {
    if (_statModifiers.empty()) return false;
    _statModifiers.pop_back();
    _isDirty = true;
    return true;
}

bool Stat::RemoveAllModifiersFromSource(ModifierSource source) {
    bool removed = false;
    // Walks backwards so that an erase shifts only entries already checked. The test before the
    // decrement also ends the loop cleanly on an empty list.
    for (size_t i = _statModifiers.size(); i-- > 0;) {
        if (_statModifiers[i].Source() == source) {
            _statModifiers.erase(_statModifiers.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    if (removed) _isDirty = true;
    return removed;
}

bool Stat::RemoveAllModifiers() {
    if (!_statModifiers.empty()) {
        _statModifiers.clear();
        _isDirty = true;
    }
    return true;
}

// Base 100 with Flat 20, PercentAdd 0.1 and 0.2, then another type at 0.5 gives 120, then 156,
// then 234. A custom order that puts another type between two PercentAdd modifiers splits the run,
// and each part multiplies separately.
float Stat::CalculateFinalValue() const {
    float finalValue = baseValue;
    float sumPercentAdd = 0.0f;
    const size_t count = _statModifiers.size();
    for (size_t i = 0; i < count; ++i) {
        const StatModifier& mod = _statModifiers[i];
        switch (mod.Type()) {
            case StatModifierType::Flat:
                finalValue += mod.Value();
                break;
            case StatModifierType::PercentAdd:
                sumPercentAdd += mod.Value();
                // A run of consecutive PercentAdd modifiers is summed and applied once.
                if (i + 1 >= count || _statModifiers[i + 1].Type() != StatModifierType::PercentAdd) {
                    finalValue *= 1.0f + sumPercentAdd;
                    sumPercentAdd = 0.0f;
                }
                break;
            default:
                finalValue *= 1.0f + mod.Value();
                break;
        }
    }
    return RoundToTenth(finalValue);
}

int Stat::CompareModifierOrder(const StatModifier& a, const StatModifier& b) const {
    if (a.Order() < b.Order()) return -1;
    if (a.Order() > b.Order()) return 1;
    return 0;
}
