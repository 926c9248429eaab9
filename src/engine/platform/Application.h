#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Process-wide facts and requests the game may make of the platform.
class Application {
  public:
    /// Frames per second the App paces to when drawing (-1 or 0: the backend's default, 60 without vsync).
    /// Read every frame, so a change takes effect at the next one.
    static int targetFrameRate;
    /// 0 off, 1 every vertical blank. The window backend reads it every frame and switches at once.
    static int vSyncCount;
    /// Desktop fullscreen instead of a window. The window backend reads it every frame and switches at once.
    static bool fullscreen;
    /// The display's refresh rate in Hz, once a window backend knows it (0: unknown).
    static int displayRefreshRate;
    /// The rate frames are paced to: targetFrameRate when positive, else the display's refresh, else 60.
    static int EffectiveFrameRate();
    /// Size in pixels of the window and of screenshots (--size; 1280 × 720 by default). The window
    /// backend reads it when it opens the window.
    static int windowWidth;
    static int windowHeight;
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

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

    /// Opens a web address in the user's browser through the current UrlOpener. Only http and https
    /// addresses with a host and no spaces or control characters; anything else is refused with a
    /// warning (false). The address reaches the opener as one argument, never through a shell. Headless
    /// runs record and log it instead of starting a browser.
    static bool OpenURL(const std::string& url);
    /// True for an address OpenURL accepts.
    static bool IsWebAddress(std::string_view url);
};

}  // namespace engine
