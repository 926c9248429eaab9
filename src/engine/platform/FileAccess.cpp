/*
 * Reads whole files under a size limit, and tests for and deletes files, through POSIX calls. Read
 * rejects by the reported size first, then counts the bytes that really arrive, so a file that
 * grows meanwhile cannot pass the limit. Outcomes come back as a status or bool, with errno text
 * added for system failures.
 */
#include "engine/platform/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

std::string Describe(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

// `out` holds data only on Ok and is empty otherwise. `error` is set only for Failed; Missing and
// TooLarge leave it as it was.
FileAccess::ReadStatus FileAccess::Read(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out,
                                        std::string& error) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = Describe("cannot open", path);
        return ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "cannot read " + path + ": not a regular file";
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    // The size is only a hint: the file may change while it is read, so the bound is checked on the bytes.
    out.resize(static_cast<size_t>(st.st_size) + 1);
    // The spare byte lets an unchanged file end without growing the buffer: 10 bytes go into 11,
    // and the next read returns 0. If the file grows with maxBytes 16, the buffer goes from 11 to
    // min(22, 17) = 17; filling all 17 proves the file is too large.
    size_t done = 0;
    for (;;) {
        if (done == out.size()) {
            if (done > maxBytes) break;
            out.resize(std::min(out.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The message is built before close, which could change errno.
            error = Describe("cannot read", path);
            ::close(fd);
            out.clear();
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    if (done > maxBytes) {
        out.clear();
        return ReadStatus::TooLarge;
    }
    out.resize(done);
    return ReadStatus::Ok;
}

// True for folders too, and false whenever stat fails, whatever the reason.
bool FileAccess::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool FileAccess::Remove(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    error = Describe("cannot delete", path);
    return false;
}

}  // namespace engine
