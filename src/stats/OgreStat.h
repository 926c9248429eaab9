#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "stats/EnemyStat.h"

/// Ogre statistics: only the level scaling differs.
class OgreStat : public EnemyStat {
  public:
    EH_COMPONENT(OgreStat)

    void SetLevel(int level) override;
};
