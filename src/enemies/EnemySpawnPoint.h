#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Template;
}

/// Puts one enemy where it stands when first active (the arena pens). The enemy template is checked as
/// it is read: one that lacks a part its behaviour uses stops the scene's load, naming the template's
/// file and path.
class EnemySpawnPoint : public engine::Component {
  public:
    EH_COMPONENT(EnemySpawnPoint)
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    const engine::Template* enemy = nullptr;
};
