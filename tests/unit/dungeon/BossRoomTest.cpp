/*
 * Loads each level scene headlessly, takes the placed rooms from the static levelPlaced event, and
 * plays the boss fight from the entry trigger to the golem's death. The barrier colliders are read
 * three times: before the player enters, during the fight and after the kill. The phases share one
 * world per level and build on each other, so their order and the waits between them matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomFixture.h"
#include "dungeon/BossFightPortal.h"
#include "dungeon/DoorManager.h"
#include "dungeon/DoorsController.h"
#include "dungeon/PhysicalRoom.h"
#include "dungeon/PlayerEnterCheck.h"
#include "dungeon/SpawnLogic.h"
#include "core/NextLevelTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "stats/BossStats.h"

// The boss room of each level: walking in brings out the golem and shuts the room (and, in the levels
// that go on, the niche of the way on); its death opens the portal (with the win trigger) and the niche.
TEST(BossRoom, TheGolemsDeathOpensThePortalAndTheWayOn) {
    for (const char* level : {"DB1", "DB2", "DB3"}) {
        const bool goesOn = std::string(level) != "DB3";
        SCOPED_TRACE(level);
        engine::HeadlessWorld hw(WithAssets());
        std::vector<PhysicalRoom*> rooms;
        // Subscribed before the scene loads so that the announcement can't be missed. The list is
        // copied in the handler because the placer's component is gone once the level stands.
        auto token = SpawnLogic::levelPlaced().Add([&](const SpawnLogic& logic) { rooms = logic.placed(); });
        ASSERT_TRUE(hw.LoadScene(level));
        hw.Step(2);
        SpawnLogic::levelPlaced().Remove(token);
        PhysicalRoom* boss = nullptr;
        for (PhysicalRoom* r : rooms)
            if (r->roomType == RoomType::Boss) boss = r;
        ASSERT_NE(boss, nullptr);
        // After placement just the start room and its direct neighbours are awake, so the boss
        // room is woken by hand instead of walking there.
        boss->gameObject().SetActive(true);
        auto* gate = boss->gameObject().GetComponent<DoorsController>();
        auto* onward = boss->gameObject().GetComponentInChildren<NextLevelTrigger>(true);
        EXPECT_EQ(onward != nullptr, goesOn) << "the way on to the next level";
        EXPECT_EQ(gate != nullptr, goesOn);
        // DB3 has no gate, so the list stays empty there and the three loops over the bars check
        // nothing.
        std::vector<engine::Ref<engine::GameObject>> bars = gate ? gate->doors : std::vector<engine::Ref<engine::GameObject>>{};
        ASSERT_NE(BossFightPortal::Instance.Get(), nullptr);
        EXPECT_FALSE(BossFightPortal::Instance->IsOpen());
        hw.Step(2);
        for (auto& bar : bars) EXPECT_FALSE(bar->GetComponent<engine::BoxCollider2D>()->enabled());

        // The adventurer made for the level walks onto the entry trigger.
        engine::GameObject* player = engine::GameObject::FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        auto* entry = boss->gameObject().GetComponentInChildren<PlayerEnterCheck>(true);
        ASSERT_NE(entry, nullptr);
        player->transform().SetPosition(entry->transform().position());
        hw.StepSeconds(0.5f);
        BossStats* golem = nullptr;
        for (engine::GameObject* g : engine::GameObject::FindGameObjectsWithTag("Enemy"))
            if (auto* b = g->GetComponent<BossStats>()) golem = b;
        ASSERT_NE(golem, nullptr) << "the golem came out";
        EXPECT_TRUE(boss->gameObject().GetComponent<DoorManager>()->_isSent) << "the room shut";
        for (auto& bar : bars) EXPECT_TRUE(bar->GetComponent<engine::BoxCollider2D>()->enabled());

        golem->TakeDamage(1e6f, 1e6f);
        // The portal and the bars are read after a wait, which leaves the death time to run its
        // course.
        hw.StepSeconds(4.0f);
        EXPECT_TRUE(BossFightPortal::Instance->IsOpen());
        for (auto& bar : bars) EXPECT_FALSE(bar->GetComponent<engine::BoxCollider2D>()->enabled());
    }
}
