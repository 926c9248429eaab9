// A stored adventurer turned back into live state, and the live adventurer as the save's source.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "CharacterManagerFixture.h"
#include "core/RecordJson.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

using namespace inventorytest;

namespace {

class Loading : public CharacterManagerFixture {
  protected:
    PlayerData Record() {
        PlayerData r;
        r.currentHP = 12;
        r.currentMP = 7;
        r.currentSP = 9;
        r.level = 3;
        r.xp = 40;
        r.statPoints = 1;
        r.abilityPoints = 2;
        r.gold = 250;
        r.avatarName = "Anna";
        r.gameObjectName = "Adventurer(Clone)";
        r.statsData = {6, 4, 5};  // leather gives strength 2, the ring agility 1 and intelligence 2
        r.inventoryData = {{potion->ID, 3}, {0, 0}, {treasure->ID, 1}, {0, 0}};
        r.equipmentData = {leather->ID, ring->ID, 0, 0, 0, sword->ID};
        r.quickSlotsData = {{bigPotion->ID, 2}, {0, 0}, {0, 0}, {0, 0}};
        r.traitsData = {0, 0, 0};
        r.quickSlotAbilities = {0, 0, 0};
        return r;
    }
    void Load(const PlayerData& record) {
        manager->LoadPlayerData(record);
        hw->StepSeconds(0.15f);
    }
};

}  // namespace

TEST_F(Loading, TheRecordIsAppliedAfterATenthOfASecondIntoEmptyPanels) {
    inventory->AddItem(axe);  // what the fresh adventurer carried goes
    manager->LoadPlayerData(Record());
    EXPECT_TRUE(manager->IsLoading());
    hw->StepSeconds(0.05f);
    EXPECT_EQ(inventory->Gold, 100);
    hw->StepSeconds(0.1f);
    EXPECT_FALSE(manager->IsLoading());

    EXPECT_EQ(stats->CharacterName(), "Anna");
    EXPECT_FLOAT_EQ(stats->CurrentHealth(), 12);
    EXPECT_FLOAT_EQ(stats->CurrentMana(), 7);
    EXPECT_FLOAT_EQ(stats->CurrentStamina(), 9);
    EXPECT_EQ(stats->Level(), 3);
    EXPECT_EQ(stats->XP(), 40);
    EXPECT_EQ(stats->StatPoints(), 1);
    EXPECT_EQ(stats->SkillPoints(), 2);
    EXPECT_EQ(inventory->Gold, 250);
    EXPECT_EQ(inventory->gold->text, "250");

    EXPECT_EQ(Bag(0)->Item(), potion);
    EXPECT_EQ(Bag(0)->Amount(), 3);
    EXPECT_EQ(Bag(1)->Item(), nullptr);  // each row back into its own slot
    EXPECT_EQ(Bag(2)->Item(), treasure);
    EXPECT_EQ(Worn(kArmorSlot)->Item(), leather);
    EXPECT_EQ(Worn(1)->Item(), ring);
    EXPECT_EQ(equipment->GetWeaponItem(), sword);
    EXPECT_EQ(Quick(0)->Item(), bigPotion);
    EXPECT_EQ(Quick(0)->Amount(), 2);
    EXPECT_EQ(notices, (std::vector<std::string>{"Leather Armour>-", "Iron Ring>-", "Short Sword>-"}));
    EXPECT_EQ(inventory->Items().size(), 4u);  // quick slots are not counted
}

TEST_F(Loading, TheStoredAttributesAreNotRaisedAgainByTheWornPieces) {
    // The fixture's fresh adventurer has 2 of each; the record says 6, 4, 5 with the pieces on.
    Load(Record());
    EXPECT_FLOAT_EQ(stats->Strength.GetBaseValue(), 2 + 6);
    EXPECT_FLOAT_EQ(stats->Agility.GetBaseValue(), 2 + 4);
    EXPECT_FLOAT_EQ(stats->Intelligence.GetBaseValue(), 2 + 5);
}

