/*
 * Sets an ogre's level by handing the LevelScaling::Ogre result for it to ApplyScaling.
 */
#include "stats/OgreStat.h"

REGISTER_COMPONENT(OgreStat);

void OgreStat::SetLevel(int newLevel) {
    ApplyScaling(newLevel, LevelScaling::Ogre(newLevel, HealthBonus, DamageBonus));
}
