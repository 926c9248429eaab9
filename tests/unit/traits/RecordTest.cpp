// A recruit saved and resumed three times onto fresh adventurers: the record stays the same byte for
// byte, and the traits' effects are rebuilt once each time, never doubled.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/SaveManager.h"
#include "items/ItemSlot.h"
#include "stats/StatModifier.h"
#include "TraitsWorld.h"

namespace traitstest {
namespace {

class Record : public TraitsWorld {
  protected:
    std::vector<char> SavedBytes() {
        SaveManager::SavePlayer();
        std::ifstream in(SaveManager::PlayerPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Wear(const char* name) {
        EquipmentItem* item = Item(name);
        ASSERT_TRUE(manager->Inventory()->AddItem(item));
        for (const auto& slot : manager->Inventory()->ItemSlots()) {
            if (slot && slot->Item() == item) {
                manager->Equip(slot.Get());
                return;
            }
        }
        FAIL() << name << " not in the bag";
    }
    int Made(const Stat& stat, const char* trait) {
        int n = 0;
        for (const StatModifier& m : stat.statModifiers()) n += m.Source() == T(trait)->Source() ? 1 : 0;
        return n;
    }
};

TEST_F(Record, ARecruitWithAnAgilityRingResumedThreeTimesKeepsTraitsModifiersAttributesAndGold) {
    manager->SetStats(stats);
    manager->Inventory()->Clear();
    manager->Inventory()->Gold = 240;
    Give({"Tough", "EagleEye", "Loan"});
    stats->AddAttributePoint(StatType::Physique, 12);
    stats->AddAttributePoint(StatType::Reaction, 12);
    stats->AddAttributePoint(StatType::Mind, 1);
    stats->SetUpPlayerInfo();
    Wear("rings/RingOfAgility");
    Wear("weapons/LightCrossbow");
    ASSERT_EQ(Made(stats->physicalDamage, "EagleEye"), 1);
    const float agility = stats->Agility.GetBaseValue();
    const float health = stats->Strength.MaxHealth.Value();
    const std::vector<char> first = SavedBytes();
    ASSERT_FALSE(first.empty());
    const auto record = SaveManager::LoadPlayer();
    ASSERT_TRUE(record.record) << record.error;
    EXPECT_EQ(record.record->gold, 340);

    for (int resume = 1; resume <= 3; ++resume) {
        SCOPED_TRACE("resume " + std::to_string(resume));
        NewAdventurer();
        manager->SetStats(stats);
        manager->ApplyPlayerData(*SaveManager::LoadPlayer().record);
        hw->Step(2);
        EXPECT_EQ(Holder().TraitIds(), (std::vector<int32_t>{T("Tough")->ID, T("EagleEye")->ID, T("Loan")->ID}));
        EXPECT_EQ(Made(stats->physicalDamage, "EagleEye"), 1);
        EXPECT_EQ(Made(stats->Strength.MaxHealth, "Tough"), 1);
        EXPECT_FLOAT_EQ(stats->Strength.MaxHealth.Value(), health);
        EXPECT_FLOAT_EQ(stats->Agility.GetBaseValue(), agility);
        EXPECT_EQ(Gold(), 340);
        EXPECT_TRUE(hw->log().Contains("Adventurer Adventurer: traits Tough, EagleEye, Loan; gold 340"));
        EXPECT_EQ(SavedBytes(), first);
    }
}

TEST_F(Record, UnknownOrMissingStoredTraitsAreSkippedWithAWarning) {
    manager->SetStats(stats);
    PlayerData data;
    data.traitsData = {T("Tough")->ID, 9999, T("Lame")->ID, T("Rock")->ID};
    data.statsData = {0, 0, 0};
    manager->ApplyPlayerData(data);
    EXPECT_EQ(Holder().TraitIds(), (std::vector<int32_t>{T("Tough")->ID, T("Lame")->ID, T("Rock")->ID}));
    EXPECT_TRUE(hw->log().Contains("traitsData[1] names no trait (ID 9999); skipped"));
    EXPECT_TRUE(hw->log().Contains("traitsData holds 4 IDs instead of 3"));
}

}  // namespace
}  // namespace traitstest
