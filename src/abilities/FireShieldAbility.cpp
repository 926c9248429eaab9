#include "abilities/FireShieldAbility.h"

#include "abilities/FireShield.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "player/PlayerOnScene.h"
#include "stats/Effect.h"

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
    engine::GameObject* placed = engine::Instantiate(_fireShield, player->transform().position(), engine::Vec3{}, &player->transform());
    if (!placed) return;
    engine::Destroy(placed, kLifeTime);
    const auto* component = placed->GetComponent<FireShield>();
    const Effect* fire = component ? component->_fireEffect : nullptr;
    Announce("placed for " + std::to_string(static_cast<int>(kLifeTime)) + " s: targets on entry, effects [" +
            (fire ? fire->EffectName : std::string()) + " on entering enemies], push 0");
}
