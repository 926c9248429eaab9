/*
 * Spawns xdg-open through the PATH and leaves a detached thread to wait for it, so true means the
 * process started, not that the address was shown.
 */
#include "engine/platform/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

bool SystemUrlOpener::Open(const std::string& url) {
    std::string opener = "xdg-open";
    std::string arg = url;
    // The argument array needs mutable char pointers, hence the local copies.
    char* argv[] = {opener.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("OpenURL: cannot start xdg-open");
        return false;
    }
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so EINTR retries.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
