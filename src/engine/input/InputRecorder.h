#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/Pointer.h"

namespace engine {

/// Writes what is fed to the input (scripted actions, values, pointers, text) as an InputScript, each
/// step stamped with the unscaled time of the frame it was fed in, so playing the file feeds every step
/// in the same frame again.
class InputRecorder {
  public:
    /// Starts recording (forgetting what was recorded before); times count from now.
    static void Start();
    static void Stop();
    static bool recording();

    // Called by the feeding operations of Input and InputActions.
    static void Held(std::string_view action, bool held);
    static void Tap(std::string_view action);
    static void Value(std::string_view action, Vec2 value);
    static void Pointer(int pointerId, PointerPhase phase, Vec2 position);
    static void Text(std::string_view utf8);

    /// The recorded script's text.
    static std::string ScriptText();
    /// Writes the script to `file` (atomically); false with the reason in `error`.
    static bool Write(const std::filesystem::path& file, std::string& error);

  private:
    static void Add(std::string command);
};

}  // namespace engine
