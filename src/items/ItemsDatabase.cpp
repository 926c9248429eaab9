/*
 * Serves as the lookup for items, contracts, abilities, treasures and skins. Awake makes the first
 * catalogue the shared Instance and calls BuildTierLists, which goes through allItems once to fill
 * both the ID index and the loot lists. GetItemByID then answers from the index, while contracts
 * and abilities are searched in order. The index is a snapshot, so a change to allItems stays
 * unseen until BuildTierLists runs again.
 */
#include "items/ItemsDatabase.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteFrames.h"
#include "items/AvatarSkin.h"
#include "items/CatalogueEntry.h"
#include "items/Contract.h"
#include "items/Item.h"

REGISTER_COMPONENT(ItemsDatabase);

engine::Ref<ItemsDatabase> ItemsDatabase::Instance;

void ItemsDatabase::Awake() {
    if (Instance) return;  // the first catalogue stays in force
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    BuildTierLists();
}

void ItemsDatabase::OnDestroy() {
    // A later catalogue that never took force must not clear the reference to the one in use.
    if (Instance == this) Instance.Reset();
}

void ItemsDatabase::Fields(engine::FieldVisitor& v) {
    v("allItems", allItems);
    v("tierOne", tierOne);
    v("tierTwo", tierTwo);
    v("tierThree", tierThree);
    v("tierFour", tierFour);
    v("tierFive", tierFive);
    v("treasures", treasures);
    v("contracts", contracts);
    v("abilities", abilities);
    v("skins", skins);
}

void ItemsDatabase::BuildTierLists() {
    // The lists are also visited by Fields, so entries loaded from data are dropped here and
    // allItems alone decides their content.
    for (auto* list : {&tierOne, &tierTwo, &tierThree, &tierFour, &tierFive}) list->clear();
    // Gives every dense ID a null slot, so GetItemByID can index the table directly and an unused
    // ID reads as null.
    _dense.assign(kDenseIDs, nullptr);
    _sparse.clear();
    for (Item* item : allItems) {
        if (!item) continue;
        if (item->ID >= 0 && item->ID < kDenseIDs) {
            // With two items of ID 7 the first keeps the slot, the same answer the linear search
            // in GetItemByID gives. The later one still joins its tier list below.
            if (!_dense[item->ID]) _dense[item->ID] = item;
        } else {
            // emplace leaves an existing key alone, so the first entry wins here too.
            _sparse.emplace(item->ID, item);
        }
        // An item of tier Null joins no loot list but can still be found by its ID.
        switch (item->tier) {
            case Tier::First:
                tierOne.push_back(item);
                break;
            case Tier::Second:
                tierTwo.push_back(item);
                break;
            case Tier::Third:
                tierThree.push_back(item);
                break;
            case Tier::Fourth:
                tierFour.push_back(item);
                break;
            case Tier::Fifth:
                tierFive.push_back(item);
                break;
            case Tier::Null:
                break;
        }
    }
    _indexed = true;
}

Item* ItemsDatabase::GetItemByID(int id) const {
    // Before BuildTierLists has run the table has no elements, so indexing it would read out of
    // bounds; the search below serves until then.
    if (_indexed) {
        if (id >= 0 && id < kDenseIDs) return _dense[id];
        auto it = _sparse.find(id);
        return it == _sparse.end() ? nullptr : it->second;
    }
    for (Item* item : allItems)
        if (item && item->ID == id) return item;
    return nullptr;
}

Contract* ItemsDatabase::GetContractByID(int id) const {
    for (Contract* contract : contracts)
        if (contract && contract->ID == id) return contract;
    return nullptr;
}

engine::DataAsset* ItemsDatabase::GetAbilityByID(int id) const {
    for (engine::DataAsset* ability : abilities) {
        // The list holds plain DataAsset pointers, so the ID is reached through a cast. A null
        // entry or one that is no CatalogueEntry gives null and is passed over.
        auto* entry = dynamic_cast<const CatalogueEntry*>(ability);
        if (entry && entry->CatalogueID() == id) return ability;
    }
    return nullptr;
}

Item* ItemsDatabase::GetRandomTreasure() const {
    if (treasures.empty()) return nullptr;
    // Over every entry: a jar may drop the last treasure too.
    return treasures[engine::Random::Range(0, static_cast<int>(treasures.size()))];
}

const engine::SpriteFrames* ItemsDatabase::GetSkinAnimation(int index) const {
    // The bounds are tested before the element is read, and an empty entry within range also gives
    // null.
    if (index < 0 || index >= GetSkinLength() || !skins[index]) return nullptr;
    return &skins[index]->skin;
}

const std::vector<Item*>& ItemsDatabase::TierList(::Tier tier) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<Item*> kNone;
    switch (tier) {
        case Tier::First:
            return tierOne;
        case Tier::Second:
            return tierTwo;
        case Tier::Third:
            return tierThree;
        case Tier::Fourth:
            return tierFour;
        case Tier::Fifth:
            return tierFive;
        case Tier::Null:
            break;
    }
    return kNone;
}
