/*
 * Sets an orc's level by handing the LevelScaling::Orc result for it to ApplyScaling.
 */
#include "stats/OrcStat.h"

REGISTER_COMPONENT(OrcStat);

void OrcStat::SetLevel(int newLevel) {
    ApplyScaling(newLevel, LevelScaling::Orc(newLevel, HealthBonus, DamageBonus));
}
