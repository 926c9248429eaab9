#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

class PlayerStat;

/// The dodge: the body flashes ("Evade" 1 for 0.24 s) and a grey "evade" label rises above the
/// adventurer.
class EvadeVisual : public engine::Component {
  public:
    EH_COMPONENT(EvadeVisual)
    static constexpr float kFlashTime = 0.24f;
    engine::Ref<PlayerStat> playerStat;
    const engine::Template* textPb = nullptr;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
    void OnEvade();
    float EvadeValue() const;

  private:
    engine::Coroutine Flash();
    engine::Ref<engine::SpriteRenderer> _renderer;
};
