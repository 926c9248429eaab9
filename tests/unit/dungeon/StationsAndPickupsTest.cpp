/*
 * Checks the things an adventurer uses up in the dungeon: stations that serve once and pickups
 * collected by touch. Each test builds a fresh ObjectsWorld, makes objects by their template
 * names, steps time and then looks at the player's values, the sounds heard and what is left in
 * the world. Stations are triggered by calling Interact, while pickups react to physics contact
 * after a first second asleep. Both are also tried with nobody able to take what they give, and
 * then they must stay.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ObjectsWorld.h"
#include "dungeon/Chill.h"
#include "dungeon/Gold.h"
#include "dungeon/HealthBox.h"
#include "dungeon/MagicalCtone.h"
#include "dungeon/XP.h"
#include "engine/anim/Animator.h"
#include "engine/render/WorldText.h"

using objects_test::ObjectsWorld;

namespace {

struct StationCase {
    const char* name;
    const char* sound;
    const char* spent;
    std::function<float(PlayerStat&)> measure;  // what the station raises
    // 0 marks the fountain, which fills health to the maximum instead of multiplying a value.
    float factor;                               // measure after / before
};

TEST(Stations, EachServesOnceRaisesItsValuePlaysItsSoundAndLooksSpent) {
    const std::vector<StationCase> cases = {
        {"dungeon/HealthBox", "Drink", "dungeon_objects/fountain_empty",
         [](PlayerStat& p) { return p.currentHealth; }, 0.0f},  // checked against the maximum below
        {"dungeon/Chill", "Rest", "dungeon_objects/rest_spot_used",
         [](PlayerStat& p) { return p.Agility.MaxStamina.Value(); }, 1.5f},
        {"dungeon/MagicalCtone", "MagicalStone", "dungeon_objects/magic_stone_used",
         [](PlayerStat& p) { return p.Intelligence.MaxMana.Value(); }, 1.5f},
    };
    for (const StationCase& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectsWorld w;
        PlayerStat* player = w.Adventurer();
        player->currentHealth = 10.0f;
        // Each list records what one event reports, so the test can see that a bar would be told,
        // and how often.
        std::vector<float> healthTold, staminaTold, manaTold;
        auto h = player->OnHealthChanged.Subscribe([&](float v) { healthTold.push_back(v); });
        auto s = player->OnStaminaChanged.Subscribe([&](float v) { staminaTold.push_back(v); });
        auto m = player->OnManaChanged.Subscribe([&](float v) { manaTold.push_back(v); });
        engine::GameObject* go = w.Make(c.name, {2.0f, 0.0f});
        auto* station = go->GetComponent<Station>();
        ASSERT_NE(station, nullptr);
        w.headless.Step();
        // Read after a step and before the first use, so that the factor compares settled values.
        const float before = c.measure(*player);
        station->Interact();
        station->Interact();  // the same frame: the component is still there
        w.headless.Step();
        if (c.factor == 0.0f) {
            EXPECT_FLOAT_EQ(player->currentHealth, player->Strength.MaxHealth.Value());
            EXPECT_EQ(healthTold, std::vector<float>{player->currentHealth});  // the bar is told
        } else {
            EXPECT_FLOAT_EQ(c.measure(*player), before * c.factor);
            // A rest tells only stamina and a stone only mana, so the two lists together hold
            // exactly one entry. A second serving would add another.
            EXPECT_EQ(staminaTold.size() + manaTold.size(), 1u);
        }
        EXPECT_EQ(w.heard.PlayCount(c.sound), 1);
        EXPECT_EQ(go->GetComponent<Station>(), nullptr);  // serves once
        auto* look = go->transform().Find("Look")->gameObject().GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(look->sprite->name, c.spent);
        // Half a second gives the Animator time to write its own frame over the spent sprite,
        // should it still be running.
        w.Seconds(0.5f);  // the animation does not bring the full look back
        EXPECT_EQ(look->sprite->name, c.spent);
    }
}

TEST(Stations, ARestAndAStoneStayForTheAdventurersLife) {
    ObjectsWorld w;
    PlayerStat* player = w.Adventurer();
    const float stamina = player->Agility.MaxStamina.Value(), mana = player->Intelligence.MaxMana.Value();
    w.MakeWith<Chill>("dungeon/Chill")->Interact();
    w.MakeWith<MagicalCtone>("dungeon/MagicalCtone")->Interact();
    w.MakeWith<Chill>("dungeon/Chill", {3, 0})->Interact();
    // Two seconds pass before checking, so a raise that soon ran out would show.
    w.Seconds(2.0f);
    // Two rests add 50 % of the base each.
    EXPECT_FLOAT_EQ(player->Agility.MaxStamina.Value(), stamina * 2.0f);
    EXPECT_FLOAT_EQ(player->Intelligence.MaxMana.Value(), mana * 1.5f);
}

// With no player to heal, the fountain must keep its component and stay silent, so it can still
// serve later.
TEST(Stations, WithoutAnAdventurerNothingIsUsedUp) {
    ObjectsWorld w;
    auto* fountain = w.MakeWith<HealthBox>("dungeon/HealthBox");
    fountain->Interact();
    w.headless.Step();
    EXPECT_EQ(w.Count<HealthBox>(), 1);
    EXPECT_FALSE(w.heard.WasPlayed("Drink"));
}

struct PickupCase {
    const char* name;
    int amount;
    const char* label;
};

// Tossed on its making, asleep for a second, then taken by the adventurer standing on it.
TEST(Pickups, AreTakenOnlyAfterTheirFirstSecondAndGiveTheirAmount) {
    for (const PickupCase c : {PickupCase{"pickups/Coin", 7, "+ 7 Gold"}, PickupCase{"pickups/XPOrb", 5, "+ 5 XP"}}) {
        SCOPED_TRACE(c.name);
        ObjectsWorld w;
        PlayerStat* player = w.Adventurer({0.1f, 0.0f});
        // Queued before Make because the toss takes its two draws as the pickup comes to life.
        w.headless.random().Push({0, 0});  // no hop
        engine::GameObject* go = w.Make(c.name, {0.0f, 0.0f});
        // The amount is set on whichever component the template carries; the other lookup gives
        // null and is skipped.
        if (auto* gold = go->GetComponent<Gold>()) gold->GoldAmount = c.amount;
        if (auto* xp = go->GetComponent<XP>()) xp->XPAmount = c.amount;
        // 0.9 s is just before waking and the further 0.2 s ends just after it. The adventurer
        // overlaps the pickup all along, so waking must also notice someone who is already there,
        // not only a new arrival.
        w.Seconds(0.9f);
        EXPECT_FALSE(go->GetComponent<Pickup>()->IsAwake());
        EXPECT_EQ(w.inventory->Gold, 100);
        EXPECT_EQ(player->XP(), 0);
        w.Seconds(0.2f);
        const bool isGold = std::string(c.name) == "pickups/Coin";
        // The purse starts at 100, so a coin of 7 leaves 107, while an orb leaves it untouched.
        EXPECT_EQ(w.inventory->Gold, isGold ? 100 + c.amount : 100);
        EXPECT_EQ(player->XP(), isGold ? 0 : c.amount);
        EXPECT_EQ(w.heard.PlayCount("Collect"), 1);
        w.headless.Step();
        EXPECT_EQ(w.Count<Pickup>(), 0);
        engine::GameObject* label = engine::GameObject::Find("FloatingLabel(Clone)");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<engine::WorldText>()->text, c.label);
        // The label is placed one unit right of and above the pickup's spot at the origin.
        // Measured from the adventurer at x = 0.1, it would stand at 1.1.
        EXPECT_FLOAT_EQ(label->transform().position().x, 1.0f);
        EXPECT_FLOAT_EQ(label->transform().position().y, 1.0f);
    }
}

// The two draws are the sideways and upward parts of the push: -2 moves the coin left and 1 moves
// it up. Only the direction and a small distance are checked, not the exact path.
TEST(Pickups, ATossIsAWholeImpulseFromMinusTwoToOne) {
    ObjectsWorld w;
    w.headless.random().Push({-2, 1});
    engine::GameObject* go = w.Make("pickups/Coin");
    w.Seconds(0.5f);
    const engine::Vec3 at = go->transform().position();
    EXPECT_LT(at.x, -0.1f);
    EXPECT_GT(at.y, 0.05f);
}

TEST(Pickups, AreTakenOnceWhateverTouchesThemInAFrame) {
    ObjectsWorld w;
    // Kept far away so that the coin wakes with nobody touching it.
    w.Adventurer({10.0f, 10.0f});
    w.headless.random().Push({0, 0});
    auto* gold = w.MakeWith<Gold>("pickups/Coin");
    gold->GoldAmount = 9;
    w.Seconds(1.2f);
    ASSERT_TRUE(gold->IsAwake());
    // A second object tagged as the player, so two colliders can claim the coin within one frame.
    engine::GameObject* other = engine::GameObject::Create("Companion");
    other->tag = "Player";
    other->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    w.player->transform().SetPosition({0.1f, 0.0f, 0.0f});
    w.headless.world().Step(0.1f);  // several physics steps in one frame
    w.headless.Step(3);
    // 100 + 9; paying both touches would give 118.
    EXPECT_EQ(w.inventory->Gold, 109);
    EXPECT_EQ(w.heard.PlayCount("Collect"), 1);
}

// Builds a bare player by hand, with the tag and a collider but no inventory. The touch happens,
// yet the coin must neither vanish nor play its sound.
TEST(Pickups, WithNoPurseTheCoinStaysForLater) {
    ObjectsWorld w;
    engine::GameObject* go = engine::GameObject::Create("Adventurer");
    go->tag = "Player";
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    w.headless.random().Push({0, 0});
    w.MakeWith<Gold>("pickups/Coin")->GoldAmount = 3;
    // Long enough for the coin to be awake and touched for about half a second.
    w.Seconds(1.5f);
    EXPECT_EQ(w.Count<Gold>(), 1);
    EXPECT_FALSE(w.heard.WasPlayed("Collect"));
}

}  // namespace
