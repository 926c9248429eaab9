#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/SystemLanguage.h"

extern char** environ;

namespace engine {
namespace {
bool g_quit = false;
int g_exitCode = 0;
bool g_headless = true;
bool g_offline = false;
}  // namespace

int Application::targetFrameRate = -1;
int Application::vSyncCount = 0;
bool Application::hasWindow = false;

void Application::Quit(int exitCode) {
    // The first fault decides the status: a later plain quit does not hide it.
    if (g_quit && g_exitCode != 0) return;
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

bool Application::OpenURL(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    bool clean = web;
    for (char c : url) clean = clean && static_cast<unsigned char>(c) > 0x20 && c != 0x7f;
    if (!clean) {
        Log::Warning("OpenURL refused: not a web address: " + url);
        return false;
    }
    if (g_headless) {
        Log::Info("OpenURL (headless): " + url);
        return true;
    }
    // An http(s) address cannot pass for an option of the opener, and no shell ever sees it.
    std::string opener = "xdg-open";
    char* argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("OpenURL: cannot start xdg-open");
        return false;
    }
    // The opener forks the browser and exits; reap it so no zombie is left.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine
