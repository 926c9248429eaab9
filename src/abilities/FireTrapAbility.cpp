/*
 * Places the fire trap template at the adventurer and announces it. Damage and burning come from
 * the FireTrap component on the placed object, while this asset holds the template and the
 * lifetime.
 */
#include "abilities/FireTrapAbility.h"

#include "abilities/FireTrap.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"
#include "player/PlayerOnScene.h"

REGISTER_ASSET_KIND(FireTrapAbility);

void FireTrapAbility::Fields(engine::FieldVisitor& v) {
    ActiveAbility::Fields(v);
    v("_fireTrap", _fireTrap);
}

void FireTrapAbility::Validate(engine::AssetCheck& check) const {
    ActiveAbility::Validate(check);
    if (!_fireTrap) check.Fail(*this, "_fireTrap", "names no template");
}

void FireTrapAbility::Activate() {
    PlayerOnScene* player = Adventurer();
    if (!player) return;
    engine::GameObject* placed = PlaceAtAdventurer(*player, _fireTrap, kLifeTime, false);
    // Read only so the announcement can name the trap's effect; a failed placement or an object
    // without a FireTrap passes null.
    const FireTrap* component = placed ? placed->GetComponent<FireTrap>() : nullptr;
    AnnouncePlaced(kLifeTime, component ? component->_fireEffect : nullptr);
}
