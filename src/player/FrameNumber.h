#pragma once
#include <optional>
#include <string_view>

/// The frame index at the end of an animation sprite's name ("walk_7" → 7, "idle_105" → 105): one,
/// two or three digits after the last "_" within the last four characters. None when the name is too
/// short or the characters are not digits.
class FrameNumber {
  public:
    static std::optional<int> Read(std::string_view spriteName);
};
