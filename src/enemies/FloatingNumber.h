#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

/// Pops up a damage number above the enemy for every hit its statistics report.
class FloatingNumber : public engine::Component {
  public:
    EH_COMPONENT(FloatingNumber)
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
    /// One number: the damage truncated towards zero; critical hits larger and red.
    engine::GameObject* ReceiveDamage(float damage, bool isCrit);

    const engine::Template* textPb = nullptr;
};
