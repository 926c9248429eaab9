/*
 * Tests the panel that ends a won run: what it takes from the bag and the contracts, when its
 * button becomes usable, and what closing it pays, saves and records. The usual path is to fill
 * the bag and the contract list, open the panel, step once for its set-up, run until the counting
 * is done and then close. Renown must stay as it was through the counting and change at the close.
 * The other tests guard the single ending: once a panel is open or a death has started, opening
 * another gives null.
 */
#include <gtest/gtest.h>

#include <map>

#include "ResultsWorld.h"
#include "core/RunEnd.h"
#include "core/PortalBack.h"
#include "items/TeleportStone.h"

namespace resultstest {
namespace {

class Victory : public ResultsWorld {};

struct Carried {
    int slot;
    const char* item;
    int units;
};

// A contract is complete once score reaches aim: 5 of 5 and 9 of 8 are handed in, while 4 of 5
// stays with the adventurer.
struct ContractRow {
    int id, price, score, aim;
    Contract::contractType type = Contract::contractType::Regular;
};

struct CountCase {
    const char* name;
    std::vector<Carried> carried;
    std::vector<ContractRow> contracts;
    // Keys here lack the "treasures/" prefix, which is added at the lookup; the keys of stays are
    // full asset paths, as potions can be among them.
    std::map<std::string, int> counted;  // treasure → units counted
    std::map<std::string, int> stays;    // what the bag still holds afterwards
    std::vector<int> contractsLeft;      // IDs still held, in order
    int treasureTotal, contractTotal;
};

// Ruby 100, Gold bar 200, Ancient coin 40, Emerald 130, Sapphire 100, Golden idol 300.
const std::string T = "treasures/";

TEST_F(Victory, TheSetUpCountsEveryCarriedUnitAndHandsInCompletedContracts) {
    // Three Rubies from two slots make 3 * 100 = 300. With six kinds only five are taken, so the
    // idol's 300 is missing from the 610. In the last case contracts 1 and 2 are neighbours, so a
    // loop that skipped an element after removing one would leave 2 behind; the three completed
    // ones pay 430.
    const std::vector<CountCase> cases = {
        {"nothing to count", {}, {}, {}, {}, {}, 0, 0},
        {"2 + 1 of a kind in two slots, a potion between",
         {{0, "treasures/Ruby", 2}, {1, "potions/HealthPotion", 1}, {2, "treasures/Ruby", 1}},
         {},
         {{"Ruby", 3}},
         {{"potions/HealthPotion", 1}},
         {},
         300,
         0},
        {"six kinds: the sixth stays",
         {{0, "treasures/Ruby", 1},
          {1, "treasures/GoldBar", 1},
          {2, "treasures/AncientCoin", 2},
          {3, "treasures/Emerald", 1},
          {4, "treasures/Sapphire", 1},
          {5, "treasures/GoldenIdol", 1}},
         {},
         {{"Ruby", 1}, {"GoldBar", 1}, {"AncientCoin", 2}, {"Emerald", 1}, {"Sapphire", 1}},
         {{"treasures/GoldenIdol", 1}},
         {},
         100 + 200 + 80 + 130 + 100,
         0},
        {"two completed side by side, one a kill short stays",
         {},
         {{1, 150, 5, 5}, {2, 220, 9, 8}, {4, 90, 4, 5}, {5, 60, 3, 3, Contract::contractType::Major}},
         {},
         {},
         {4},
         0,
         150 + 220 + 60},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start for each case, so that nothing carried or held in the one before is
        // counted again.
        Restart();
        // The result must equal the units asked for, so a set-up that does not fit stops the test
        // here instead of giving a misleading count.
        for (const Carried& carried : c.carried)
            ASSERT_EQ(bag().LoadIntoSlot(carried.slot, Asset(carried.item), carried.units, false), carried.units);
        for (const ContractRow& row : c.contracts) contracts.Add(row.id, row.price, row.score, row.aim, row.type);
        // Read for each case and used as the base, so the payment is checked as a difference.
        const float renown = account().Renown();

        VictoryPanel* panel = OpenVictory();
        ASSERT_NE(panel, nullptr);
        // One frame runs the panel's set-up; the lists and the bag are read after it, while the
        // totals are still being counted up.
        Step();
        EXPECT_FALSE(panel->button->interactable()) << "unusable until counted";
        // TOTAL is the number of treasure kinds, not of units: three Rubies give 1, and six
        // carried kinds give 5.
        EXPECT_EQ(panel->TOTAL, static_cast<int>(c.counted.size()));
        for (const auto& [name, units] : c.counted) {
            // Searched by asset and not by index, so this test does not depend on the order of the
            // rows.
            auto pair = std::find_if(panel->treasures.begin(), panel->treasures.end(),
                                     [&](auto& p) { return p.first == Asset(T + name); });
            ASSERT_NE(pair, panel->treasures.end()) << name;
            EXPECT_EQ(pair->second, units) << name;
        }
        // Whole maps are compared, so a treasure left behind fails the check just as a missing
        // potion does.
        std::map<std::string, int> left;
        for (Item* item : bag().Items()) ++left[item->name()];
        std::map<std::string, int> expected;
        for (const auto& [name, units] : c.stays) expected[Asset(name)->name()] = units;
        EXPECT_EQ(left, expected) << "counted units leave the bag, every slot of the kind";
        EXPECT_EQ(contracts.Held(), c.contractsLeft);
        // A contract is either still held or on the panel, never lost: in the last case 4 - 1 = 3
        // are on the panel.
        EXPECT_EQ(panel->contracts.size(), c.contracts.size() - c.contractsLeft.size());

        UntilCounted(*panel);
        EXPECT_TRUE(panel->button->interactable());
        EXPECT_EQ(panel->treasureTotal, c.treasureTotal);
        EXPECT_EQ(panel->contractTotal, c.contractTotal);
        EXPECT_EQ(panel->TreasureValue->text, std::to_string(c.treasureTotal));
        EXPECT_EQ(panel->ContractValue->text, std::to_string(c.contractTotal));
        EXPECT_EQ(account().Renown(), renown) << "nothing is paid before the close";
        panel->CloseResults();
        // Both totals arrive together: the six-kinds case adds 610 + 0.
        EXPECT_EQ(account().Renown(), renown + static_cast<float>(c.treasureTotal + c.contractTotal));
    }
}

TEST_F(Victory, AStackOfThreeWithTwoSoldCountsOne) {
    // The panel must count what is in the slot when it opens, 3 - 2 = 1 unit worth 100, and not
    // the three that were loaded.
    ASSERT_EQ(bag().LoadIntoSlot(0, Asset("treasures/Ruby"), 3, false), 3);
    ASSERT_TRUE(bag().TakeOne(*bag().ItemSlots()[0].Get()));
    ASSERT_TRUE(bag().TakeOne(*bag().ItemSlots()[0].Get()));
    VictoryPanel* panel = OpenVictory();
    ASSERT_NE(panel, nullptr);
    Step();
    EXPECT_EQ(panel->treasures[0].second, 1);
    UntilCounted(*panel);
    EXPECT_EQ(panel->treasureTotal, 100);
}

// The close pays once, saves the adventurer without what was counted, records the run and goes back
// to the tavern with the same adventurer.
TEST_F(Victory, ClosingPaysOnceSavesWithoutTheCountedUnitsAndReturnsToTheTavern) {
    ASSERT_EQ(bag().LoadIntoSlot(0, Asset("treasures/GoldBar"), 2, false), 2);
    ASSERT_EQ(bag().LoadIntoSlot(1, Asset("potions/HealthPotion"), 1, false), 1);
    bag().Gold = 321;
    contracts.Add(1, 150, 5, 5);
    VictoryPanel* panel = OpenVictory("stone");
    ASSERT_NE(panel, nullptr);
    UntilCounted(*panel);
    EXPECT_EQ(Sounds({"Win", "Quest", "Treasure"}), (std::vector<std::string>{"Win", "Quest", "Treasure"}))
        << "won, then a contract row and a treasure row";
    panel->CloseResults();
    panel->CloseResults();  // a second press before the load
    // Two gold bars at 200 and the contract's 150 make 550. A second payment would show here as
    // 1100, and the check after the load makes sure that the scene change neither repeats nor
    // loses it.
    EXPECT_EQ(account().Renown(), 550.0f);
    UntilLoaded();
    EXPECT_EQ(Active(), "Tavern");
    EXPECT_EQ(account().Renown(), 550.0f);

    auto saved = SaveManager::LoadPlayer();
    ASSERT_TRUE(saved.record) << saved.error;
    // Each saved row starts with an item ID followed by its units. The units are summed because
    // one kind may take several rows.
    int goldBars = 0, potions = 0;
    for (const auto& row : saved.record->inventoryData) {
        if (row[0] == Asset("treasures/GoldBar")->ID) goldBars += row[1];
        if (row[0] == Asset("potions/HealthPotion")->ID) potions += row[1];
    }
    EXPECT_EQ(goldBars, 0);
    EXPECT_EQ(potions, 1) << "consumables stay with the adventurer";
    EXPECT_EQ(saved.record->gold, 321);
    EXPECT_TRUE(engine::GameObject::Find("Adventurer(Clone)")) << "the same adventurer goes on";

    const auto runs = RunRecorder::Instance->History().Entries();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].outcome, "victory");
    EXPECT_EQ(runs[0].cause, "stone");
    EXPECT_EQ(runs[0].renown, 550);
    EXPECT_EQ(runs[0].gold, 321);
    EXPECT_EQ(runs[0].name, "Aldric");
}

