#pragma once

namespace engine {
struct SpriteFrames;
}

/// The adventurer's look as the items see it (the record stores its index): player/ (PlayerSkin)
/// implements it and hands itself to the character manager.
class SkinHolder {
  public:
    virtual ~SkinHolder() = default;
    virtual int GetID() const = 0;
    /// The look's frames and its index (the skin ID).
    virtual void SetSkin(const engine::SpriteFrames* sprites, int index) = 0;
};
