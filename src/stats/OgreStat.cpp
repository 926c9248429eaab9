#include "stats/OgreStat.h"

void OgreStat::SetLevel(int newLevel) {
    ApplyScaling(newLevel, LevelScaling::Ogre(newLevel, HealthBonus, DamageBonus));
}