TEST_F(Loading, SaveResumeSaveGivesTheSameRecord) {
    // A fresh adventurer (no base attributes of its own) filled, equipped and saved...
    stats->Strength.ClearAttribute();
    stats->Agility.ClearAttribute();
    stats->Intelligence.ClearAttribute();
    stats->AddAttributePoint(StatType::Physique, 3);
    inventory->AddItem(potion);
    inventory->AddItem(potion);
    inventory->AddItem(treasure);
    inventory->AddItem(leather);
    inventory->AddItem(sword);
    manager->Equip(Bag(2));
    manager->Equip(Bag(3));
    Put(Quick(1), bigPotion, 2);
    Put(Bag(6), ring, 1);  // gaps in the layout stay where they are
    inventory->Gold = 77;
    stats->CurrentHealth(11);
    SaveManager::SetDataFolder(hw->dataFolder().string());
    SaveManager::SavePlayer();
    auto first = SaveManager::LoadPlayer();
    ASSERT_TRUE(first.record) << first.error;
    EXPECT_EQ(first.record->equipmentData, (std::vector<int32_t>{leather->ID, 0, 0, 0, 0, sword->ID}));
    EXPECT_FLOAT_EQ(first.record->statsData[0], 5);  // 3 and the leather's 2

    // ... then resumed in a new session and saved again.
    Restart();
    stats->Strength.ClearAttribute();
    stats->Agility.ClearAttribute();
    stats->Intelligence.ClearAttribute();
    stats->SetUpPlayerInfo();
    Load(*first.record);
    SaveManager::SetDataFolder(hw->dataFolder().string());
    SaveManager::SavePlayer();
    auto second = SaveManager::LoadPlayer();
    ASSERT_TRUE(second.record) << second.error;
    EXPECT_EQ(*second.record, *first.record);

    // What the save tool's dump prints of each.
    std::string json1, json2, error;
    ASSERT_TRUE(RecordJson::StreamToJson(first.record->Encode(), json1, error)) << error;
    ASSERT_TRUE(RecordJson::StreamToJson(second.record->Encode(), json2, error)) << error;
    EXPECT_EQ(json1, json2);
    SaveManager::SetDataFolder("");
}

TEST_F(Loading, APauseDuringTheWaitHoldsItAndNothingIsSavedMeanwhile) {
    SaveManager::SetDataFolder(hw->dataFolder().string());
    engine::Time::timeScale = 0;
    manager->LoadPlayerData(Record());
    hw->StepSeconds(1);
    EXPECT_TRUE(manager->IsLoading());
    SaveManager::SavePlayer();
    EXPECT_FALSE(SaveManager::PlayerFileExists());  // a blank adventurer would overwrite the record
    engine::Time::timeScale = 1;
    hw->StepSeconds(0.15f);
    EXPECT_FALSE(manager->IsLoading());
    SaveManager::SavePlayer();
    EXPECT_TRUE(SaveManager::PlayerFileExists());
    SaveManager::SetDataFolder("");
}

TEST_F(Loading, StacksFollowTheStackSize) {
    PlayerData r = Record();
    r.inventoryData = {{0, 0}, {potion->ID, 3}, {treasure->ID, 1}};
    Load(r);
    EXPECT_EQ(Bag(1)->Amount(), 3);
    EXPECT_EQ(Bag(0)->Item(), nullptr);

    Restart();
    potion->stackMaxSize = 2;
    r.inventoryData = {{0, 0}, {potion->ID, 3}, {treasure->ID, 1}};
    Load(r);
    EXPECT_EQ(Bag(1)->Amount(), 2);
    EXPECT_EQ(Bag(0)->Item(), potion);  // the third in the first slot free once every row is in
    EXPECT_EQ(Bag(0)->Amount(), 1);
    EXPECT_EQ(Bag(2)->Item(), treasure);
}

