#pragma once

/// A character's own sounds as its statistics play them. audio/ (CharacterAudio) implements it on a
/// component of the character's object; the statistics find it there when first active.
class CharacterAudioLink {
  public:
    virtual ~CharacterAudioLink() = default;
    /// DamageSound(): the character was hit.
    virtual void PlayDamageSound() = 0;
};
