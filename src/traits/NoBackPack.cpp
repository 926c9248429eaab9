/*
 * Sets the capacity of the shared inventory when the trait is applied. The bag comes from the
 * character manager, not from the holder; without one nothing changes.
 */
#include "traits/NoBackPack.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "items/CharacterManager.h"
#include "items/Inventory.h"
#include "stats/PlayerStat.h"
#include "traits/TraitHolder.h"

REGISTER_ASSET_KIND(NoBackPack);

void NoBackPack::Fields(engine::FieldVisitor& v) {
    Trait::Fields(v);
    v("capacity", capacity);
}

void NoBackPack::ApplyTrait(TraitHolder&) {
    if (::Inventory* bag = CharacterManager::Instance ? CharacterManager::Instance->Inventory() : nullptr)
        bag->ChangeInventoryCapasity(capacity);
}
