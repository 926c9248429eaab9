#pragma once
#include <string>

/// What a hit to the adventurer came from: its kind ("enemy", "projectile", "effect", "trap", "blast")
/// and the name of the thing (an enemy's or effect's name key, a trap's name). An empty source is an
/// unknown one; the run history names a death by the last source that hurt.
struct DamageSource {
    std::string kind;
    std::string name;

    bool Known() const { return !kind.empty() || !name.empty(); }
    bool operator==(const DamageSource&) const = default;
};
