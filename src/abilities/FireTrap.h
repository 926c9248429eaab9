#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class Effect;

/// The placed fire trap: an enemy that enters takes the adventurer's Intelligence as magic damage and, if
/// it lives, a copy of _fireEffect at that intensity, which burns on after it leaves.
class FireTrap : public engine::Component {
  public:
    EH_COMPONENT(FireTrap)

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;

    const Effect* _fireEffect = nullptr;
};
