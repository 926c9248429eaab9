#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The one UTF-8 decoder: typed text, drawn text and saved records all go through it. Positions counted in
/// code points are what carets and limits use; each ill-formed byte counts as one.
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
    /// Well-formed UTF-8 throughout (the rules of Decode).
    static bool IsValid(std::string_view s);
    /// The text with each ill-formed byte replaced by U+FFFD.
    static std::string Sanitized(std::string_view s);
    /// The code points of the text, each ill-formed byte as U+FFFD.
    static std::vector<char32_t> DecodeAll(std::string_view s);
};

}  // namespace engine
