#pragma once
#include <cstddef>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

/// The last lines the log wrote, kept in fixed storage so a crash handler can copy them out without
/// allocating or locking.
class LogRing {
  public:
    static constexpr size_t kLines = 24;
    static constexpr size_t kLineBytes = 200;

    static void Add(LogLevel level, std::string_view message);
    /// Copies the kept lines, oldest first, one per row, into `out`; returns the bytes written.
    /// Only plain memory reads: safe inside a signal handler.
    static size_t CopyTo(char* out, size_t capacity);
    static void Clear();
};

}  // namespace engine