TEST_F(Victory, ARunEndsOnce) {
    // A blow after a teleport stone opened the panel does no harm, and no second way out opens one.
    auto* stone = engine::AssetDatabase::Get<TeleportStone>("items/potions/TeleportStone");
    ASSERT_NE(stone, nullptr);
    stone->Use();
    // No step lies between Use and this search: the panel must exist as soon as the stone is used,
    // so that a blow in the same frame already meets it.
    auto panels = engine::World::Current()->FindObjectsOfType<VictoryPanel>();
    ASSERT_EQ(panels.size(), 1u);
    const float health = stats->CurrentHealth();
    // A refused hit returns false. Effect damage comes in by another method, so it is tried
    // separately below.
    EXPECT_FALSE(stats->TakeDamage(15.0f, 5.0f, false, DamageSource{"enemy", "enemy_orc"}));
    stats->TakeEffectDamage(3.0f, DamageSource{"effect", "effect_poison"});
    EXPECT_EQ(stats->CurrentHealth(), health);
    EXPECT_EQ(OpenVictory("boss"), nullptr) << "the win trigger entered again";
    EXPECT_EQ(OpenVictory("portal"), nullptr);
    Step();
    EXPECT_EQ(engine::World::Current()->FindObjectsOfType<VictoryPanel>().size(), 1u);
    // The first way out keeps its cause; the refused "boss" and "portal" attempts must not
    // overwrite it.
    EXPECT_EQ(RunEnd::Cause(), "stone");
    stats->Die();
    EXPECT_FALSE(stats->IsDeathStarted()) << "a counted-up adventurer cannot die";
}

