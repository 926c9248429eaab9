// Where the inventory, the equipment and the portrait meet the parts of the game above the items: the
// adventurer's scene object, its skin, traits and contracts, and the ability manager. Each function is the
// one place its call goes; where the other side is not built yet it finds nothing and does nothing.
#include "core/PlayerData.h"
#include "items/CharacterManager.h"
#include "items/ContractRecordLink.h"
#include "items/PlayerImage.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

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

// TraitHolder.AddTrait(TraitsDatabase.GetTraitByID(id)) for traitsData[0..2], in order.
void CharacterManager::LoadTraits(const std::vector<int32_t>&) {}

// PlayerSkin.SetSkin(ItemsDatabase::Instance->GetSkinAnimation(id)) on Skin.
void CharacterManager::LoadSkin(int32_t) {}

// AbilityManager: CreateAbilityList(), AddSavedAbility for each known ID, AddQuickSlotAbility(ability,
// index) for each known ID of the ability quick slots.
void CharacterManager::LoadAbilities(const std::vector<int32_t>&, const std::vector<int32_t>&) {}

// PlayerSkin's skin index.
int32_t CharacterManager::SkinIndex() const {
    return 0;
}

// The TraitHolder's trait IDs, in order.
std::vector<int32_t> CharacterManager::TraitIds() const {
    return {};
}

// The ContractHolder's contracts: ID and current score.
std::vector<std::array<int32_t, 2>> CharacterManager::Contracts() const {
    if (const auto* link = ContractRecordLink::Current()) return link->ContractRows();
    return {};
}

// AbilityManager: the abilities of the ability quick slots.
std::vector<std::optional<int32_t>> CharacterManager::AbilityQuickSlots() const {
    return {};
}

// AbilityManager: the unlocked abilities' IDs.
std::vector<int32_t> CharacterManager::UnlockedAbilities() const {
    return {};
}

// PlayerSkin's current sprite (PlayerOnScene's skin component).
const engine::Sprite* PlayerImage::CurrentSkinSprite() const {
    return nullptr;
}
