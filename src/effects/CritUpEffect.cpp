/*
 * Puts two modifiers on the adventurer's statistics once and takes them off by their shared
 * Source() at removal.
 */
#include "effects/CritUpEffect.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(CritUpEffect);

void CritUpEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (_applied) return;
    PlayerStat* player = Player();
    if (!player) return;
    // The base value is read once, at application: agility 20 gives (20 + 10) / 100 = 0.3 for
    // chance and 5 * 20 / 100 = 1.0 for damage.
    const float agility = player->Agility.GetBaseValue();
    player->Agility.CritChance.AddModifier(
        StatModifier((agility + 10.0f) / 100.0f, StatModifierType::PercentAdd, Source()));
    player->Strength.CritDamage.AddModifier(
        StatModifier(5.0f * agility / 100.0f, StatModifierType::PercentAdd, Source()));
    // Set only after both modifiers are on, so a tick that finds no player leaves the next one
    // free to try again.
    _applied = true;
}

void CritUpEffect::RemoveEffect() {
    if (PlayerStat* player = Player()) {
        player->Agility.CritChance.RemoveAllModifiersFromSource(Source());
        player->Strength.CritDamage.RemoveAllModifiersFromSource(Source());
    }
    Effect::RemoveEffect();
}
