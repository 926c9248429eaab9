/*
 * Keeps the program's run state in plain variables and checks web addresses before they are
 * opened. Quit only records a request and a status, so the running code has to poll quitRequested
 * and then read exitCode. The data path, language and URL calls pass on to other platform classes,
 * and OpenURL does so only once IsWebAddress has accepted the text.
 */
#include "engine/platform/Application.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/UrlOpener.h"

namespace engine {
namespace {
bool g_quit = false;
int g_exitCode = 0;
bool g_headless = true;
bool g_offline = false;
}  // namespace

int Application::targetFrameRate = -1;
int Application::vSyncCount = 0;
bool Application::fullscreen = false;
int Application::displayRefreshRate = 0;

// Zero or a negative target counts as unset: -1 on a 144 Hz display gives 144, and 60 if the
// refresh rate is unknown.
int Application::EffectiveFrameRate() {
    if (targetFrameRate > 0) return targetFrameRate;
    return displayRefreshRate > 0 ? displayRefreshRate : 60;
}
int Application::windowWidth = Application::kDefaultWidth;
int Application::windowHeight = Application::kDefaultHeight;
bool Application::hasWindow = false;

void Application::Quit(int exitCode) {
    // The first fault decides the status: a later plain quit does not hide it.
    if (g_quit && g_exitCode != 0) return;
    // Quit(0) then Quit(3) ends with 3, while Quit(3) then Quit(1) keeps 3.
    g_quit = true;
    g_exitCode = exitCode;
}
bool Application::quitRequested() {
    return g_quit;
}
int Application::exitCode() {
    return g_exitCode;
}
void Application::ResetQuit() {
    g_quit = false;
    g_exitCode = 0;
}

bool Application::isHeadless() {
    return g_headless;
}
void Application::SetHeadless(bool headless) {
    g_headless = headless;
}
bool Application::isOffline() {
    return g_offline;
}
void Application::SetOffline(bool offline) {
    g_offline = offline;
}

std::string Application::persistentDataPath() {
    return PersistentData::Path().string();
}
const std::string& Application::systemLanguage() {
    return SystemLanguage::Get();
}

bool Application::IsWebAddress(std::string_view url) {
    auto startsWith = [&](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != scheme[i]) return false;
        }
        return true;
    };
    size_t host = 0;
    if (startsWith("https://")) {
        host = 8;
    } else if (startsWith("http://")) {
        host = 7;
    } else {
        return false;
    }
    if (host >= url.size() || url[host] == '/') return false;
    for (char c : url) {
        // Without the cast, UTF-8 bytes would be negative where char is signed and be refused as
        // control characters.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        // Shown escaped: the address may carry control characters meant for the log.
        std::string shown;
        // The cut is made before escaping, so 200 bytes can grow to 800 characters.
        for (char c : url.substr(0, 200)) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
                shown += hex;
            } else {
                shown += c;
            }
        }
        Log::Warning("OpenURL refused: not an http or https address: " + shown);
        return false;
    }
    return UrlOpener::Current().Open(url);
}

}  // namespace engine
