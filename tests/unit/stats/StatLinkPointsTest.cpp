// The statistics' calls upward reach whoever the folders above register (or put on the enemy's object),
// and nothing breaks while nobody is there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StatsWorld.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "stats/BossStats.h"
#include "stats/CameraLink.h"
#include "stats/ContractLink.h"
#include "stats/EnemyBehaviour.h"
#include "stats/EnemyStat.h"
#include "stats/InterfaceLink.h"
#include "stats/PickupLink.h"
#include "stats/PlayerAttackLink.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerMovementLink.h"
#include "stats/PlayerStat.h"
#include "stats/PortalLink.h"
#include "stats/ResultsLink.h"

namespace {

using Calls = std::vector<std::string>;

// Stands in for every folder above the statistics at once.
struct Upstairs : PlayerMovementLink,
                  PlayerAttackLink,
                  CameraLink,
                  InterfaceLink,
                  ResultsLink,
                  PickupLink,
                  ContractLink,
                  PortalLink {
    // The calls in the order they came, so one comparison checks who was called, how often and in
    // what sequence.
    Calls calls;
    void Note(std::string call) { calls.push_back(std::move(call)); }

    // Registration lasts exactly as long as the object; otherwise the links would keep pointers
    // into a destroyed Upstairs once a test ends.
    Upstairs() { Each(true); }
    ~Upstairs() { Each(false); }
    // Each cast chooses the base part to pass and, through the deduced type, whose Register is
    // called. The links bring functions of the same name, so an unqualified Register would be
    // ambiguous here.
    void Each(bool on) {
        auto flip = [on](auto* self) {
            using Link = std::remove_pointer_t<decltype(self)>;
            on ? Link::Register(self) : Link::Unregister(self);
        };
        flip(static_cast<PlayerMovementLink*>(this));
        flip(static_cast<PlayerAttackLink*>(this));
        flip(static_cast<CameraLink*>(this));
        flip(static_cast<InterfaceLink*>(this));
        flip(static_cast<ResultsLink*>(this));
        flip(static_cast<PickupLink*>(this));
        flip(static_cast<ContractLink*>(this));
        flip(static_cast<PortalLink*>(this));
    }

    void StopPlayerMovement() override { Note("StopPlayerMovement"); }
    void StartPlayerMovement() override { Note("StartPlayerMovement"); }
    // std::to_string prints six decimals, hence 0.500000 in the expected lists.
    void IncreasePlayerSpeed(float p) override { Note("IncreasePlayerSpeed " + std::to_string(p)); }
    void DecreasePlayerSpeed(float p) override { Note("DecreasePlayerSpeed " + std::to_string(p)); }
    void SetAttackAllowed(bool allowed) override { Note(allowed ? "AttackAllowed" : "AttackForbidden"); }
    void ShakeScreen(float, float) override { Note("ShakeScreen"); }
    void ZoomCameraIn() override { Note("ZoomCameraIn"); }
    void HighlightStatsButton() override { Note("HighlightStatsButton"); }
    void HighlightSkillTreeButton() override { Note("HighlightSkillTreeButton"); }
    void HighlightNavButton() override { Note("HighlightNavButton"); }
    void HideFaceElements() override { Note("HideFaceElements"); }
    void StartDiePanel() override { Note("StartDiePanel"); }
    // A null object leaves its word out, so "SetPickupAmounts 7 12" means that neither gold nor
    // orb was given.
    void SetPickupAmounts(engine::GameObject* gold, engine::GameObject* orb, int g, int xp) override {
        Note("SetPickupAmounts " + std::string(gold ? "gold " : "") + std::string(orb ? "orb " : "") +
             std::to_string(g) + " " + std::to_string(xp));
    }
    void DropItem(engine::Vec3, int playerLevel) override { Note("DropItem " + std::to_string(playerLevel)); }
    void CountBossContract() override { Note("CountBossContract"); }
    void OpenPortal() override { Note("OpenPortal"); }
    void BossAppeared(BossStats& boss) override { Note("BossAppeared " + boss.name()); }
};

// An enemy behaviour, as enemies/ puts it on the enemy's object.
class FakeBehaviour : public engine::Component, public EnemyBehaviour {
  public:
    Calls calls;
    void BehaviourStopControl() override { calls.push_back("StopControl"); }
    void BehaviourGiveControl() override { calls.push_back("GiveControl"); }
    void BehaviourTrigger() override { calls.push_back("Trigger"); }
    void BehaviourStopAttack() override { calls.push_back("StopAttack"); }
    void BehaviourStopMoving() override { calls.push_back("StopMoving"); }
    void BehaviourStartMoving() override { calls.push_back("StartMoving"); }
    // The two speed calls drop their amount, so the enemy tests check the direction of a change
    // and not its size.
    void BehaviourIncreaseSpeed(float) override { calls.push_back("IncreaseSpeed"); }
    void BehaviourDecreaseSpeed(float) override { calls.push_back("DecreaseSpeed"); }
};

// Answers with the adventurer a test puts in player, and with null until then. The test has to
// register it by hand.
struct Locator : PlayerLocator {
    PlayerStat* player = nullptr;
    PlayerStat* Player() override { return player; }
};

PlayerStat* Adventurer(StatsWorld& w) {
    auto* p = w.Spawn<PlayerStat>("Adventurer", "Player");
    p->SetUpPlayerInfo();
    return p;
}

TEST(PlayerStatLinks, MovementAttackCameraAndInterfaceHearTheAdventurer) {
    StatsWorld w;
    Upstairs up;
    PlayerStat* p = Adventurer(w);
    w.Run(0.02f);

    // One method carries four meanings: 1 stops the movement, 0 starts it again, a negative value
    // speeds up by its size and a positive fraction slows down. So -0.5 arrives as an increase of
    // 0.5.
    p->ModifyMovementSpeed(1.0f);
    p->ModifyMovementSpeed(0.0f);
    p->ModifyMovementSpeed(-0.5f);
    p->ModifyMovementSpeed(0.25f);
    EXPECT_EQ(up.calls, (Calls{"StopPlayerMovement", "StartPlayerMovement", "IncreasePlayerSpeed 0.500000",
                               "DecreasePlayerSpeed 0.250000"}));

    up.calls.clear();
    // Each change of the flag gets a frame in which the adventurer can notice it. Movement and
    // attack are both told, in that order.
    p->AllowControll = false;
    w.Run(0.02f);
    p->AllowControll = true;
    w.Run(0.02f);
    EXPECT_EQ(up.calls,
              (Calls{"StopPlayerMovement", "AttackForbidden", "StartPlayerMovement", "AttackAllowed"}));

    up.calls.clear();
    p->level = 2;  // the next level (3) also grants a skill point
    // The need itself does not level up, hence the extra 1. Reaching level 3 grants both kinds of
    // points, so both buttons are highlighted, and the nav button after them.
    p->GainXP(p->GetXPToNextLevel(2) + 1);
    EXPECT_EQ(up.calls, (Calls{"HighlightStatsButton", "HighlightSkillTreeButton", "HighlightNavButton"}));

    up.calls.clear();
    w.random().Push({0.5});  // the dodge draw: a hit
    p->TakeDamage(p->currentHealth + 10.0f, 0.0f);
    ASSERT_TRUE(p->IsDeathStarted());
    p->OpenDiePanel();
    EXPECT_EQ(up.calls, (Calls{"StopPlayerMovement", "ZoomCameraIn", "HideFaceElements", "StartDiePanel"}));
}

TEST(PlayerStatLinks, AnUnregisteredLinkIsNoLongerCalled) {
    StatsWorld w;
    PlayerStat* p = Adventurer(w);
    w.Run(0.02f);
    // Filled inside the block because up, and its list with it, is gone when the block ends.
    Calls before;
    {
        Upstairs up;
        p->ModifyMovementSpeed(1.0f);
        before = up.calls;
    }
    EXPECT_EQ(before, Calls{"StopPlayerMovement"});
    EXPECT_EQ(PlayerMovementLink::Current(), nullptr);
    p->ModifyMovementSpeed(0.0f);  // nobody listens: nothing happens
}

TEST(EnemyStatLinks, TheBehaviourOnTheObjectHearsTheEnemy) {
    StatsWorld w;
    auto* e = w.Spawn<EnemyStat>("Enemy");
    // The behaviour is reached through the object it shares with the enemy, not through a
    // registered link.
    auto* behaviour = e->gameObject().AddComponent<FakeBehaviour>();
    w.Run(0.02f);

    e->TakeDamage(1.0f, 0.0f, false);
    EXPECT_EQ(behaviour->calls, (Calls{"Trigger"}));  // the hit sound is tested with the sounds

    behaviour->calls.clear();
    // The same scale as for the adventurer: 1 stops, 0 starts, a negative value speeds up and a
    // positive fraction slows down. Stager accounts for the StopAttack at the end.
    e->ModifyMovementSpeed(1.0f);
    e->ModifyMovementSpeed(0.0f);
    e->ModifyMovementSpeed(-0.5f);
    e->ModifyMovementSpeed(0.5f);
    e->Stager();
    EXPECT_EQ(behaviour->calls,
              (Calls{"StopMoving", "StartMoving", "IncreaseSpeed", "DecreaseSpeed", "StopAttack"}));

    behaviour->calls.clear();
    e->AllowControll = false;
    w.Run(0.02f);
    e->AllowControll = true;
    w.Run(0.02f);
    EXPECT_EQ(behaviour->calls, (Calls{"StopControl", "GiveControl"}));

    // Once the behaviour is gone the enemy stands on its own.
    engine::Destroy(behaviour);
    w.Run(0.02f);
    // Nothing is compared here: the test passes if both calls return with no behaviour left to
    // tell.
    e->ModifyMovementSpeed(1.0f);
    e->TakeDamage(1.0f, 0.0f, false);
}

TEST(EnemyStatLinks, ADyingEnemyHandsItsAmountsAndItemToThePickupsAndCountsForTheLocatedAdventurer) {
    StatsWorld w({0.1});  // the item draw: an item
    Upstairs up;
    // An adventurer the tag search would not find: only the locator knows it.
    auto* p = w.Spawn<PlayerStat>("Adventurer");
    p->level = 4;
    Locator locator;
    locator.player = p;
    // The registered pointer refers to a local variable, so it has to be taken back before the
    // test ends, as happens below.
    PlayerLocator::Register(&locator);
    auto* e = w.Spawn<EnemyStat>("Enemy");
    e->gainedGold = 7;
    e->gainedXP = 12;
    w.Run(0.02f);

    e->TakeDamage(1000.0f);
    // 7 and 12 are the gold and experience set on the enemy, and 4 is the level of the adventurer
    // the locator supplied, who is also credited with the kill.
    EXPECT_EQ(up.calls, (Calls{"SetPickupAmounts 7 12", "DropItem 4"}));
    EXPECT_EQ(p->Kills, 1);
    PlayerLocator::Unregister(&locator);
    EXPECT_EQ(PlayerLocator::Find(), nullptr);  // and the tag search finds no adventurer either
}

TEST(BossStatsLinks, ABossDeathCountsTheContractAndOpensThePortalOnce) {
    // Unlike the 0.1 of the test before, this draw yields no item, so no DropItem is expected.
    StatsWorld w({0.9});
    Upstairs up;
    auto* boss = w.Spawn<BossStats>("Boss");
    w.Run(0.02f);
    // The second Die must have no effect: contract, portal and pickups appear a single time. The
    // test sets no gold or experience on the boss, hence 0 0, and spawns no adventurer to count
    // the kill.
    boss->Die();
    boss->Die();
    EXPECT_EQ(up.calls,
              (Calls{"BossAppeared Boss", "CountBossContract", "OpenPortal", "SetPickupAmounts 0 0"}));
}

}  // namespace
