#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "items/Tier.h"

class AvatarSkin;
class Contract;
class Item;
namespace engine {
class DataAsset;
struct SpriteFrames;
}  // namespace engine

/// The one catalogue: turns the IDs the player record stores back into items, contracts and abilities,
/// sorts the items into the five loot lists, and holds the jars' treasures and the avatar skins. Lives on
/// an object kept across scene loads; the first catalogue made stays in force.
class ItemsDatabase : public engine::Component {
  public:
    EH_COMPONENT(ItemsDatabase)

    static engine::Ref<ItemsDatabase> Instance;

    /// Set-up: when no catalogue is in force, this one becomes Instance, survives scene loads and
    /// builds its tier lists from allItems. A later catalogue does nothing.
    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The first present entry of allItems with that ID; null for none.
    Item* GetItemByID(int id) const;
    /// The same over contracts and abilities.
    Contract* GetContractByID(int id) const;
    engine::DataAsset* GetAbilityByID(int id) const;
    /// A treasure drawn uniformly over the whole list; null when there are none.
    Item* GetRandomTreasure() const;
    /// The frames of skins[index]; null when index is out of range.
    const engine::SpriteFrames* GetSkinAnimation(int index) const;
    int GetSkinLength() const { return static_cast<int>(skins.size()); }
    /// The list of a tier (Null: an empty list).
    const std::vector<Item*>& TierList(::Tier tier) const;

    /// Empties the five lists and fills them from allItems, and indexes the IDs (first entry wins).
    /// Set-up does this; call it again after changing allItems in code.
    void BuildTierLists();

    std::vector<Item*> allItems;
    std::vector<Item*> tierOne, tierTwo, tierThree, tierFour, tierFive;
    std::vector<Item*> treasures;
    std::vector<Contract*> contracts;
    /// Abilities are of a kind above the items: each implements CatalogueEntry.
    std::vector<engine::DataAsset*> abilities;
    std::vector<AvatarSkin*> skins;

  private:
    // IDs 0..kDenseIDs-1 index a table straight away; others (never in our data) go through a map.
    static constexpr int kDenseIDs = 4096;
    std::vector<Item*> _dense;
    std::unordered_map<int, Item*> _sparse;
    bool _indexed = false;
};
