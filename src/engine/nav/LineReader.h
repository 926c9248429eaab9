#pragma once
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Walks text line by line, counting lines from 1 and dropping a trailing '\r'. Used by the map readers.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : _text(text) {}

    /// Next line into `line`; false at the end of the text.
    bool Next(std::string_view& line) {
        if (_pos >= _text.size()) return false;
        size_t end = _text.find('\n', _pos);
        if (end == std::string_view::npos) end = _text.size();
        line = _text.substr(_pos, end - _pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        _pos = end + 1;
        ++_line;
        return true;
    }
    int LineNumber() const { return _line; }

    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    }
    /// Whole-field integer parse.
    static bool ToInt(std::string_view s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && !s.empty();
    }
    /// Whole-field finite number parse.
    static bool ToDouble(std::string_view s, double& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && !s.empty() && std::isfinite(out);
    }
    /// Reads a whole file; false with "<path>: cannot read the file" in `error` when it cannot.
    static bool ReadFile(const std::string& path, std::string& out, std::string& error) {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            error = path + ": is a folder, not a file";
            return false;
        }
        std::ifstream in(path, std::ios::binary);
        std::ostringstream ss;
        if (in) ss << in.rdbuf();
        if (!in || in.bad()) {
            error = path + ": cannot read the file";
            return false;
        }
        out = ss.str();
        return true;
    }
    /// Sets `error` to "<name>:<line>: <what>" (line 1 for an empty file) and returns false.
    static bool Fail(std::string& error, const std::string& name, int line, const std::string& what) {
        error = name + ":" + std::to_string(line < 1 ? 1 : line) + ": " + what;
        return false;
    }

  private:
    std::string_view _text;
    size_t _pos = 0;
    int _line = 0;
};

}  // namespace engine
