#pragma once
#include <string>

#include "engine/audio/AudioGroup.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// One entry of the game's sound table: a name the game plays it by, its clip and how loud and high it
/// sounds. `source` is the channel the manager creates for it at start-up.
class Sound {
  public:
    std::string name;
    const engine::AudioClip* clip = nullptr;
    float volume = 1.0f;
    float pitch = 1.0f;
    engine::AudioGroup group = engine::AudioGroup::Interface;
    engine::AudioSource* source = nullptr;
};
