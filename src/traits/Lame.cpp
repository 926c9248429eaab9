/*
 * Slows the adventurer when the trait is applied, by handing the negated amount to the movement
 * component on the owner's game object.
 */
#include "traits/Lame.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "player/PlayerMovement.h"
#include "stats/PlayerStat.h"
#include "traits/TraitHolder.h"

REGISTER_ASSET_KIND(Lame);

void Lame::Fields(engine::FieldVisitor& v) {
    Trait::Fields(v);
    v("amount", amount);
}

void Lame::ApplyTrait(TraitHolder& holder) {
    PlayerStat* stats = holder.Owner();
    // Without an owner or a movement component nothing happens.
    if (PlayerMovement* movement = stats ? stats->gameObject().GetComponent<PlayerMovement>() : nullptr)
        movement->ModifyBaseSpeed(-amount);
}
