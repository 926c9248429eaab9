#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine {

/// What a sound is, for its volume slider and the voice pool: music and ambience follow the music volume
/// and are never stolen; effects and interface sounds follow the effects volume.
enum class AudioGroup { Effects = 0, Interface = 1, Music = 2, Ambience = 3 };

template <>
struct EnumNames<AudioGroup> {
    static constexpr std::pair<AudioGroup, std::string_view> values[] = {{AudioGroup::Effects, "Effects"},
                                                                         {AudioGroup::Interface, "Interface"},
                                                                         {AudioGroup::Music, "Music"},
                                                                         {AudioGroup::Ambience, "Ambience"}};
};

/// "Effects", "Interface", "Music", "Ambience" (as written in data).
std::string_view AudioGroupName(AudioGroup group);
bool AudioGroupFromName(std::string_view name, AudioGroup& out);
/// Music and ambience: kept whatever else wants a channel.
inline bool IsBackground(AudioGroup group) {
    return group == AudioGroup::Music || group == AudioGroup::Ambience;
}

}  // namespace engine
