#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

/// An enemy as the bot sees it on screen.
struct SeenEnemy {
    uint64_t id = 0;
    engine::Vec2 position;
    float health = 0, maxHealth = 0;
    bool windingUp = false;  ///< its attack animation has started
    bool ranged = false;
    float reach = 1;  ///< how far its blow goes
};

/// A projectile flying at the adventurer.
struct SeenArrow {
    engine::Vec2 position;
    engine::Vec2 direction;  ///< unit
};

/// What the bot sees in one frame: the adventurer and its bars, enemies, arrows, loot and the way on.
struct BotView {
    bool hasPlayer = false;
    engine::Vec2 player;  ///< the middle of its body
    float bodyRadius = 0.25f;
    float health = 1, maxHealth = 1;
    bool dead = false;
    float manaShare = 0;     ///< the mana bar
    float staminaShare = 1;  ///< the stamina bar
    bool rangedWeapon = false;
    std::vector<SeenEnemy> enemies;
    std::vector<SeenArrow> arrows;
    std::vector<engine::Vec2> loot;
    std::optional<engine::Vec2> exit;  ///< a portal, the portal back or the win trigger in sight

    float HealthShare() const { return maxHealth > 0 ? health / maxHealth : 0.0f; }
};

/// What the bot does in one frame: the controls it holds or taps.
struct BotCommand {
    engine::Vec2 move;  ///< the stick; zero lets go
    std::optional<engine::Vec2> moveTo;  ///< a point to route to (the move is then the route's)
    std::optional<engine::Vec2> aim;
    bool attack = false;
    bool roll = false;
    bool drink = false;
    bool interact = false;
    std::string ability;  ///< an ability button to tap ("Ability1"), or empty
};
