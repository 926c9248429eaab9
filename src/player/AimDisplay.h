#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

/// The aim arrow below the adventurer's attack: shown while the aiming joystick is held. Its object is
/// turned to the aim; the arrow sprite sits ahead of it.
class AimDisplay : public engine::Component {
  public:
    EH_COMPONENT(AimDisplay)
    engine::Ref<engine::SpriteRenderer> icon;

    void Awake() override;
    void TurnOnIcon();
    void TurnOFFIcon();
    bool GetIconState() const;
    void Fields(engine::FieldVisitor& v) override;
};
