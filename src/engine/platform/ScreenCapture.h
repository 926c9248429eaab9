#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// Screenshots of what is alive now, for --screenshot and for tests. The render module plugs in the
/// function that draws the world offscreen and writes the PNG (the platform layer knows no renderer).
class ScreenCapture {
  public:
    /// Draws the current state at width × height and writes a PNG to `path`; false with `error` set.
    using Capture =
        std::function<bool(const std::filesystem::path& path, int width, int height, std::string* error)>;

    /// Installs the capture function (null removes it); returns the previous one.
    static Capture SetCapture(Capture capture);
    static bool Available();
    /// Takes a screenshot now. A size of 0 is the window size (Application::windowWidth/Height). False
    /// with `error` set when no capture function is installed or the capture failed.
    static bool Take(const std::filesystem::path& path, int width = 0, int height = 0,
                     std::string* error = nullptr);
};

}  // namespace engine
