/*
 * Sends each message to up to three places: the registered captures, the crash ring and standard
 * error. Write holds one mutex throughout, and captures take the same mutex to join or leave the
 * list, so the list cannot change while Write walks it. The level threshold governs standard error
 * but not captures.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "engine/core/LogRing.h"

namespace engine {
namespace {
LogLevel g_level = LogLevel::Info;
std::vector<LogCapture*> g_captures;
std::mutex g_mutex;
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(g_mutex);
    bool echo = level >= g_level;
    for (LogCapture* c : g_captures) {
        c->_lines.push_back({level, std::string(message)});
        // One capture built without echo is enough to silence standard error, even if others
        // nested with it want echo.
        echo = echo && c->_echo;
    }
    // Captures have already recorded the line by now; a message at Off goes no further.
    if (level == LogLevel::Off) return;
    // A crash report ends with what the log said last, shown or not.
    if (level >= LogLevel::Info || level >= g_level) LogRing::Add(level, message);
    if (!echo) return;
    // The precision argument bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetLevel(LogLevel level) {
    g_level = level;
}
LogLevel Log::GetLevel() {
    return g_level;
}
bool Log::Enabled(LogLevel level) {
    // Captures record every level, so while one exists even a Trace message below the threshold
    // counts as enabled.
    return level >= g_level || !g_captures.empty();
}

// Matching is exact and case-sensitive; out keeps its old value when nothing matches.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    static const std::pair<const char*, LogLevel> names[] = {
        {"trace", LogLevel::Trace},     {"debug", LogLevel::Debug}, {"info", LogLevel::Info},
        {"warning", LogLevel::Warning}, {"error", LogLevel::Error}, {"off", LogLevel::Off}};
    for (auto& [name, level] : names) {
        if (text == name) {
            out = level;
            return true;
        }
    }
    return false;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return "trace";
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            return "off";
    }
    return "?";
}

LogCapture::LogCapture(bool echo) : _echo(echo) {
    std::lock_guard lock(g_mutex);
    g_captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(g_mutex);
    g_captures.erase(std::remove(g_captures.begin(), g_captures.end(), this), g_captures.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    // Counts matching lines, not occurrences: a line holding the fragment twice adds one.
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const Line& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
