#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

/// Timed input played headless (`--input-script FILE`), for tests and scripted scenario runs.
///
/// One command a line: `<seconds> <command> [arguments]`. Seconds count from the start of play in unscaled
/// time and never go back; blank lines and text after '#' are ignored. Pointer positions are screen
/// pixels with the origin at the bottom left; `pointer` is 0 for the mouse (the default) or n >= 1 for a
/// touch.
///   press ACTION / release ACTION      hold an action (any bound control aside) / let it go
///   tap ACTION                         pressed and released within one frame
///   value ACTION X Y                   hold a value action at (X, Y); "0 0" lets go
///   key KEY down|up                    a keyboard key by name ("Space", "A", "LeftArrow")
///   down X Y [pointer]                 pointer press
///   move X Y [pointer]                 pointer movement
///   up X Y [pointer]                   pointer release
///   drag X1 Y1 X2 Y2 [seconds] [pointer]   press at the first point, move in steps, release at the
///                                      second after `seconds` (default 0.25, more than 0)
///   text "TEXT"                        typed text, UTF-8; \" and \\ inside the quotes
///   gamepad connect|disconnect         plug a gamepad in or out
///   button NAME down|up                a gamepad button ("A", "Start", "DPadUp")
///   axis NAME VALUE                    a gamepad axis: LeftX, LeftY, RightX, RightY, LeftTrigger or
///                                      RightTrigger
///   focus lost                         the window loses the focus: everything held is let go, and
///                                      Input::focusChanged is raised (the game pauses)
///   quit                               ends the run (status 0)
/// A line that does not parse stops the load with "FILE:LINE: what is wrong".
class InputScript {
  public:
    struct Step {
        enum class Kind {
            Press,
            Release,
            Tap,
            Value,
            Key,
            PointerDown,
            PointerMove,
            PointerUp,
            Text,
            Gamepad,
            Button,
            Axis,
            FocusLost,
            Quit
        };
        double time = 0.0;
        int line = 0;
        Kind kind = Kind::Press;
        std::string name;   ///< action, key, button or axis name; the text for Text
        Vec2 point;         ///< pointer position, or the value for Value
        float amount = 0;   ///< axis value
        bool down = false;  ///< Key, Button: down; Gamepad: connect
        int pointer = 0;
    };

    /// The script in `text`; none with "FILE:LINE: message" in `error` (FILE is `file` as given).
    static std::optional<InputScript> Parse(std::string_view text, std::string_view file, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

    /// Steps in playing order (drags already expanded into their moves).
    const std::vector<Step>& steps() const { return _steps; }
    /// Time of the last step.
    double length() const { return _steps.empty() ? 0.0 : _steps.back().time; }

    /// Starts playing `script` now (replacing any other); its steps are fed as their time comes, before
    /// each input frame.
    static void Play(InputScript script);
    static void StopPlaying();
    /// A script is playing and has steps left.
    static bool playing();
    /// Feeds the steps that are due. Called by InputSystem before Input::BeginFrame.
    static void FeedDue();

  private:
    std::vector<Step> _steps;
};

}  // namespace engine
