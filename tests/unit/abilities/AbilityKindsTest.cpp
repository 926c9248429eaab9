// What each kind does when cast: numbers from the adventurer's attributes, effects as fresh copies,
// pushes, and the placed zones.
#include <cmath>
#include <string>
#include <vector>

#include "AbilityWorld.h"
#include "abilities/DamageArea.h"
#include "abilities/Dash.h"
#include "abilities/FireShield.h"
#include "abilities/Windblow.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/World.h"
#include "engine/render/TrailRenderer.h"
#include "items/AttackType.h"
#include "items/EquipmentItem.h"
#include "items/FlyingObject.h"
#include "player/PlayerAttack.h"
#include "player/TargetLock.h"
#include "stats/Effect.h"

using namespace abilitytest;
using engine::Vec2;

namespace {

// The names of the effects a character carries, in order.
std::vector<std::string> EffectsOn(CharacterStat& c) {
    std::vector<std::string> out;
    for (const auto& e : c.EffectController.Effects()) out.push_back(e->EffectName);
    return out;
}

// Gives the first effect with this name, or null when the character has none. The controller keeps
// ownership, so the pointer is good only while the effect stays on the character.
const Effect* EffectNamed(CharacterStat& c, const std::string& name) {
    for (const auto& e : c.EffectController.Effects()) {
        if (e->EffectName == name) return e.get();
    }
    return nullptr;
}

// The smallest item that counts as a weapon: only the slot, the physical bonus and a name are set.
class Weapon : public EquipmentItem {
  public:
    explicit Weapon(int bonus) {
        equipmentType = EquipmentType::Weapon;
        physicalDamageBonus = bonus;
        itemName = "Test blade";
    }
};

}  // namespace

TEST(DashDamage, StrengthPlusThreeQuartersOfTheWeaponBonusTruncated) {
    struct Case {
        float strength, bonus, damage;
    };
    // The weapon part is truncated toward zero before it is added, which only the negative case
    // can show: 0.75 x -5 is -3.75, cut to -3, and 7 - 3 gives 4, while truncating the whole sum
    // 3.25 would give 3. With a bonus of 5, 3.75 is cut to 3 and the damage is 10.
    for (const Case& c : {Case{7, 0, 7}, Case{7, 5, 10}, Case{7, 3, 9}, Case{7, 4, 10}, Case{0, 1, 0}, Case{7, -5, 4}}) {
        EXPECT_EQ(Dash::ZoneDamage(c.strength, c.bonus), c.damage) << c.strength << " + 0.75 x " << c.bonus;
    }
}

// The zone follows the adventurer, hits an enemy and a breakable once per entry and never the adventurer;
// the dash takes control for 0.4 s and the zone goes after 0.8 s.
TEST(Dash, PushesStopsControlAndPlacesAFollowingZone) {
    // A bonus of 0 is the unarmed run, where the zone deals the strength of 7 alone; with 5 it
    // deals 10.
    for (int bonus : {0, 5}) {
        AbilityWorld w;
        PlayerOnScene* p = w.Adventurer({0, 0}, 7);
        Weapon blade(bonus);
        if (bonus) PlayerEquipment::Changed(&blade, nullptr);
        w.Face({1, 0});
        EnemyStat* enemy = w.Enemy({1.2f, 0.2f});
        Breakable* jar = w.Jar({0.5f, -2.0f});
        w.Steps(1);
        DamageLog log;
        // Watching starts before the cast, so a second touch by the same zone would show up as a
        // second amount.
        log.Watch(*enemy);
        const float healthBefore = p->stats->currentHealth;
        // Counts the enabled trail renderers on the adventurer and his children; a disabled one
        // adds 0.
        auto trails = [&] {
            int drawn = 0;
            for (auto* t : p->gameObject().GetComponentsInChildren<engine::TrailRenderer>()) drawn += t->enabled();
            return drawn;
        };
        EXPECT_EQ(trails(), 0);
        AbilityWorld::Get("Dash")->Activate();
        EXPECT_TRUE(p->playerMovement->IsStopped());
        EXPECT_EQ(trails(), 1) << "the trail drawn on the adventurer";
        auto zones = engine::World::Current()->FindObjectsOfType<DamageArea>();
        ASSERT_EQ(zones.size(), 1u);
        EXPECT_EQ(zones[0]->damage, bonus ? 10.0f : 7.0f);
        // The waits add up to 0.3, 0.5, 0.9 and 1.05 s after the cast. They fall between the
        // moments the dash changes something: control returns at 0.4 s, the zone goes at 0.8 s and
        // the trail at 1 s.
        w.Seconds(0.3f);
        EXPECT_GT(At(*p).x, 0.5f) << "pushed along the facing";
        EXPECT_EQ(log.amounts.size(), 1u) << "the enemy touched once";
        if (!log.amounts.empty()) {
            EXPECT_EQ(log.amounts[0], bonus ? 10.0f : 7.0f);
        }
        EXPECT_TRUE(jar->hits.empty()) << "the jar is out of reach";
        w.Seconds(0.2f);
        EXPECT_FALSE(p->playerMovement->IsStopped()) << "control back after 0.4 s";
        w.Seconds(0.4f);
        EXPECT_TRUE(engine::World::Current()->FindObjectsOfType<DamageArea>().empty()) << "gone after 0.8 s";
        EXPECT_EQ(trails(), 1) << "the trail stays 1 s";
        w.Seconds(0.15f);
        EXPECT_EQ(trails(), 0) << "the trail gone after 1 s";
        // The zone travels with the adventurer for its whole life, so any damage to him would have
        // shown by now.
        EXPECT_EQ(p->stats->currentHealth, healthBefore);
    }
}

