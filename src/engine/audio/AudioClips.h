#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

/// The sound clips of the game by name: the .wav and .ogg files under "sounds" in the content folders
/// (a mod folder wins), named by their path there without the extension ("UIclick", "steps/grass_1").
/// A clip's header is read the first time it is asked for; clips stay until Clear. Data files name clips
/// in "clip" fields.
class AudioClips {
  public:
    /// Reads clips from this folder alone instead of the content folders (empty: back to those).
    /// Forgets the clips found so far.
    static void SetRoot(const std::filesystem::path& root);
    /// The clip, or null (an error is logged once for a file that cannot be read).
    static const AudioClip* Find(std::string_view name);
    /// As Find, with the reason when there is no clip.
    static const AudioClip* Find(std::string_view name, std::string* why);
    /// Adds a clip made in code (tests, generated sounds); it takes the name from one found before
    /// (which stays valid until Clear).
    static const AudioClip* Add(std::unique_ptr<AudioClip> clip);
    /// Names of every clip file, sorted.
    static std::vector<std::string> Names();
    /// Forgets every clip: no source or backend may still hold one.
    static void Clear();
};

}  // namespace engine