TEST_F(Loading, BadRecordsLoadWhatMakesSense) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PlayerData r = Record();
    r.inventoryData = {{9999, 2}, {potion->ID, 0}, {treasure->ID, -4}, {bigPotion->ID, 1000}};
    r.equipmentData = {leather->ID, 8888, plate->ID};  // a second armour for the one armour slot
    r.quickSlotsData = {{sword->ID, 1}, {potion->ID, 2}, {7777, 1}};  // a sword is no quick-slot item
    r.statsData = {3, nan};  // two values, one not a number
    r.currentHP = nan;
    r.currentMP = -5;
    r.gold = -10;
    r.level = -2;
    engine::LogCapture log;
    Load(r);

    EXPECT_TRUE(log.Contains("inventoryData[0]"));
    EXPECT_TRUE(log.Contains("equipmentData[1]"));
    EXPECT_TRUE(log.Contains("quickSlotsData[2]"));
    EXPECT_TRUE(log.Contains("statsData[1]"));
    EXPECT_TRUE(log.Contains("currentHP"));
    EXPECT_TRUE(log.Contains("currentMP"));
    EXPECT_TRUE(log.Contains("gold"));
    EXPECT_TRUE(log.Contains("level"));

    // The huge count filled the bag and stopped; the second armour and the sword found no room.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Bag(i)->Item(), bigPotion) << i;
    EXPECT_EQ(Bag(11)->Amount(), 5);
    EXPECT_EQ(Worn(kArmorSlot)->Item(), leather);
    EXPECT_EQ(Quick(0)->Item(), nullptr);  // the sword found no room in the full bag
    EXPECT_EQ(Quick(1)->Item(), potion);
    EXPECT_EQ(Quick(1)->Amount(), 2);
    EXPECT_FLOAT_EQ(stats->CurrentHealth(), stats->Strength.MaxHealth.Value());
    EXPECT_FLOAT_EQ(stats->CurrentMana(), stats->Intelligence.MaxMana.Value());
    EXPECT_EQ(inventory->Gold, 0);
    EXPECT_EQ(stats->Level(), 0);
    // Strength 2 + (3 - the leather's 2); agility 2 + (0 - 0).
    EXPECT_FLOAT_EQ(stats->Strength.GetBaseValue(), 2 + 1 + 2);
    EXPECT_FLOAT_EQ(stats->Agility.GetBaseValue(), 2);
}

TEST_F(Loading, AnExtraPieceForATakenSlotGoesToTheBag) {
    PlayerData r = Record();
    r.inventoryData = {};
    r.equipmentData = {leather->ID, plate->ID, 0, 0, 0, sword->ID, axe->ID};
    Load(r);
    EXPECT_EQ(Worn(kArmorSlot)->Item(), leather);
    EXPECT_EQ(equipment->GetWeaponItem(), sword);
    EXPECT_EQ(Bag(0)->Item(), plate);
    EXPECT_EQ(Bag(1)->Item(), axe);
}

TEST_F(Loading, TheSaveSeesTheLiveAdventurer) {
    inventory->AddItem(potion);
    inventory->AddItem(potion);
    Put(Bag(3), treasure, 1);
    Put(Quick(2), bigPotion, 4);
    EquipmentItem* previous = nullptr;
    equipment->AddItem(sword, previous);
    inventory->Gold = 31;
    const PlayerData r(*manager);
    EXPECT_EQ(r.gameObjectName, "Adventurer(Clone)");
    EXPECT_EQ(r.gold, 31);
    ASSERT_EQ(r.inventoryData.size(), 12u);
    EXPECT_EQ(r.inventoryData[0], (std::array<int32_t, 2>{potion->ID, 2}));
    EXPECT_EQ(r.inventoryData[1], (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(r.inventoryData[3], (std::array<int32_t, 2>{treasure->ID, 1}));
    ASSERT_EQ(r.quickSlotsData.size(), 4u);
    EXPECT_EQ(r.quickSlotsData[2], (std::array<int32_t, 2>{bigPotion->ID, 4}));
    EXPECT_EQ(r.equipmentData, (std::vector<int32_t>{0, 0, 0, 0, 0, sword->ID}));
    EXPECT_EQ(r.statsData, (std::vector<float>{2, 2, 2}));
}

// Each member from its own live value: every value differs, so a getter that reads the wrong one shows.
TEST_F(Loading, EachSavedMemberComesFromItsOwnLiveValue) {
    stats->AddAttributePoint(StatType::Physique, 1);
    stats->AddAttributePoint(StatType::Mind, 3);
    stats->CurrentHealth(13.5f);
    stats->CurrentMana(7.25f);
    stats->CurrentStamina(9.75f);
    stats->Level(6);
    stats->XP(41);
    stats->StatPoints(4);
    stats->SkillPoints(11);
    stats->SetName("Anna");
    inventory->Gold = 950;
    const PlayerData r(*manager);
    EXPECT_EQ(r.currentHP, 13.5f);
    EXPECT_EQ(r.currentMP, 7.25f);
    EXPECT_EQ(r.currentSP, 9.75f);
    EXPECT_EQ(r.level, 6);
    EXPECT_EQ(r.xp, 41);
    EXPECT_EQ(r.statPoints, 4);
    EXPECT_EQ(r.abilityPoints, 11);
    EXPECT_EQ(r.avatarName, "Anna");
    EXPECT_EQ(r.gold, 950);
    EXPECT_EQ(r.statsData, (std::vector<float>{3, 2, 5}));
    EXPECT_EQ(r.maxHP + r.maxMP + r.maxSP, 0.0f);
}