// Face is never called here, so the dash has no direction to push in. The jar sits close to the
// origin, inside the zone although the adventurer does not move, and takes 7 exactly once: his
// strength with no weapon bonus.
TEST(Dash, WithoutAFacingPushesNothingButStillStopsAndPlacesTheZone) {
    AbilityWorld w;
    PlayerOnScene* p = w.Adventurer({0, 0}, 7);
    Breakable* jar = w.Jar({0.55f, 0.22f});
    w.Steps(1);
    AbilityWorld::Get("Dash")->Activate();
    EXPECT_TRUE(p->playerMovement->IsStopped());
    w.Seconds(0.1f);
    EXPECT_NEAR(At(*p).x, 0.0f, 1e-4f);
    EXPECT_EQ(jar->hits, (std::vector<float>{7.0f})) << "a breakable in the zone takes the strength";
    EXPECT_EQ(engine::World::Current()->FindObjectsOfType<DamageArea>().size(), 1u);
}

// Every enemy within 2 units, behind too, goes the way the adventurer faces, unhurt; one at 2.5 stays.
TEST(RepulsiveFeint, PushesEveryEnemyInReachTheWayTheAdventurerFaces) {
    AbilityWorld w;
    PlayerOnScene* p = w.Adventurer({0, 0});
    w.Face({1, 0});
    // Read after Face, because turning is a short walk that shifts the adventurer; the distances
    // of 1.5 and 2.5 have to count from where he really stands.
    const Vec2 from = At(*p);
    // The enemies are dynamic bodies, since a kinematic one would ignore the push. The one ahead
    // is set 0.3 off the axis: a push away from the adventurer would raise its y, while a push
    // along his facing leaves y as it was.
    EnemyStat* ahead = w.Enemy(from + Vec2{1.0f, 0.3f}, true, 900, 8, "Ahead");
    EnemyStat* behind = w.Enemy(from + Vec2{-1.5f, 0}, true, 900, 8, "Behind");
    EnemyStat* far = w.Enemy(from + Vec2{0, 2.5f}, true, 900, 8, "Far");
    w.Steps(1);
    // Taken after one step and right before the cast, so that only the movement caused by the push
    // is measured.
    const Vec2 a0 = At(*ahead), b0 = At(*behind), f0 = At(*far);
    AbilityWorld::Get("RepulsiveFeint")->Activate();
    EXPECT_NE(EffectNamed(*p->stats, "effect_repulsive_feint"), nullptr);
    w.Seconds(1.0f);
    EXPECT_GT(At(*ahead).x - a0.x, 1.0f);
    EXPECT_GT(At(*behind).x - b0.x, 1.0f) << "behind is pushed forward too";
    EXPECT_NEAR(At(*ahead).y, a0.y, 0.05f);
    EXPECT_EQ(At(*far), f0);
    for (EnemyStat* e : {ahead, behind, far}) EXPECT_EQ(e->CurrentHealth(), 1000.0f);
}

