/*
 * Copies the state of a live source into a flat record in one pass, and leaves encoding, decoding
 * and the schema to NrbfRecord. The source is read only while the constructor runs. Lists whose
 * position carries meaning keep their gaps as zeros instead of closing up.
 */
#include "core/PlayerData.h"

#include "core/NrbfRecord.h"
#include "core/PlayerRecordSource.h"

namespace {

// Row i stays slot i: {7, 2}, none, {9, 1} become {7, 2}, {0, 0}, {9, 1}.
Int32Rows SlotRows(const std::vector<PlayerRecordSource::SlotItem>& slots) {
    Int32Rows rows(slots.size(), {0, 0});
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) rows[i] = *slots[i];
    }
    return rows;
}

}  // namespace

PlayerData::PlayerData(const PlayerRecordSource& live) {
    // Sized first because the loops below assign by index. Traits 5 and 8 give {5, 8, 0}; a fourth
    // trait would be dropped.
    traitsData.assign(3, 0);
    statsData.assign(3, 0.0f);
    quickSlotAbilities.assign(3, 0);

    gameObjectName = live.GameObjectName();
    currentHP = live.CurrentHealth();
    currentMP = live.CurrentMana();
    currentSP = live.CurrentStamina();
    for (int i = 0; i < 3; ++i) statsData[static_cast<size_t>(i)] = live.AttributeBaseValue(i);
    level = live.Level();
    xp = live.Xp();
    statPoints = live.StatPoints();
    abilityPoints = live.SkillPoints();
    avatarName = live.CharacterName();
    avatarSkinID = live.SkinIndex();

    const std::vector<int32_t> traits = live.TraitIds();
    for (size_t i = 0; i < 3 && i < traits.size(); ++i) traitsData[i] = traits[i];

    gold = live.Gold();
    inventoryData = SlotRows(live.InventorySlots());
    quickSlotsData = SlotRows(live.QuickSlots());
    for (const auto& c : live.Contracts()) contractsData.push_back(c);

    const auto abilitySlots = live.AbilityQuickSlots();
    for (size_t i = 0; i < 3 && i < abilitySlots.size(); ++i)
        quickSlotAbilities[i] = abilitySlots[i].value_or(0);

    abillities = live.UnlockedAbilities();
    // An unequipped slot becomes 0, so the list is as long as the slot list.
    for (const auto& slot : live.EquipmentSlots()) equipmentData.push_back(slot.value_or(0));
}

std::vector<uint8_t> PlayerData::Encode() const {
    std::vector<uint8_t> out;
    NrbfRecord::Encode(*this, out);
    return out;
}

NrbfSchema::Match PlayerData::Decode(std::span<const uint8_t> bytes, PlayerData& out, std::string& error) {
    return NrbfRecord::Decode(bytes, out, error);
}

const NrbfSchema& PlayerData::Schema() {
    return NrbfRecord::Schema<PlayerData>();
}
