// Where the inventory, the equipment and the portrait meet the parts of the game above the items: the
// adventurer's scene object, its skin, traits and contracts, and the ability manager. Each function is the
// one place its call goes; where the other side is not built yet it finds nothing and does nothing.
#include <string>

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "items/AbilityRecordLink.h"
#include "items/CharacterManager.h"
#include "items/ContractRecordLink.h"
#include "items/ItemsDatabase.h"
#include "items/PlayerImage.h"
#include "items/SkinHolder.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"
#include "stats/TraitCarrier.h"

// PlayerOnScene::Instance->SetStats(): the adventurer hands its statistics over (PlayerLocator finds
// them, on the object tagged "Player" until the adventurer registers its own locator).
void CharacterManager::TakeStatsFromPlayer() {
    if (_stats) return;
    if (PlayerStat* stats = PlayerLocator::Find()) SetStats(stats);
}

// A new ContractHolder; for each row naming a contract (ItemsDatabase::GetContractByID), a copy added with
// ContractHolder.Add and its currentScore set from the row (tavern/ PlayerContracts).
void CharacterManager::LoadContracts(const Int32Rows& rows) {
    if (auto* link = ContractRecordLink::Current()) link->LoadContracts(rows);
}

// TraitHolder.AddTrait(TraitsDatabase.GetTraitByID(id)) for the stored IDs, in order, through the
// statistics' trait holder (traits/ stands above the items). An ID the catalogue does not know is skipped.
void CharacterManager::LoadTraits(const std::vector<int32_t>& ids) {
    PlayerStat* stats = _stats.Get();
    if (!stats) return;
    if (!stats->PlayerTraits)
        if (auto* link = TraitHolderLink::Current()) stats->PlayerTraits = link->NewHolder(*stats);
    if (!stats->PlayerTraits) {
        if (!ids.empty()) engine::Log::Warning("Player record: no trait catalogue; the stored traits are not given");
        return;
    }
    if (ids.size() != 3)
        engine::Log::Warning("Player record: traitsData holds " + std::to_string(ids.size()) +
                             " IDs instead of 3; using those there are");
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!stats->PlayerTraits->RestoreTrait(ids[i]))
            engine::Log::Warning("Player record: traitsData[" + std::to_string(i) + "] names no trait (ID " +
                                 std::to_string(ids[i]) + "); skipped");
    }
}

// PlayerSkin.SetSkin(ItemsDatabase::Instance->GetSkinAnimation(id)) on Skin.
void CharacterManager::LoadSkin(int32_t skinId) {
    auto* skin = dynamic_cast<SkinHolder*>(Skin.Get());
    if (!skin || !ItemsDatabase::Instance) return;
    const engine::SpriteFrames* frames = ItemsDatabase::Instance->GetSkinAnimation(skinId);
    if (!frames) {
        engine::Log::Warning("Player record: avatarSkinID " + std::to_string(skinId) + " names no skin; the base look stays");
        return;
    }
    skin->SetSkin(frames, skinId);
}

// AbilityManager: CreateAbilityList(), AddSavedAbility for each known ID, AddQuickSlotAbility(ability,
// index) for each known ID of the ability quick slots.
void CharacterManager::LoadAbilities(const std::vector<int32_t>& unlocked, const std::vector<int32_t>& quickSlots) {
    if (AbilityRecordLink* abilities = AbilityRecordLink::Current()) abilities->LoadAbilities(unlocked, quickSlots);
}

// PlayerSkin's skin index.
int32_t CharacterManager::SkinIndex() const {
    const auto* skin = dynamic_cast<const SkinHolder*>(Skin.Get());
    return skin ? skin->GetID() : 0;
}

// The TraitHolder's trait IDs, in order.
std::vector<int32_t> CharacterManager::TraitIds() const {
    return _stats && _stats->PlayerTraits ? _stats->PlayerTraits->TraitIds() : std::vector<int32_t>{};
}

// The ContractHolder's contracts: ID and current score.
std::vector<std::array<int32_t, 2>> CharacterManager::Contracts() const {
    if (const auto* link = ContractRecordLink::Current()) return link->ContractRows();
    return {};
}

// AbilityManager: the abilities of the ability quick slots.
std::vector<std::optional<int32_t>> CharacterManager::AbilityQuickSlots() const {
    if (const AbilityRecordLink* abilities = AbilityRecordLink::Current()) return abilities->AbilityQuickSlots();
    return {};
}

// AbilityManager: the unlocked abilities' IDs.
std::vector<int32_t> CharacterManager::UnlockedAbilities() const {
    if (const AbilityRecordLink* abilities = AbilityRecordLink::Current()) return abilities->UnlockedAbilities();
    return {};
}

// PlayerSkin's current sprite (PlayerOnScene's skin component).
const engine::Sprite* PlayerImage::CurrentSkinSprite() const {
    return nullptr;
}
