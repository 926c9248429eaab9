#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Off = 5 };

/// Developer log: plain lines to standard error. Tests capture lines with LogCapture.
class Log {
  public:
    static void Trace(std::string_view message) { Write(LogLevel::Trace, message); }
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Lines below this level are dropped (default Info).
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();
    static bool Enabled(LogLevel level);
    /// Parses "trace", "debug", "info", "warning", "error", "off"; false when unknown.
    static bool ParseLevel(std::string_view text, LogLevel& out);
    static const char* LevelName(LogLevel level);
};

/// While alive, every logged line (at any level) is also recorded here; nested captures all record.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    /// True when some line contains the fragment.
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

  private:
    friend class Log;
    std::vector<Line> _lines;
    bool _echo;
};

}  // namespace engine
