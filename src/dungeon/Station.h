#pragma once
#include <string>

#include "core/IInteractable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class PlayerStat;

/// A one-use station of the dungeon (fountain, resting spot, magical stone): used through the
/// interaction button, it does its good to the adventurer, plays its sound, shows its spent look and
/// removes itself, so it serves once. Without an adventurer it does nothing and stays.
class Station : public engine::Component, public IInteractable {
  public:
    /// The spent look; none keeps the sprite as it is.
    const engine::Sprite* empty = nullptr;
    /// The object's own sprite when unset; its animator stops when the station is spent.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
    void Interact() override;

  protected:
    /// The station's good, on the adventurer.
    virtual void Serve(PlayerStat& player) = 0;
    /// The named sound of the sound table.
    virtual const char* SoundName() const = 0;

  private:
    bool _used = false;
};
