#include "abilities/FireTrapAbility.h"

#include "abilities/FireTrap.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "player/PlayerOnScene.h"
#include "stats/Effect.h"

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
    engine::GameObject* placed = engine::Instantiate(_fireTrap, player->transform().position(), engine::Vec3{}, nullptr);
    if (!placed) return;
    engine::Destroy(placed, kLifeTime);
    const auto* component = placed->GetComponent<FireTrap>();
    const Effect* fire = component ? component->_fireEffect : nullptr;
    Announce("placed for " + std::to_string(static_cast<int>(kLifeTime)) + " s: targets on entry, effects [" +
            (fire ? fire->EffectName : std::string()) + " on entering enemies], push 0");
}
