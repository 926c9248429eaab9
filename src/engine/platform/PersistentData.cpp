/*
 * Picks, holds and creates the folder for saves and settings. Resolve only computes a path; the
 * caller stores the result with SetPath and creates the folder with Ensure. Path and SettingsFile
 * read the one process-wide value that SetPath writes.
 */
#include "engine/platform/PersistentData.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {
constexpr const char* kFolderName = "emberhollow";
// Allocated once and never freed, so the path can still be read while other statics are destroyed
// at exit.
fs::path& Current() {
    static auto* p = new fs::path();
    return *p;
}
// A variable that is set but empty counts as unset, so the next rule gets its turn.
bool Set(const char* v) {
    return v && *v;
}
}  // namespace

fs::path PersistentData::Resolve(const std::string& saveDir, const Environment& env) {
    if (!saveDir.empty()) return saveDir;
    if (const char* v = env("EMBERHOLLOW_DATA_DIR"); Set(v)) return v;
    // XDG: a relative XDG_DATA_HOME is invalid and ignored.
    if (const char* v = env("XDG_DATA_HOME"); Set(v) && v[0] == '/') return fs::path(v) / kFolderName;
    if (const char* v = env("HOME"); Set(v)) return fs::path(v) / ".local" / "share" / kFolderName;
    return {};
}

fs::path PersistentData::Resolve(const std::string& saveDir) {
    fs::path p = Resolve(saveDir, [](const char* name) { return std::getenv(name); });
    if (!p.empty()) return p;
    // No HOME: the account database still knows the home folder.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return fs::path(pw->pw_dir) / ".local" / "share" / kFolderName;
    return {};
}

const fs::path& PersistentData::Path() {
    return Current();
}
void PersistentData::SetPath(fs::path folder) {
    Current() = std::move(folder);
}

bool PersistentData::Ensure(const fs::path& folder, std::string* error) {
    if (folder.empty()) {
        if (error) *error = "no persistent data folder";
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The test is whether a folder is there afterwards, not whether this call made it, so an
    // existing folder passes too.
    if (!fs::is_directory(folder, ec)) {
        if (error) *error = "cannot create " + folder.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}

fs::path PersistentData::SettingsFile() {
    return Current().empty() ? fs::path() : Current() / "settings.json";
}

}  // namespace engine
