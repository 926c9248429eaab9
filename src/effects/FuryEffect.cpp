#include "effects/FuryEffect.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(FuryEffect);

void FuryEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (_applied) return;
    CharacterStat* bearer = Bearer();
    PlayerStat* player = Player();
    if (!bearer || !player) return;
    bearer->physicalProtection.AddModifier(StatModifier(PROTECTION, StatModifierType::Flat, Source()));
    _lastHealthBeforeApply = player->currentHealth;
    _applied = true;
}

void FuryEffect::RemoveEffect() {
    // Only a fury that acted has a health to go back to; an early removal would otherwise set it to 0.
    if (_applied) {
        PlayerStat* player = Player();
        // A dead adventurer stays dead.
        if (player && !player->IsDeathStarted()) {
            player->SetHealth(_lastHealthBeforeApply);
        }
    }
    if (CharacterStat* bearer = Bearer()) bearer->physicalProtection.RemoveAllModifiersFromSource(Source());
    Effect::RemoveEffect();
}
