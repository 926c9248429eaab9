// The tavern's people: the keeper's states and the bar's call, a citizen without spots, talking, the
// dwarf's stock drawn once by level, and the master's offer by level.
#include <gtest/gtest.h>

#include "TavernFixture.h"
#include "engine/assets/LoadError.h"
#include "engine/ui/Button.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "items/ItemsAsset.h"
#include "tavern/Citizen.h"
#include "tavern/DwarfSeller.h"
#include "tavern/Master.h"
#include "tavern/MiniGame.h"
#include "tavern/NearbyInteraction.h"
#include "tavern/TavernKeeper.h"
#include "tavern/TavernKeeperCall.h"

using namespace taverntest;

namespace {

class People : public TavernFixture {
  protected:
    // A bare object that serves only as a position for walkers to head for.
    engine::GameObject* Spot(float x, float y) {
        engine::GameObject* s = engine::GameObject::Create("Spot");
        s->transform().SetPosition({x, y, 0});
        return s;
    }
    // Builds a keeper at the default position with the bar at the origin and two spots to stroll
    // to. The fields are filled in before the step, so its first frame already finds the bar, the
    // spots and the one second wait.
    TavernKeeper* Keeper() {
        engine::GameObject* go = engine::GameObject::Create("Keeper");
        go->AddComponent<NPCInventory>();
        auto* k = go->AddComponent<TavernKeeper>();
        k->barPosition = Spot(0, 0);
        k->hangingPoints = {Spot(3, 0), Spot(5, 0)};
        k->waitTime = 1.0f;
        Step();
        return k;
    }
    // Counts 60 steps to the second. The cast truncates, so the extra step keeps a wait from
    // ending a frame early: 0.5 s becomes 31 steps and 1.2 s becomes 73.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f) + 1); }
};

}  // namespace

// Walks the keeper through a full round: standing, hanging, going back, standing. The two waits
// add up to 1.2 s against a waitTime of 1 s, so the first check falls before the change and the
// second after it.
TEST_F(People, TheKeeperStandsThenStrollsAndTheBarCallsItBack) {
    TavernKeeper* k = Keeper();
    EXPECT_EQ(k->KeeperState(), TaverKeeperState::Standing);
    Seconds(0.5f);
    EXPECT_EQ(k->KeeperState(), TaverKeeperState::Standing);
    Seconds(0.7f);  // past waitTime
    EXPECT_EQ(k->KeeperState(), TaverKeeperState::Hanging);
    // The adventurer walks into the area by the bar.
    engine::GameObject* player = engine::GameObject::Create("Adventurer");
    player->tag = "Player";
    auto* body = player->AddComponent<engine::CircleCollider2D>();
    auto* call = engine::GameObject::Create("Call")->AddComponent<TavernKeeperCall>();
    // The trigger is called by hand, so no physics overlap is needed. The call component is given
    // no reference to the keeper, yet the keeper must react.
    call->OnTriggerEnter2D(*body);
    EXPECT_EQ(k->KeeperState(), TaverKeeperState::GoingBack);
    EXPECT_EQ(k->target.Get(), k->barPosition.Get());
    Seconds(0.1f);  // it is at the bar already
    EXPECT_EQ(k->KeeperState(), TaverKeeperState::Standing);
}

// Talking has to outrank both the wait timer and the bar's call. The 1.2 s wait first sends the
// keeper strolling, so the talk interrupts a walk.
TEST_F(People, TalkingHoldsTheKeeperUntilTheWindowCloses) {
    TavernKeeper* k = Keeper();
    Seconds(1.2f);
    k->Talk(true);
    EXPECT_EQ(k->KeeperState(), TaverKeeperState::Talking);
    EXPECT_TRUE(k->IsStopped());
    // Three times waitTime: if the timer could end a talk, the keeper would have left Talking by
    // now.
    Seconds(3.0f);
    EXPECT_EQ(k->KeeperState(), TaverKeeperState::Talking);
    k->Call(true);  // walking up to the bar mid-talk changes nothing
    EXPECT_EQ(k->KeeperState(), TaverKeeperState::Talking);
    // Closing the window puts the keeper back to Standing, whereas a citizen with spots goes
    // straight back to Hanging.
    k->Talk(false);
    EXPECT_EQ(k->KeeperState(), TaverKeeperState::Standing);
}

// The same Talk(false) has two outcomes, decided by the spots: without any the citizen stays
// Standing, with one it returns to Hanging. The first call also shows that ending a talk that was
// not begun is harmless to the state.
TEST_F(People, ACitizenWithoutSpotsStands) {
    auto* c = engine::GameObject::Create("Patron")->AddComponent<Citizen>();
    Seconds(0.5f);
    EXPECT_EQ(c->State(), CitizenState::Standing);
    c->Talk(false);
    EXPECT_EQ(c->State(), CitizenState::Standing);
    auto* walker = engine::GameObject::Create("Walker")->AddComponent<Citizen>();
    // The spot is set before the first step, so the walker already has somewhere to go when it
    // starts.
    walker->hangingPoints = {Spot(2, 0)};
    Seconds(0.1f);
    EXPECT_EQ(walker->State(), CitizenState::Hanging);
    walker->Talk(true);
    EXPECT_EQ(walker->State(), CitizenState::Standing);
    walker->Talk(false);
    EXPECT_EQ(walker->State(), CitizenState::Hanging);
}

