#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// UTF-8 helpers for typed text. Positions counted in code points are what carets and limits use.
struct Utf8 {
    /// Decodes the code point at `pos` and advances past it. False (pos unchanged) for an invalid,
    /// overlong or truncated sequence, a surrogate or a value past U+10FFFF.
    static bool Decode(std::string_view s, size_t& pos, char32_t& out);
    static void Append(std::string& s, char32_t cp);
    /// Code points of a valid string (invalid bytes count one each).
    static size_t Length(std::string_view s);
    /// Byte offset of code point `index` (the size for an index at or past the end).
    static size_t Offset(std::string_view s, size_t index);
    /// Keeps the valid, printable code points: drops invalid sequences and C0/C1 control characters.
    static std::string SanitizeTyped(std::string_view s);
};

}  // namespace engine