// The shipped road: the portal back in DB3 opens the shipped panel, whose button leads to the tavern.
TEST_F(Victory, ThePortalBackOfTheLastLevelEndsTheRunInTheTavern) {
    ASSERT_TRUE(hw->LoadScene("DB3"));
    Carry("treasures/Emerald", 2);
    // The event rooms' portal back, as the rooms place it (which rooms a level draws is the seed's).
    engine::GameObject* portal = engine::Instantiate(engine::TemplateLibrary::Get("dungeon/PortalBack"));
    ASSERT_NE(portal, nullptr);
    portal->GetComponent<PortalBack>()->Interact();
    Step();
    auto panels = engine::World::Current()->FindObjectsOfType<VictoryPanel>();
    ASSERT_EQ(panels.size(), 1u);
    UntilCounted(*panels[0]);
    // Two Emeralds at 130 each.
    EXPECT_EQ(panels[0]->treasureTotal, 260);
    // Pressed through the button rather than by calling CloseResults, so that the link between the
    // two in the shipped panel is tested as well.
    panels[0]->button->OnSubmit();
    UntilLoaded();
    EXPECT_EQ(Active(), "Tavern");
    EXPECT_EQ(account().Renown(), 260.0f);
    EXPECT_EQ(RunRecorder::Instance->History().Entries().back().cause, "portal");
}

// The counterpart of ARunEndsOnce: there the panel comes first and prevents the death, here the
// death comes first and prevents the panel.
TEST_F(Victory, NoPanelOpensOnceTheDeathHasStarted) {
    stats->Die();
    EXPECT_EQ(OpenVictory("boss"), nullptr);
    EXPECT_TRUE(engine::World::Current()->FindObjectsOfType<VictoryPanel>().empty());
}

TEST_F(Victory, WithNoAdventurerNothingIsCountedAndTheTavernStillLoads) {
    // Treasure is carried on purpose, so that the TOTAL of 0 below comes from the absent
    // adventurer and not from an empty bag.
    ASSERT_EQ(bag().LoadIntoSlot(0, Asset("treasures/Ruby"), 2, false), 2);
    engine::Destroy(interfaceRoot);
    // The destruction takes effect with this step, and only then does CharacterManager::Instance
    // read as empty.
    Step();
    ASSERT_FALSE(CharacterManager::Instance);
    VictoryPanel* panel = OpenVictory();
    ASSERT_NE(panel, nullptr);
    // The counting must still come to an end with nothing to count, otherwise the player could not
    // leave the panel.
    UntilCounted(*panel);
    EXPECT_TRUE(hw->log().Contains("Victory with no adventurer"));
    EXPECT_EQ(panel->TOTAL, 0);
    panel->CloseResults();
    UntilLoaded();
    EXPECT_EQ(Active(), "Tavern");
}

}  // namespace
}  // namespace resultstest
