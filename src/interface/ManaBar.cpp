/*
 * Feeds VitalBar from PlayerStat: the mana change event, the current mana and the MaxMana stat
 * held under Intelligence.
 */
#include "interface/ManaBar.h"

#include "stats/PlayerStat.h"

REGISTER_COMPONENT(ManaBar);

engine::Event<float>& ManaBar::Heard(PlayerStat& player) const {
    return player.OnManaChanged;
}
float ManaBar::Current(const PlayerStat& player) const {
    return player.CurrentMana();
}
Stat& ManaBar::Maximum(PlayerStat& player) const {
    return player.Intelligence.MaxMana;
}