// The shipped enemies' masses and damping: thrown a couple of units, and a wall stops them.
TEST(RepulsiveFeint, ThrowsTheShippedEnemiesACoupleOfUnitsAndNeverThroughAWall) {
    for (const char* kind : {"enemies/Warrior", "enemies/Goblin", "enemies/Orc", "enemies/Rat", "enemies/Archer"}) {
        for (bool walled : {false, true}) {
            AbilityWorld w;
            PlayerOnScene* p = w.Adventurer({0, 0});
            w.Face({1, 0});
            engine::GameObject* enemy = w.Spawn(kind, At(*p) + Vec2{0.8f, 0});
            ASSERT_NE(enemy, nullptr);
            // The wall is centred 2.2 units ahead and is 0.4 wide, so its near face is at 2.2 -
            // 0.2 = 2.0, the limit checked below.
            if (walled) w.Wall(At(*p) + Vec2{2.2f, 0}, {0.4f, 4});
            w.Steps(1);
            const float x0 = enemy->transform().position().x;
            AbilityWorld::Get("RepulsiveFeint")->Activate();
            w.Seconds(1.5f);
            const float moved = enemy->transform().position().x - x0;
            if (walled) {
                EXPECT_LT(enemy->transform().position().x, At(*p).x + 2.0f) << kind << " stays this side of the wall";
            } else {
                // The range holds for each shipped enemy, so changing the mass or damping in one
                // of their templates can fail this check.
                EXPECT_GT(moved, 1.0f) << kind;
                EXPECT_LT(moved, 4.0f) << kind;
            }
        }
    }
}

// After an attack has ended: 1 + 1 damage to each enemy in reach, a push away, one melee attack event.
// While an attack runs: nobody hit, no event.
TEST(Windblow, HitsAndPushesEveryoneInReachOnlyWhenNoAttackRuns) {
    // The two runs differ only in the wait: 1.5 s lets the unarmed blow finish, and without it the
    // cast falls in the middle of the blow. The assertion on IsAttacking confirms that the setup
    // reached the intended state.
    for (bool attacking : {false, true}) {
        AbilityWorld w;
        PlayerOnScene* p = w.Adventurer({0, 0});
        p->stats->attackSpeed.baseValue = 1.0f;
        w.Steps(1);
        p->playerAttack->Attack();  // an unarmed blow
        if (!attacking) w.Seconds(1.5f);
        ASSERT_EQ(p->playerAttack->IsAttacking(), attacking);
        const Vec2 at = At(*p);
        // The enemies and the event listener are added after the opening blow, so in the run where
        // that blow has ended, the damage and the event counted below can come only from Windblow.
        EnemyStat* right = w.Enemy(at + Vec2{1.0f, 0}, true, 900, 8, "Right");
        EnemyStat* left = w.Enemy(at + Vec2{-1.0f, 0}, true, 900, 8, "Left");
        EnemyStat* out = w.Enemy(at + Vec2{0, 3.0f}, true, 900, 8, "Out");
        w.Steps(1);
        std::vector<AttackType> events;
        p->playerAttack->onAttacked.Add([&](AttackType t) { events.push_back(t); });
        AbilityWorld::Get("Windblow")->Activate();
        w.Seconds(0.5f);
        if (attacking) {
            EXPECT_TRUE(events.empty());
            EXPECT_EQ(right->CurrentHealth(), 1000.0f);
            continue;
        }
        EXPECT_EQ(events, (std::vector<AttackType>{AttackType::Melee}));
        // 1000 - (1 + 1) = 998 on both sides, so Windblow needs no facing; the third enemy, 3
        // units away, keeps its full health.
        EXPECT_EQ(right->CurrentHealth(), 998.0f);
        EXPECT_EQ(left->CurrentHealth(), 998.0f);
        EXPECT_EQ(out->CurrentHealth(), 1000.0f);
        // The enemy started 1.0 to the right and must be more than 0.2 further out after half a
        // second. Together with the left one this shows a push away from the adventurer, unlike
        // the feint, which pushes all one way.
        EXPECT_GT(At(*right).x, at.x + 1.2f) << "pushed away to the right";
        EXPECT_LT(At(*left).x, at.x - 1.2f) << "pushed away to the left";
    }
}

