#include "dungeon/MagicalCtone.h"

#include "stats/PlayerStat.h"
#include "stats/StatModifier.h"

REGISTER_COMPONENT(MagicalCtone);

// No source: nothing takes it back. The bar is told so it redraws against the new maximum.
void MagicalCtone::Serve(PlayerStat& player) {
    player.Intelligence.MaxMana.AddModifier(StatModifier(0.5f, StatModifierType::PercentAdd));
    player.OnManaChanged(player.CurrentMana());
}
