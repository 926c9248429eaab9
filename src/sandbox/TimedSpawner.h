#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

namespace engine {
class Transform;
}  // namespace engine

namespace sandbox {

/// Every `interval` seconds of game time makes a copy of `spawn` at `spawnPoint` (or at itself), up to
/// `count` copies (0: no limit).
class TimedSpawner : public engine::Component {
  public:
    EH_COMPONENT(TimedSpawner)
    const engine::Template* spawn = nullptr;
    engine::Ref<engine::Transform> spawnPoint;
    float interval = 1.0f;
    int count = 0;

    int spawned() const { return _spawned; }

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void SpawnOne();
    int _spawned = 0;
};

}  // namespace sandbox
