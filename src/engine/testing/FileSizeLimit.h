#pragma once
#include <sys/resource.h>

#include <cstddef>

namespace engine {

/// While it lives, writes past `bytes` into any file of this process fail, as on a full disk (root
/// included, unlike a folder without write permission). Keep its scope short: the test's own output may
/// go to a file under the same limit.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit _old{};
    void (*_oldHandler)(int) = nullptr;
};

}  // namespace engine
