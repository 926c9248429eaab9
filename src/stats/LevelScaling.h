#pragma once
#include <optional>

/// Base values an enemy kind takes at a level. An empty field is left as it was. The bonuses are float
/// terms, the rest integer terms of the level, mixed as each kind's formula has them.
struct LevelScaling {
    std::optional<float> maxHealth;
    std::optional<float> physicalDamage;
    std::optional<float> physicalProtection;
    std::optional<float> magicProtection;

    static LevelScaling Goblin(int level, float healthBonus, float damageBonus);
    static LevelScaling Ogre(int level, float healthBonus, float damageBonus);
    static LevelScaling Orc(int level, float healthBonus, float damageBonus);
    static LevelScaling Rat(int level, float healthBonus, float damageBonus);
    /// The boss ignores the bonuses.
    static LevelScaling Boss(int level);
    /// A goblin's chance to poison with its blows.
    static float GoblinPoisonChance(int level);
};
