#include "stats/RatStat.h"

void RatStat::SetLevel(int newLevel) {
    ApplyScaling(newLevel, LevelScaling::Rat(newLevel, HealthBonus, DamageBonus));
}