TEST(FireBall, ThrowsIntelligenceAsMagicDamageTowardTheFacingOrTheLockedTarget) {
    AbilityWorld w;
    PlayerOnScene* p = w.Adventurer({0, 0}, 7, 3, 6);
    w.Face({0, 1});
    // The value has to be queued before the cast, which is when the ball's critical roll is made.
    w.headless.random().Push({0.99});  // no critical hit
    AbilityWorld::Get("FireBall")->Activate();
    auto balls = engine::World::Current()->FindObjectsOfType<FlyingObject>();
    ASSERT_EQ(balls.size(), 1u);
    // The ball carries the intelligence of 6 as magic damage only; strength, which is 7, must not
    // leak into the physical part.
    EXPECT_EQ(balls[0]->MagicDamage(), 6.0f);
    EXPECT_EQ(balls[0]->PhysicalDamage(), 0.0f);
    EXPECT_FALSE(balls[0]->Crit());
    EXPECT_NEAR(At(*balls[0]).y - At(*p).y, 1.0f, 0.05f) << "one unit ahead";
    EXPECT_GT(balls[0]->Direction().y, 0.0f);

    // The ball hits the enemy ahead, not the adventurer it starts beside.
    EnemyStat* enemy = w.Enemy(At(*p) + Vec2{0, 3});
    w.Seconds(0.6f);
    EXPECT_EQ(enemy->CurrentHealth(), 994.0f);
}

TEST(FireBall, FliesAtTheLockedTargetWhateverTheFacing) {
    AbilityWorld w;
    PlayerOnScene* p = w.Adventurer({0, 0});
    // He faces left while the target stands straight above him, so a ball thrown along the facing
    // would have a strongly negative x and no upward part.
    w.Face({-1, 0});
    EnemyStat* target = w.Enemy(At(*p) + Vec2{0, 2.5f});
    w.Seconds(1.2f);  // the lock takes the enemy in its area
    // Without the lock the checks on the direction would say nothing about targeting, so the test
    // stops here if it was not taken.
    ASSERT_TRUE(p->playerMovement->GetLockMoving());
    AbilityWorld::Get("FireBall")->Activate();
    auto balls = engine::World::Current()->FindObjectsOfType<FlyingObject>();
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_GT(balls[0]->Direction().y, 0.5f);
    EXPECT_NEAR(balls[0]->Direction().x, 0.0f, 0.2f);
    (void)target;
}

// With no walk to set a facing and no enemy to lock, there is no direction, and the cast must not
// leave a ball standing in the world.
TEST(FireBall, WithoutADirectionThrowsNothing) {
    AbilityWorld w;
    w.Adventurer({0, 0});
    AbilityWorld::Get("FireBall")->Activate();
    EXPECT_TRUE(engine::World::Current()->FindObjectsOfType<FlyingObject>().empty());
}

