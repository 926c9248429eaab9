/*
 * Places the fire shield template at the adventurer and announces it. The burning itself is the
 * work of the FireShield component on the placed object; this asset only supplies the template and
 * the lifetime.
 */
#include "abilities/FireShieldAbility.h"

#include "abilities/FireShield.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"
#include "player/PlayerOnScene.h"

REGISTER_ASSET_KIND(FireShieldAbility);

void FireShieldAbility::Fields(engine::FieldVisitor& v) {
    ActiveAbility::Fields(v);
    v("_fireShield", _fireShield);
}

void FireShieldAbility::Validate(engine::AssetCheck& check) const {
    ActiveAbility::Validate(check);
    if (!_fireShield) check.Fail(*this, "_fireShield", "names no template");
}

void FireShieldAbility::Activate() {
    PlayerOnScene* player = Adventurer();
    if (!player) return;
    engine::GameObject* placed = PlaceAtAdventurer(*player, _fireShield, kLifeTime, true);
    // The component is looked up just for the announcement, which gets a null effect if nothing
    // was placed or the object carries no FireShield.
    const FireShield* component = placed ? placed->GetComponent<FireShield>() : nullptr;
    AnnouncePlaced(kLifeTime, component ? component->_fireEffect : nullptr);
}
