#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetField.h"

namespace engine {

/// A sound file (WAV or Ogg Vorbis) known by name. Only the header is read here; the mixer backend
/// decodes the samples the first time the clip plays. Clips live as long as AudioClips holds them.
class AudioClip {
  public:
    std::string name;
    std::filesystem::path path;
    float length = 0.0f;  ///< seconds
    int frequency = 0;    ///< samples per second
    int channels = 0;

    /// Reads the file's header. Null, with `error` set, when the file is missing, unreadable or neither
    /// a PCM WAV nor an Ogg Vorbis stream.
    static std::unique_ptr<AudioClip> Load(const std::filesystem::path& path, std::string name,
                                           std::string& error);
};

/// Clip fields in data (`const AudioClip*`) are clip names, served by AudioClips.
template <>
struct AssetKind<AudioClip> {
    static constexpr const char* name = "clip";
};

}  // namespace engine
