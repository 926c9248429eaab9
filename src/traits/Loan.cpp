/*
 * Adds gold to the shared inventory when the trait is applied, unless the holder is restoring a
 * stored adventurer.
 */
#include "traits/Loan.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "items/CharacterManager.h"
#include "items/Inventory.h"
#include "stats/PlayerStat.h"
#include "traits/TraitHolder.h"

REGISTER_ASSET_KIND(Loan);

void Loan::Fields(engine::FieldVisitor& v) {
    Trait::Fields(v);
    v("gold", gold);
}

void Loan::ApplyTrait(TraitHolder& holder) {
    // A resumed adventurer's stored gold already holds the loan.
    if (holder.IsRestoring()) return;
    ::Inventory* bag = CharacterManager::Instance ? CharacterManager::Instance->Inventory() : nullptr;
    // With no character manager or inventory the loan is simply not paid out.
    if (!bag) return;
    bag->Gold += gold;
    // Called after the sum has changed, so that it works from the new amount.
    bag->UpdateGold();
}
