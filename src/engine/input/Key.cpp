/*
 * Maps Key values to names and back through one table in which a name's position is its key's
 * numeric value.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {
namespace {
// The order must follow the Key enumerators. Fewer names than Key::Count would still compile and
// leave empty entries at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "Unknown",     "A",           "B",
    "C",           "D",           "E",
    "F",           "G",           "H",
    "I",           "J",           "K",
    "L",           "M",           "N",
    "O",           "P",           "Q",
    "R",           "S",           "T",
    "U",           "V",           "W",
    "X",           "Y",           "Z",
    "Alpha0",      "Alpha1",      "Alpha2",
    "Alpha3",      "Alpha4",      "Alpha5",
    "Alpha6",      "Alpha7",      "Alpha8",
    "Alpha9",      "Space",       "Return",
    "KeypadEnter", "Escape",      "Backspace",
    "Tab",         "Delete",      "Insert",
    "LeftArrow",   "RightArrow",  "UpArrow",
    "DownArrow",   "Home",        "End",
    "PageUp",      "PageDown",    "LeftShift",
    "RightShift",  "LeftControl", "RightControl",
    "LeftAlt",     "RightAlt",    "F1",
    "F2",          "F3",          "F4",
    "F5",          "F6",          "F7",
    "F8",          "F9",          "F10",
    "F11",         "F12"};
}  // namespace

std::string_view KeyName(Key key) {
    // A negative value wraps to a huge index, so it too gets "Unknown".
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : kNames[0];
}

Key KeyFromName(std::string_view name) {
    // Starts at 1 because "Unknown" ends in the same result as a failed search. The match is
    // exact, so "space" does not find Space.
    for (size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Key>(i);
    }
    return Key::Unknown;
}

}  // namespace engine