// Entering burns at the adventurer's intelligence; leaving, or the shield's end, puts out every Fire
// effect, a weapon's too; a dying enemy is left alone.
TEST(FireShield, BurnsWhileInsideAndPutsOutEveryFireOnLeavingOrExpiry) {
    AbilityWorld w;
    PlayerOnScene* p = w.Adventurer({0, 0}, 7, 3, 6);
    // All three start 4 units away, outside the shield, and are moved in after the cast, so that
    // the burning comes from entering. They are kinematic and stay exactly where they are put.
    EnemyStat* leaver = w.Enemy({4, 0}, false, 60, 8, "Leaver");
    EnemyStat* stayer = w.Enemy({-4, 0}, false, 60, 8, "Stayer");
    EnemyStat* dying = w.Enemy({0, 4}, false, 60, 8, "Dying");
    // Stands in for a weapon's burn that was there before the shield. A clone is added, since the
    // effect's state changes while it runs and the asset is shared.
    leaver->EffectController.AddEffect(engine::AssetDatabase::Get<Effect>("effects/burning")->Clone(), leaver);
    AbilityWorld::Get("FireShield")->Activate();
    const Effect* asset = engine::AssetDatabase::Get<Effect>("effects/fire_shield_burning");
    // Remembered before the first contact, to show that the intensity of 6 is written to each
    // enemy's copy and not to the shared asset.
    const float assetIntensity = asset->Intensity();
    for (EnemyStat* e : {leaver, stayer, dying}) e->transform().SetPosition(engine::Vec3(At(*p) + Vec2{0.4f, 0}));
    w.Steps(3);
    for (EnemyStat* e : {leaver, stayer, dying}) {
        const Effect* burning = EffectNamed(*e, asset->EffectName);
        ASSERT_NE(burning, nullptr) << e->gameObject().name;
        EXPECT_EQ(burning->Intensity(), 6.0f);
    }
    EXPECT_EQ(asset->Intensity(), assetIntensity) << "the asset is never changed";
    EXPECT_TRUE(EffectNamed(*p->stats, asset->EffectName) == nullptr) << "never the adventurer";

    int removedAfterDeath = 0;
    // The listener is added before the killing blow, so the expected 0 covers both the death and
    // the later move out of the shield.
    dying->EffectController.OnEffectStateChanged.Add([&](Effect*, bool added) { removedAfterDeath += !added; });
    dying->TakeDamage(5000.0f);
    // The leaver and the dead enemy go out while the stayer remains, so leaving and expiry are
    // checked apart.
    leaver->transform().SetPosition(engine::Vec3(At(*p) + Vec2{5, 0}));
    dying->transform().SetPosition(engine::Vec3(At(*p) + Vec2{0, -5}));
    w.Steps(3);
    EXPECT_EQ(removedAfterDeath, 0) << "a dead enemy's effects went with its death, once";
    EXPECT_TRUE(EffectsOn(*leaver).empty()) << "the shield's fire and the weapon's both out";
    EXPECT_FALSE(EffectsOn(*stayer).empty());
    // The stayer has not moved since it entered, so only the end of the shield can have cleared
    // its effects.
    w.Seconds(5.0f);
    EXPECT_TRUE(EffectsOn(*stayer).empty()) << "the shield's end puts out those inside";
}

TEST(FireTrap, ScorchesAndSetsAlightOnEntryAndTheFireOutlastsTheTrap) {
    AbilityWorld w;
    PlayerOnScene* p = w.Adventurer({0, 0}, 7, 3, 6);
    AbilityWorld::Get("FireTrap")->Activate();
    const Vec2 trapAt = At(*p);
    // The trap stays where it was cast and the adventurer is moved 5 units off, so that only the
    // two enemies are in it.
    p->transform().SetPosition(engine::Vec3(trapAt + Vec2{-5, 0}));
    EnemyStat* walker = w.Enemy(trapAt + Vec2{0.2f, 0});
    EnemyStat* weak = w.Enemy(trapAt + Vec2{-0.2f, 0}, false, 60, 8, "Weak");
    // Brought down to 5 health, below the scorch of 6, so that entering the trap kills this enemy
    // at once.
    weak->CurrentHealth(5.0f);
    weak->MaxHealth(5.0f);
    bool died = false, burnedAfterDeath = false;
    weak->onDie.Add([&] { died = true; });
    // Only an effect added after onDie has fired sets the flag.
    weak->EffectController.OnEffectStateChanged.Add([&](Effect*, bool added) { burnedAfterDeath |= added && died; });
    w.Steps(3);
    // Three steps are 0.06 s, enough for the scorch of 6 but too short for the fire to have taken
    // anything: 1000 - 6 = 994.
    EXPECT_EQ(walker->CurrentHealth(), 994.0f);
    const Effect* fire = EffectNamed(*walker, "effect_fire_trap_burning");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->Intensity(), 6.0f);
    EXPECT_TRUE(died);
    EXPECT_FALSE(burnedAfterDeath) << "killed by the trap, it gets no fire";
    walker->transform().SetPosition(engine::Vec3(trapAt + Vec2{4, 0}));
    // The walker is now 4 units from the trap, so a further loss can come only from the fire it
    // carries. Leaving a fire shield, by contrast, puts the fire out.
    w.Seconds(3.5f);
    EXPECT_LT(walker->CurrentHealth(), 994.0f) << "it burns on after leaving";
}

