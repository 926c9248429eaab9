#pragma once
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

/// Lets the player be seen behind a tall object: its sprite fades while the player stands in the
/// trigger area.
class Transparent : public engine::Component {
  public:
    EH_COMPONENT(Transparent)
    static constexpr float kSeeThrough = 0.25f;

    engine::SpriteRenderer* sprite = nullptr;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
