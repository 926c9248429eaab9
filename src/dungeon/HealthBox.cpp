#include "dungeon/HealthBox.h"

#include "stats/PlayerStat.h"

REGISTER_COMPONENT(HealthBox);

// SetHealth raises OnHealthChanged, so the health bar shows the drink at once.
void HealthBox::Serve(PlayerStat& player) {
    player.SetHealth(player.Strength.MaxHealth.Value());
}
