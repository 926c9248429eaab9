#include "engine/testing/FileSizeLimit.h"

#include <csignal>

namespace engine {

FileSizeLimit::FileSizeLimit(size_t bytes) {
    _oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
    getrlimit(RLIMIT_FSIZE, &_old);
    rlimit limit = _old;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &_old);
    std::signal(SIGXFSZ, _oldHandler);
}

}  // namespace engine