TEST_F(People, TheDwarfDrawsItsStockOnceAroundTheAdventurersLevel) {
    engine::GameObject::Create("Loot")->AddComponent<ItemsAsset>();
    // At level 1 items 0 to 4 must be First and items 5 to 7 Second; at level 5 both groups are
    // Third. The draw inside a tier is random, so the test checks tiers and not particular items.
    struct Case {
        int level;
        Tier first, second;  // tiers of the five, then of the last three
    } cases[] = {{1, Tier::First, Tier::Second}, {5, Tier::Third, Tier::Third}};
    // Each level gets a new dwarf, because one that has drawn keeps its stock.
    for (const Case& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Dwarf");
        auto* stock = go->AddComponent<NPCInventory>();
        auto* dwarf = go->AddComponent<DwarfSeller>();
        Step();
        dwarf->GenerateStock(c.level);
        dwarf->GenerateStock(c.level);  // once
        // A second draw that added goods would give 16 here. The assertion also guards the loop
        // below from indexing past the end.
        ASSERT_EQ(stock->items.size(), 8u) << c.level;
        for (size_t i = 0; i < 8; ++i) EXPECT_EQ(stock->items[i]->tier, i < 5 ? c.first : c.second) << c.level << " " << i;
    }
}

// The offer starts with one item of its own; List2 adds one from level 2 and List3 one more from
// level 3. Levels 4 and 5 add nothing, which gives 1, 2, 3, 3, 3.
TEST_F(People, TheMastersOfferFollowsItsLevel) {
    struct Case {
        int level;
        size_t offered;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}};
    for (const Case& c : cases) {
        // The order matters: the account gets its level, the levels component starts over with it,
        // and only then is the master created and stepped.
        account->SetMasterLevel(c.level);
        levels->Start();
        engine::GameObject* go = engine::GameObject::Create("Master");
        auto* offer = go->AddComponent<NPCInventory>();
        offer->items = {treasure};
        auto* master = go->AddComponent<Master>();
        master->stock.List2 = {potion};
        master->stock.List3 = {sword};
        Step();
        EXPECT_EQ(offer->items.size(), c.offered) << c.level;
        // The old master gets a frame to go away before the next case builds another.
        engine::Destroy(go);
        Step();
    }
}

// Neither component is given its grids, and the step must end in a logged message rather than a
// crash.
TEST_F(People, AWindowWithoutItsGridsSaysSo) {
    engine::GameObject* go = engine::GameObject::Create("Broken");
    go->AddComponent<TradeWindow>();
    go->AddComponent<TradeUI>();
    Step();
    EXPECT_TRUE(hw->log().Contains("Null pointer in TradeUI"));
}

TEST_F(People, TheShippedDwarfOpensItsWindowWithItsDrawnGoods) {
    engine::GameObject::Create("Loot")->AddComponent<ItemsAsset>();
    engine::GameObject* go = engine::Instantiate(engine::TemplateLibrary::Get("tavern/Dwarf"));
    ASSERT_NE(go, nullptr) << (engine::LoadErrors::Last() ? engine::LoadErrors::Last()->ToString() : "");
    Step();
    // The dwarf's own trade manager gives way to the one already in the scene.
    EXPECT_EQ(TradeManager::Instance.Get(), trade);
    auto* dwarf = go->GetComponent<DwarfSeller>();
    EXPECT_EQ(dwarf->GetActionName(), "Trade");
    dwarf->Interact();
    Step();
    TradeWindow* w = trade->Window(TradeManager::tradeType::dwarf);
    ASSERT_TRUE(w->Shown());
    EXPECT_EQ(w->Merchant()->items.size(), 8u);
    EXPECT_EQ(Ui(w)->Goods().size(), 8u);
    EXPECT_EQ(Ui(w)->upgradeMenuButton.Get(), nullptr);  // no levels, no upgrade section
    // Closing first makes the second Interact a true reopening. The count would change if the
    // goods were drawn again on top of the old ones.
    w->Close();
    dwarf->Interact();  // the same goods again
    EXPECT_EQ(w->Merchant()->items.size(), 8u);
}

// The player stands at the default position, so the x values are the distances: patron 0.5, table
// 1, far table 2. The patron is nearest but must not block the table, because it has nothing to
// use.
TEST_F(People, WhereAreasOverlapOnlyTheNearestUsableObjectAnswers) {
    engine::GameObject* player = engine::GameObject::Create("Adventurer");
    player->tag = "Player";
    auto* body = player->AddComponent<engine::CircleCollider2D>();
    auto place = [&](const char* name, float x, bool usable) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetPosition({x, 0, 0});
        // The mini game is what makes an object usable. It is added before the area component, so
        // it is in place when that one is created.
        if (usable) go->AddComponent<MiniGame>();
        auto* area = go->AddComponent<NearbyInteraction>();
        return area;
    };
    NearbyInteraction* table = place("Table", 1.0f, true);
    NearbyInteraction* far = place("FarTable", 2.0f, true);
    NearbyInteraction* patron = place("Patron", 0.5f, false);  // nearer, but offers nothing to use
    Step();
    // All three areas are entered before anything is asked, since the answer depends on which
    // areas the player is in.
    for (auto* area : {table, far, patron}) area->OnTriggerEnter2D(*body);
    EXPECT_TRUE(table->Nearest(false));
    EXPECT_FALSE(far->Nearest(false));
    EXPECT_FALSE(patron->Nearest(false));
    // Nothing moves here. Leaving the table's area alone takes it out of the running, so the far
    // table answers although the table is still closer.
    table->OnTriggerExit2D(*body);
    EXPECT_TRUE(far->Nearest(false));
}
