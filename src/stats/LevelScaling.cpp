/*
 * Computes an enemy kind's base values from its level without touching any enemy. Fields that a
 * kind does not assign stay empty, which tells the caller to keep what the enemy has. The level is
 * widened before it is multiplied, so the integer terms stay exact until they become floats.
 */
#include "stats/LevelScaling.h"

#include <cstdint>

namespace {
// The integer terms, as a float; 64-bit so an absurd level from scene data cannot overflow.
float Int(int64_t value) {
    return static_cast<float>(value);
}
float Scaled(float bonus, int level) {
    return bonus * static_cast<float>(level);
}
}  // namespace

LevelScaling LevelScaling::Goblin(int level, float healthBonus, float damageBonus) {
    const int64_t l = level;
    LevelScaling s;
    // Level 5 with a bonus of 0.5 gives 2.5 + 6 + 15 = 23.5.
    s.maxHealth = Scaled(healthBonus, level) + 6.0f + Int(3 * l);
    s.physicalDamage = Scaled(damageBonus, level) + 2.0f + Int(3 * l);
    return s;
}

LevelScaling LevelScaling::Ogre(int level, float healthBonus, float damageBonus) {
    const int64_t l = level;
    LevelScaling s;
    s.maxHealth = Scaled(healthBonus, level) + Int(7 * l + 20);
    s.physicalDamage = Scaled(damageBonus, level) + Int(l + 3);
    s.physicalProtection = Int(l);
    s.magicProtection = Int(l + 2);
    return s;
}

LevelScaling LevelScaling::Orc(int level, float healthBonus, float damageBonus) {
    const int64_t l = level;
    LevelScaling s;
    s.maxHealth = Scaled(healthBonus, level) + Int(8 * l + 5);
    s.physicalDamage = Scaled(damageBonus, level) + Int(2 * l + 1);
    // Level 3 gives 0 and level 4 gives 1. The 0 is a filled field, so it overwrites an earlier
    // protection, which an empty one would not.
    s.physicalProtection = l >= 4 ? Int(l - 3) : 0.0f;
    return s;
}

LevelScaling LevelScaling::Rat(int level, float healthBonus, float damageBonus) {
    const int64_t l = level;
    LevelScaling s;
    s.maxHealth = Scaled(healthBonus, level) + Int(4 * l + 8);
    s.physicalDamage = Scaled(damageBonus, level) + Int(2 * l + 2);
    return s;
}

LevelScaling LevelScaling::Boss(int level) {
    const int64_t l = level;
    const double d = static_cast<double>(level);
    LevelScaling s;
    // Level 10 gives 21 * 10 + 220 = 430.
    s.maxHealth = static_cast<float>((1.8 * d + 3.0) * d) + 220.0f;
    s.physicalDamage = Int(5 * l);
    s.physicalProtection = Int(l + 4);
    s.magicProtection = Int(l + 2);
    return s;
}

float LevelScaling::GoblinPoisonChance(int level) {
    return 0.05f * static_cast<float>(level) + 0.2f;
}
