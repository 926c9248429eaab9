#pragma once
#include "engine/render/SpriteFrames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "items/SkinHolder.h"

/// The adventurer's look: after each frame's animation the body sprite is replaced by the chosen
/// look's frame of the same number (nothing when the look is shorter). Look 0 is the base look.
class PlayerSkin : public engine::Component, public SkinHolder {
  public:
    EH_COMPONENT(PlayerSkin)
    /// The base look's frames (look 0).
    engine::SpriteFrames baseLook;
    int skinID = 0;

    void Awake() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Ignored without sprites; index 0 goes back to the base sprites.
    void SetSkin(const engine::SpriteFrames* sprites, int index) override;
    int GetID() const override { return skinID; }
    /// The first frame of the current look, or of look 0.
    const engine::Sprite* GetCurrentSkin() const;
    bool HasLook() const { return _hasLook; }
    /// Applies the look to the body's current sprite now.
    void ApplyLook();

  private:
    engine::Ref<engine::SpriteRenderer> _playerRenderer;
    engine::SpriteFrames _currentSkin;
    bool _hasLook = false;
};
