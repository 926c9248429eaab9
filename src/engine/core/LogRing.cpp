/*
 * Keeps recent log lines in a static ring of fixed-size rows. Add claims a row through an
 * ever-growing counter, and CopyTo uses that counter to find the oldest row and flatten the rows
 * into the caller's buffer.
 */
#include "engine/core/LogRing.h"

#include <atomic>
#include <cstring>

namespace engine {
namespace {

struct Row {
    char text[LogRing::kLineBytes];
    size_t size;
};
Row g_rows[LogRing::kLines];
std::atomic<size_t> g_next{0};

// Cuts the copy to the space left and returns the new end, so calls can be chained; a full buffer
// leaves the position unchanged.
size_t Put(char* out, size_t at, size_t capacity, const char* text, size_t n) {
    if (at >= capacity) return at;
    if (n > capacity - at) n = capacity - at;
    std::memcpy(out + at, text, n);
    return at + n;
}

}  // namespace

void LogRing::Add(LogLevel level, std::string_view message) {
    const size_t slot = g_next.fetch_add(1, std::memory_order_relaxed) % kLines;
    Row& row = g_rows[slot];
    const char* name = Log::LevelName(level);
    size_t n = 0;
    row.text[n++] = '[';
    // Stopping two bytes short reserves space for the bracket and blank that follow.
    for (const char* c = name; *c && n < kLineBytes - 2; ++c) row.text[n++] = *c;
    row.text[n++] = ']';
    if (n < kLineBytes) row.text[n++] = ' ';
    const size_t room = kLineBytes - n;
    // Longer messages are cut: "[info] " uses 7 of 200 bytes, leaving 193.
    const size_t take = message.size() < room ? message.size() : room;
    std::memcpy(row.text + n, message.data(), take);
    row.size = n + take;
}

size_t LogRing::CopyTo(char* out, size_t capacity) {
    const size_t next = g_next.load(std::memory_order_relaxed);
    const size_t count = next < kLines ? next : kLines;
    size_t at = 0;
    // After 30 lines this runs from 6 to 29, reading slots 6 to 23, then 0 to 5.
    for (size_t i = next - count; i < next; ++i) {
        const Row& row = g_rows[i % kLines];
        size_t size = row.size < kLineBytes ? row.size : kLineBytes;
        // A message's own line breaks would split the row in the report.
        for (size_t k = 0; k < size && at < capacity; ++k) {
            const char c = row.text[k];
            at = Put(out, at, capacity, c == '\n' ? " " : &c, 1);
        }
        at = Put(out, at, capacity, "\n", 1);
    }
    return at;
}

void LogRing::Clear() {
    // Rows keep their bytes, but a zero counter makes CopyTo read none.
    g_next.store(0, std::memory_order_relaxed);
}

}  // namespace engine
