#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class EnemyAI;

/// One place beside the adventurer that an enemy may hold.
class EnemyFollowPosition : public engine::Component {
  public:
    EH_COMPONENT(EnemyFollowPosition)
    void Fields(engine::FieldVisitor& v) override;

    bool isAvailable = true;
    engine::Ref<EnemyAI> curentEnemy;
};
