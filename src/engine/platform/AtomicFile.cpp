/*
 * Replaces a file by filling a uniquely named temporary file in the same folder, flushing it,
 * closing it and renaming it over the target. The order matters: a rename before the flush could
 * leave the final name on data that a power cut loses. Failures before the rename takes effect
 * remove the temporary file and report the errno of the call that failed.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Reads errno, so callers put back the value of the failed call after any clean-up.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view data, std::string* error) {
    if (path.empty() || !path.has_filename()) {
        if (error) *error = "no file name to write";
        return false;
    }
    // The temporary file must share the target's folder, since rename cannot cross file systems. A
    // bare "save.dat" has no parent and uses ".".
    const std::filesystem::path dir =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string leaf = ".";
    leaf += path.filename().string();
    leaf += ".tmp-XXXXXX";
    const std::string pattern = (dir / leaf).string();
    // mkstemp overwrites the six X characters in place, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Fail(error, "cannot create a temporary file in " + dir.string());
    const std::string tmp(name.data());
    auto abandon = [&](const std::string& what) {
        // close and unlink may change errno, which Fail still needs.
        const int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return Fail(error, what);
    };
    ::fchmod(fd, 0644);
    // write may take fewer bytes than asked, so the loop goes on from `done`; a signal before any
    // byte was written just repeats the call.
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write " + path.string());
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return abandon("cannot flush " + path.string());
    // `abandon` is not used from here on, because it would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return Fail(error, "cannot close " + path.string());
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return Fail(error, "cannot replace " + path.string());
    }
    // The rename itself reaches the disk with the folder's entry.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    // The target is already replaced at this point, so a folder that cannot be opened does not
    // turn the result into a failure.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine
