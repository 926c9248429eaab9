/*
 * Ties a bar to the player's health by supplying its change event, its current value and its
 * maximum stat.
 */
#include "interface/HealthBar.h"

#include "stats/PlayerStat.h"

REGISTER_COMPONENT(HealthBar);

engine::Event<float>& HealthBar::Heard(PlayerStat& player) const {
    return player.OnHealthChanged;
}
float HealthBar::Current(const PlayerStat& player) const {
    return player.CurrentHealth();
}
Stat& HealthBar::Maximum(PlayerStat& player) const {
    return player.Strength.MaxHealth;
}
