/*
 * Reads the number at the end of a sprite name by looking for an underscore second, then third
 * from the end, and otherwise trying the last three characters.
 */
#include "player/FrameNumber.h"

#include <charconv>

std::optional<int> FrameNumber::Read(std::string_view name) {
    const size_t length = name.size();
    std::string_view digits;
    if (length >= 2 && name[length - 2] == '_')
        digits = name.substr(length - 1);
    else if (length >= 3 && name[length - 3] == '_')
        digits = name.substr(length - 2);
    else if (length >= 3)
        digits = name.substr(length - 3);
    else
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole piece must parse: "walk" leaves "alk" and gives none, and "x_-5" parses as −5 but
    // is refused.
    if (error != std::errc{} || end != digits.data() + digits.size() || value < 0) return std::nullopt;
    return value;
}
