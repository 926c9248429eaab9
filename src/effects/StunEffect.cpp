#include "effects/StunEffect.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/CharacterStat.h"

REGISTER_ASSET_KIND(StunEffect);

void StunEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (CharacterStat* bearer = Bearer()) {
        bearer->AllowControll = false;
        _applied = true;
    }
}

void StunEffect::RemoveEffect() {
    // Control this stun never took is not its to give back.
    if (_applied) {
        if (CharacterStat* bearer = Bearer()) bearer->AllowControll = true;
    }
    Effect::RemoveEffect();
}
