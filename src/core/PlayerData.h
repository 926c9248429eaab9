#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/NrbfSchema.h"
#include "core/NrbfTypes.h"

class PlayerRecordSource;

/// The saved adventurer: a snapshot of the live player taken when it is built.
class PlayerData {
  public:
    static constexpr const char* kClassName = "PlayerData";

    float currentHP = 0.0f;
    float maxHP = 0.0f;  // written as 0, never read back
    float currentMP = 0.0f;
    float maxMP = 0.0f;
    float currentSP = 0.0f;
    float maxSP = 0.0f;
    int32_t xp = 0;
    int32_t level = 0;
    int32_t statPoints = 0;
    int32_t gold = 0;
    std::string gameObjectName;
    std::string avatarName;
    int32_t avatarSkinID = 0;
    Int32Rows inventoryData;  // per slot: item ID, amount (0, 0 when empty)
    std::vector<int32_t> equipmentData;
    Int32Rows quickSlotsData;
    std::vector<int32_t> traitsData;
    Int32Rows contractsData;  // per contract: item ID, score
    std::vector<float> statsData;
    int32_t abilityPoints = 0;
    std::vector<int32_t> abillities;
    std::vector<int32_t> quickSlotAbilities;

    /// An empty record (filled by decoding).
    PlayerData() = default;
    /// Gathers the live values. Three traits and three ability quick slots are always written; missing
    /// ones are 0.
    explicit PlayerData(const PlayerRecordSource& live);

    /// The record's stream.
    std::vector<uint8_t> Encode() const;
    /// Decodes a stream: Ok, OtherClass, or Malformed with the reason in `error`.
    static NrbfSchema::Match Decode(std::span<const uint8_t> bytes, PlayerData& out, std::string& error);
    static const NrbfSchema& Schema();

    bool operator==(const PlayerData&) const = default;

    template <class Self, class V>
    static void Members(Self& r, V&& v) {
        v("currentHP", r.currentHP);
        v("maxHP", r.maxHP);
        v("currentMP", r.currentMP);
        v("maxMP", r.maxMP);
        v("currentSP", r.currentSP);
        v("maxSP", r.maxSP);
        v("xp", r.xp);
        v("level", r.level);
        v("statPoints", r.statPoints);
        v("gold", r.gold);
        v("gameObjectName", r.gameObjectName);
        v("avatarName", r.avatarName);
        v("avatarSkinID", r.avatarSkinID);
        v("inventoryData", r.inventoryData);
        v("equipmentData", r.equipmentData);
        v("quickSlotsData", r.quickSlotsData);
        v("traitsData", r.traitsData);
        v("contractsData", r.contractsData);
        v("statsData", r.statsData);
        v("abilityPoints", r.abilityPoints);
        v("abillities", r.abillities);
        v("quickSlotAbilities", r.quickSlotAbilities);
    }
};
