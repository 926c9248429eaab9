#include "dungeon/Chill.h"

#include "stats/PlayerStat.h"
#include "stats/StatModifier.h"

REGISTER_COMPONENT(Chill);

// No source: nothing takes the rest back. The bar is told so it redraws against the new maximum.
void Chill::Serve(PlayerStat& player) {
    player.Agility.MaxStamina.AddModifier(StatModifier(0.5f, StatModifierType::PercentAdd));
    player.OnStaminaChanged(player.CurrentStamina());
}
