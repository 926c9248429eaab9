#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

/// The sound clips of the game by name: every .wav and .ogg under the sounds folder, named by its path
/// relative to that folder without the extension ("UIclick", "steps/grass_1"). Files are found on first
/// use; a clip's header is read the first time it is asked for. Clips stay until Clear.
class AudioClips {
  public:
    /// The sounds folder (default: assets/sounds of the source tree). Forgets clips found so far.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();
    /// The clip, or null (an error is logged once for a file that cannot be read).
    static const AudioClip* Find(std::string_view name);
    /// Adds a clip made in code (tests, generated sounds); it takes the name from one found before
    /// (which stays valid until Clear).
    static const AudioClip* Add(std::unique_ptr<AudioClip> clip);
    /// Names of every clip file found, sorted.
    static std::vector<std::string> Names();
    /// Forgets every clip: no source or backend may still hold one.
    static void Clear();
};

}  // namespace engine
