#pragma once
#include <string>

namespace engine {

/// Process-wide facts and requests the game may make of the platform.
class Application {
  public:
    /// Frames per second the App paces to when drawing (-1: the backend's default, 60 without vsync).
    static int targetFrameRate;
    /// 0 off, 1 every vertical blank (read by the window backend).
    static int vSyncCount;

    /// Asks the App to stop after the current frame with this exit status.
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();
    /// Clears a quit request (tests, a new run).
    static void ResetQuit();

    /// No window, no sound (set by the App).
    static bool isHeadless();
    static void SetHeadless(bool headless);
    /// Signed out of online services for this run (--offline; set by the App).
    static bool isOffline();
    static void SetOffline(bool offline);
    /// A window backend is present and drawing (set by the window module).
    static bool hasWindow;

    /// The persistent data folder as text.
    static std::string persistentDataPath();
    /// The language code in use ("en", "ru").
    static const std::string& systemLanguage();

    /// Opens a web address in the user's browser. Only http(s) addresses; the address is handed over as
    /// one argument (no shell). False when refused or nothing could be started; headless only logs it.
    static bool OpenURL(const std::string& url);
};

}  // namespace engine
