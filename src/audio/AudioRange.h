#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class AudioSource;
}

/// An area's ambient loop (the object's AudioSource), heard while the adventurer stands in its trigger.
/// Colliders tagged "Player" are counted, so the loop stops only when the last of them leaves.
class AudioRange : public engine::Component {
  public:
    EH_COMPONENT(AudioRange)

    engine::Ref<engine::AudioSource> source;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    int inside() const { return _inside; }

  private:
    int _inside = 0;
};
