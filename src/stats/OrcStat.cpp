#include "stats/OrcStat.h"

void OrcStat::SetLevel(int newLevel) {
    ApplyScaling(newLevel, LevelScaling::Orc(newLevel, HealthBonus, DamageBonus));
}
