/*
 * Converts audio groups to their data names and back through one table indexed by the enum's
 * value.
 */
#include "engine/audio/AudioGroup.h"

#include <array>

namespace engine {
namespace {
// The order must follow AudioGroup's values: index 2 is Music.
constexpr std::array<std::string_view, 4> kNames = {"Effects", "Interface", "Music", "Ambience"};
}

std::string_view AudioGroupName(AudioGroup group) {
    return kNames[static_cast<size_t>(group)];
}

bool AudioGroupFromName(std::string_view name, AudioGroup& out) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            out = static_cast<AudioGroup>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
