#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "items/Tier.h"

class Item;
namespace engine {
class Template;
}

/// Random loot: rare items, items by the adventurer's level (the catalogue's tier lists), and the
/// template of an item lying in the world. The first one made is `instance`.
class ItemsAsset : public engine::Component {
  public:
    EH_COMPONENT(ItemsAsset)

    static engine::Ref<ItemsAsset> instance;

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    /// An entry of rare_items drawn uniformly; null when there are none.
    Item* GenerateRareItem() const;
    /// An item drawn uniformly from the tier list `level` chooses (TierForLevel). Null, with a warning,
    /// when there is no catalogue or the list is empty.
    Item* GenerateItemBasedLevel(int level) const;
    /// 0-2 First, 3-5 Second, 6-8 Third, 9-11 Fourth, 12 and above and every negative level Fifth.
    static ::Tier TierForLevel(int level);

    std::vector<Item*> rare_items;
    /// The world item (ItemScene, ItemPickUp, sprite, trigger, body).
    const engine::Template* itemScene = nullptr;
};
