#pragma once
#include <string_view>

#include "engine/audio/MusicTrack.h"

namespace engine {

class World;

/// The process's named music tracks ("ambience", "combat", ...), each created on first use with its group,
/// all advanced each frame in unscaled time by a system on the current world.
class MusicPlayer {
  public:
    /// The track named `name`, created with `group` when new (an existing track keeps its group).
    static MusicTrack& Track(std::string_view name, AudioGroup group = AudioGroup::Music);
    /// Advances every track's fade. Called once a frame.
    static void Update(float unscaledDt);
    /// Stops and forgets every track.
    static void Clear();
};

}  // namespace engine
