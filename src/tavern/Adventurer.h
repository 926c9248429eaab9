#pragma once
#include "tavern/Citizen.h"

namespace engine {
class Animator;
}

/// An idle adventurer drinking in the tavern; a chilling one sits and plays "Chill".
class Adventurer : public Citizen {
  public:
    EH_COMPONENT(Adventurer)

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::Animator> animator;
    bool _isChilling = false;
};
