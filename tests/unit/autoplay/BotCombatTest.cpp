/*
 * Checks the bot's fighting decisions without a running game. Each test fills a BotView with what
 * the bot can see and passes it to BotCombat::Decide with a time in seconds, then reads the
 * command that comes back; no command means there is nothing to fight or drink for. A BotCombat
 * remembers when it last rolled, drank and cast, so the results depend on earlier calls to the
 * same object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "autoplay/BotCombat.h"

namespace {

// The adventurer stands at the origin, so an enemy's position is also its direction and its length
// the distance. Stamina and mana keep the view's defaults unless a test sets them.
BotView Adventurer(float health = 40) {
    BotView v;
    v.hasPlayer = true;
    v.player = {0, 0};
    v.health = health;
    v.maxHealth = 40;
    return v;
}

SeenEnemy Enemy(uint64_t id, engine::Vec2 at, bool windingUp = false, bool ranged = false) {
    SeenEnemy e;
    e.id = id;
    e.position = at;
    e.health = e.maxHealth = 20;
    e.windingUp = windingUp;
    e.ranged = ranged;
    e.reach = 1.5f;
    return e;
}

}  // namespace

TEST(BotCombat, WhatItDoesAgainstWhatItSees) {
    AutoplayTuning tuning;
    struct Case {
        const char* what;
        BotView view;
        bool fights, attack, roll, drink, routes;
        // A roll goes straight away from a blow, so an enemy at (1, 0) gives (-1, 0), but at right
        // angles to an arrow: one flying along (1, 0) gives (0, -1).
        engine::Vec2 move;  // checked when rolling
    };
    BotView nothing = Adventurer();
    BotView far = Adventurer();
    far.enemies = {Enemy(1, {6, 0})};
    BotView close = Adventurer();
    close.enemies = {Enemy(1, {0.5f, 0})};
    BotView windUp = Adventurer();
    // At distance 1 the enemy is within its own reach of 1.5, so the blow would land.
    windUp.enemies = {Enemy(1, {1, 0}, true)};
    BotView archerWindUp = Adventurer();
    archerWindUp.enemies = {Enemy(1, {1, 0}, true, true)};
    BotView arrow = Adventurer();
    // Position first, then direction: from the left, flying right toward the adventurer. The next
    // arrow starts at the same place but flies left, so it is no danger.
    arrow.arrows = {{{-2, 0}, {1, 0}}};
    BotView arrowAway = Adventurer();
    arrowAway.arrows = {{{-2, 0}, {-1, 0}}};
    // 8 of 40 is a fifth of the health, low enough to drink with no enemy in sight.
    BotView hurt = Adventurer(8);
    BotView dead = Adventurer(0);
    dead.dead = true;
    const std::vector<Case> cases = {
        {"nothing in sight", nothing, false, false, false, false, false, {}},
        {"an enemy far off: walk there", far, true, false, false, false, true, {}},
        {"an enemy in reach: swing", close, true, true, false, false, false, {}},
        {"a blow wound up next to it: roll away", windUp, true, false, true, false, false, {-1, 0}},
        {"an archer's wind-up is no blow", archerWindUp, true, true, false, false, true, {}},
        {"an arrow coming: roll across it", arrow, true, false, true, false, false, {0, -1}},
        {"an arrow flying away", arrowAway, false, false, false, false, false, {}},
        {"low health: drink", hurt, true, false, false, true, false, {}},
        {"dead: nothing", dead, false, false, false, false, false, {}},
    };
    for (const Case& c : cases) {
        // A new bot for each row. All rows use the same time, so a roll or drink remembered from
        // one would hold back the next.
        BotCombat combat(tuning);
        auto cmd = combat.Decide(c.view, 10.0);
        ASSERT_EQ(cmd.has_value(), c.fights) << c.what;
        if (!cmd) continue;
        EXPECT_EQ(cmd->attack, c.attack) << c.what;
        EXPECT_EQ(cmd->roll, c.roll) << c.what;
        EXPECT_EQ(cmd->drink, c.drink) << c.what;
        EXPECT_EQ(cmd->moveTo.has_value(), c.routes) << c.what;
        if (c.roll) {
            EXPECT_NEAR(cmd->move.x, c.move.x, 1e-5) << c.what;
            EXPECT_NEAR(cmd->move.y, c.move.y, 1e-5) << c.what;
        }
    }
}

TEST(BotCombat, RollsAndDrinksWaitTheirCoolDowns) {
    AutoplayTuning tuning;
    BotCombat combat(tuning);
    BotView v = Adventurer(8);
    v.enemies = {Enemy(1, {1, 0}, true)};
    auto first = combat.Decide(v, 10.0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->roll);
    EXPECT_TRUE(first->drink);
    // Half the cool-down is too soon, while a roll exactly one full cool-down after the first is
    // allowed again, as checked below.
    auto next = combat.Decide(v, 10.0 + tuning.rollCooldownSeconds / 2);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->roll) << "no second roll within the cool-down";
    EXPECT_FALSE(next->drink);
    EXPECT_TRUE(next->attack) << "it stands and swings instead";
    EXPECT_TRUE(combat.Decide(v, 10.0 + tuning.rollCooldownSeconds)->roll);
    v.staminaShare = 0.2f;
    EXPECT_FALSE(combat.Decide(v, 20.0)->roll) << "no roll on a low stamina bar";
}

TEST(BotCombat, TheNearestEnemyIsTheTargetAndTiesGoToTheLowerId) {
    BotView v = Adventurer();
    // Enemies 9 and 4 are both 3 away and 7 is about 7.1 away. 4 wins the tie although it is
    // listed after 9, so the choice does not hang on the order of the list.
    v.enemies = {Enemy(9, {3, 0}), Enemy(4, {0, -3}), Enemy(7, {5, 5})};
    EXPECT_EQ(BotCombat::Nearest(v)->id, 4u);
    v.enemies = {Enemy(2, {1, 0}), Enemy(3, {-2, 2})};
    EXPECT_EQ(BotCombat::Nearest(v)->id, 2u);
    v.enemies.clear();
    EXPECT_EQ(BotCombat::Nearest(v), nullptr);
}

TEST(BotCombat, AbilitiesInTurnWhileTheManaBarHolds) {
    AutoplayTuning tuning;
    tuning.abilities = {"Ability1", "Ability2"};
    BotCombat combat(tuning);
    BotView v = Adventurer();
    v.enemies = {Enemy(1, {0.5f, 0})};
    v.manaShare = 1;
    std::vector<std::string> cast;
    // Ten seconds at 60 frames per second. With a cast every 3 s they fall at about 0, 3, 6 and 9
    // s, which makes four, and the two names take turns.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        auto cmd = combat.Decide(v, frame / 60.0);
        if (cmd && !cmd->ability.empty()) cast.push_back(cmd->ability);
    }
    EXPECT_EQ(cast, (std::vector<std::string>{"Ability1", "Ability2", "Ability1", "Ability2"})) << "one every 3 s";
    // The times 100 and 200 are long after the last cast, so the wait between abilities cannot be
    // what holds these back.
    v.manaShare = 0.1f;
    EXPECT_TRUE(combat.Decide(v, 100.0)->ability.empty()) << "not on an empty mana bar";
    v.enemies = {Enemy(1, {8, 0})};
    v.manaShare = 1;
    EXPECT_TRUE(combat.Decide(v, 200.0)->ability.empty()) << "not at a far enemy";
}

TEST(BotCombat, ABowKeepsItsDistanceAndAims) {
    AutoplayTuning tuning;
    BotCombat combat(tuning);
    BotView v = Adventurer();
    v.rangedWeapon = true;
    // An enemy this close separates the two directions: the aim points at it, toward positive x,
    // while the movement goes the other way.
    v.enemies = {Enemy(1, {1, 0})};
    auto cmd = combat.Decide(v, 1.0);
    ASSERT_TRUE(cmd);
    EXPECT_TRUE(cmd->attack);
    ASSERT_TRUE(cmd->aim);
    EXPECT_NEAR(cmd->aim->x, 1, 1e-5);
    EXPECT_LT(cmd->move.x, 0) << "backs off a close enemy";
}
