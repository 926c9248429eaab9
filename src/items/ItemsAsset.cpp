/*
 * Draws random loot from two sources: its own list of rare items and the catalogue's tier lists.
 * For a level, TierForLevel picks the tier, ItemsDatabase supplies that tier's list and one entry
 * is drawn from it. The registered instance also supplies the template ItemScene spawns from.
 */
#include "items/ItemsAsset.h"

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "items/Item.h"
#include "items/ItemsDatabase.h"

REGISTER_COMPONENT(ItemsAsset);

engine::Ref<ItemsAsset> ItemsAsset::instance;

void ItemsAsset::Awake() {
    if (!instance) instance = this;
}

void ItemsAsset::OnDestroy() {
    // Only the registered object clears the reference; a second one going away leaves it in place.
    if (instance == this) instance.Reset();
}

void ItemsAsset::Fields(engine::FieldVisitor& v) {
    v("rare_items", rare_items);
    v("itemScene", itemScene);
}

Item* ItemsAsset::GenerateRareItem() const {
    if (rare_items.empty()) return nullptr;
    // The upper bound is exclusive, so three entries give index 0, 1 or 2.
    return rare_items[engine::Random::Range(0, static_cast<int>(rare_items.size()))];
}

::Tier ItemsAsset::TierForLevel(int level) {
    // Taking out both ends first leaves 0 to 11 for the tests below: level 5 fails the first and
    // gives Second, level 9 falls through to Fourth.
    if (level < 0 || level >= 12) return Tier::Fifth;
    if (level <= 2) return Tier::First;
    if (level <= 5) return Tier::Second;
    if (level <= 8) return Tier::Third;
    return Tier::Fourth;
}

Item* ItemsAsset::GenerateItemBasedLevel(int level) const {
    const ItemsDatabase* catalogue = ItemsDatabase::Instance.Get();
    if (!catalogue) {
        engine::Log::Warning("No item catalogue to draw loot from");
        return nullptr;
    }
    const ::Tier tier = TierForLevel(level);
    const std::vector<Item*>& list = catalogue->TierList(tier);
    if (list.empty()) {
        engine::Log::Warning("No items of tier " + std::to_string(static_cast<int>(tier)) +
                             " to draw for level " + std::to_string(level));
        return nullptr;
    }
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}
