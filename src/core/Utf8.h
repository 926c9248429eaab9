#pragma once
#include <string>
#include <string_view>

/// UTF-8 checks for texts that cross the save boundary.
class Utf8 {
  public:
    /// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValid(std::string_view text);
    /// The text with each ill-formed sequence replaced by U+FFFD.
    static std::string Sanitized(std::string_view text);
};
