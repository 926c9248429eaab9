#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/FieldIO.h"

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

/// Clip fields in data: the clip's name, looked up with ctx.FindAsset("clip", name); null as JSON null.
template <>
struct FieldIO<const AudioClip*> {
    static const char* TypeName() { return "clip"; }
    static bool Read(const nlohmann::json& j, const AudioClip*& v, FieldContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return true;
        }
        if (!j.is_string()) return ctx.Fail("expected a clip name or null"), false;
        const auto* clip = static_cast<const AudioClip*>(ctx.FindAsset("clip", j.get<std::string>()));
        if (!clip) return ctx.Fail("no sound clip '" + j.get<std::string>() + "'"), false;
        v = clip;
        return true;
    }
    static void Write(const AudioClip* const& v, nlohmann::json& j, FieldContext& ctx) {
        if (!v) {
            j = nullptr;
            return;
        }
        std::string name = ctx.AssetName("clip", v);
        j = name.empty() ? v->name : name;
    }
};

}  // namespace engine
