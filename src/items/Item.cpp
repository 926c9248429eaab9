/*
 * Loads, checks and names the catalogue's items. Fields ties the data to the members, and Validate
 * runs the shared checks with a lowest ID of 100. Shown texts come from the localization system,
 * with itemName supplying the key for both name and description.
 */
#include "items/Item.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/render/SpriteField.h"
#include "text/LocalizationSystem.h"

REGISTER_ASSET_KIND(Item);

namespace {
// Items and contracts share one ID space (the player record stores both by ID).
const uint64_t kUniqueIDs =
    engine::AssetDatabase::RequireUnique<Item, int>("ID", [](const Item& item) { return item.ID; });
}  // namespace

void Item::Fields(engine::FieldVisitor& v) {
    v("ID", ID);
    v("tier", tier);
    v("price", price);
    v("itemName", itemName);
    v("description", description);
    v("sprite", sprite);
    v("stackMaxSize", stackMaxSize);
}

void Item::Validate(engine::AssetCheck& check) const {
    ValidateItem(check, 100);
}

// Other kinds can pass their own lowest ID. With a minID of 100, an ID of 42 fails with the hint
// about where item IDs start; a smaller minID omits the hint.
void Item::ValidateItem(engine::AssetCheck& check, int minID) const {
    (void)kUniqueIDs;
    if (ID < minID)
        check.Fail(*this, "ID",
                   std::to_string(ID) + " is below " + std::to_string(minID) +
                       (minID >= 100 ? ": item IDs start at 100" : ""));
    if (price < 0) check.Fail(*this, "price", std::to_string(price) + " is negative");
    if (stackMaxSize < 1) check.Fail(*this, "stackMaxSize", std::to_string(stackMaxSize) + " is below 1");
    if (itemName.empty()) check.Fail(*this, "itemName", "is empty: the name is the key of the shown text");
}

std::string Item::NameKey() const {
    return LocalizationSystem::MakeKey(itemName);
}

std::string Item::ItemName() const {
    return LocalizationSystem::GetLocalisedValue(NameKey());
}

std::string Item::Description() const {
    // The name "Fire Sword" looks up "Fire_Sword_desc", so renaming an item changes both of its
    // keys.
    return LocalizationSystem::GetLocalisedValue(NameKey() + "_desc");
}