TEST(PoisonedStab, PoisonsTheEnemyInReachAndAlwaysMarksTheAdventurer) {
    // The enemy at 0.7 units is poisoned and the one at 1.8 is not; the adventurer gets his own
    // effect in both runs. The whole lists are compared, so an extra effect on either side fails
    // too.
    for (bool inReach : {true, false}) {
        AbilityWorld w;
        PlayerOnScene* p = w.Adventurer({0, 0});
        EnemyStat* enemy = w.Enemy(At(*p) + Vec2{inReach ? 0.7f : 1.8f, 0});
        w.Steps(1);
        AbilityWorld::Get("PoisonedStab")->Activate();
        EXPECT_EQ(EffectsOn(*p->stats), (std::vector<std::string>{"effect_poisoned_stab"}));
        EXPECT_EQ(EffectsOn(*enemy), inReach ? std::vector<std::string>{"effect_poison"} : std::vector<std::string>{});
    }
}

// The self-applied kinds hand the adventurer a copy; a second cast refreshes it; the asset stays as it was.
TEST(SelfEffects, PutAFreshCopyOnTheAdventurerAndRefreshIt) {
    struct Case {
        const char* ability;
        const char* effect;
    };
    for (const Case& c : {Case{"Berserk", "effects/fury"}, Case{"Backstab", "effects/critical_boost"},
                          Case{"Recklessness", "effects/recklessness"}, Case{"Rage", "abilities/effects/rage_fury"}}) {
        AbilityWorld w;
        PlayerOnScene* p = w.Adventurer({0, 0});
        const Effect* asset = engine::AssetDatabase::Get<Effect>(c.effect);
        ASSERT_NE(asset, nullptr) << c.effect;
        const int ticks = asset->Ticks();
        AbilityWorld::Get(c.ability)->Activate();
        ASSERT_EQ(p->stats->EffectController.Effects().size(), 1u) << c.ability;
        // This pointer is kept across the second cast on purpose: its ticks returning to the full
        // count shows that the running copy was refreshed in place and not replaced by a new one.
        const Effect* copy = p->stats->EffectController.Effects()[0].get();
        EXPECT_NE(copy, asset);
        // Long enough for the copy to lose at least one tick; otherwise the refresh could not be
        // told from no change.
        w.Seconds(2.05f);
        EXPECT_LT(copy->Ticks(), ticks);
        AbilityWorld::Get(c.ability)->Activate();
        EXPECT_EQ(p->stats->EffectController.Effects().size(), 1u) << "refreshed, not doubled";
        EXPECT_EQ(copy->Ticks(), ticks);
        EXPECT_EQ(asset->Ticks(), ticks);
    }
}

TEST(Abilities, WithoutAnAdventurerACastDoesNothing) {
    AbilityWorld w;
    // Half a unit from the origin, where the other tests place their caster, so a cast that went
    // ahead without one would be likely to touch it.
    EnemyStat* enemy = w.Enemy({0.5f, 0});
    for (const char* name : {"Dash", "FireBall", "FireShield", "FireTrap", "Windblow", "Berserk", "Backstab",
                             "Recklessness", "PoisonedStab", "RepulsiveFeint"})
        AbilityWorld::Get(name)->Activate();
    w.Steps(2);
    EXPECT_EQ(enemy->CurrentHealth(), 1000.0f);
    EXPECT_TRUE(EffectsOn(*enemy).empty());
    EXPECT_TRUE(engine::World::Current()->FindObjectsOfType<FlyingObject>().empty());
}

// What the placed kinds and the fire ball meet: enemies, breakables and walls only; never the
// adventurer's own colliders, his lock and interaction areas, or the level and room triggers.
TEST(AbilityLayers, PlacedAbilitiesMeetOnlyEnemiesBreakablesAndWalls) {
    AbilityWorld w;
    const int own = engine::Layers::NameToLayer("PlayerAbility");
    ASSERT_GE(own, 0);
    for (const char* zone : {"abilities/DashZone", "abilities/FireBall", "abilities/FireShield", "abilities/FireTrap"}) {
        engine::GameObject* go = w.Spawn(zone, {20, 20});
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->layer(), own) << zone;
    }
    // Every layer outside the three is checked as well, and that includes PlayerAbility itself:
    // placed zones and fire balls must not meet each other. Comparing names keeps the test valid
    // if the layers are renumbered.
    for (int layer = 0; layer < 32; ++layer) {
        const std::string name(engine::Layers::LayerToName(layer));
        const bool meets = name == "Enemy" || name == "EnvObjects" || name == "Wall";
        EXPECT_EQ(engine::Physics2D::LayersCollide(own, layer), meets) << layer << " " << name;
    }
}
