/*
 * Current stamina and its change event come from PlayerStat itself, while the maximum is the
 * MaxStamina stat under Agility.
 */
#include "interface/StaminaBar.h"

#include "stats/PlayerStat.h"

REGISTER_COMPONENT(StaminaBar);

engine::Event<float>& StaminaBar::Heard(PlayerStat& player) const {
    return player.OnStaminaChanged;
}
float StaminaBar::Current(const PlayerStat& player) const {
    return player.CurrentStamina();
}
Stat& StaminaBar::Maximum(PlayerStat& player) const {
    return player.Agility.MaxStamina;
}
