#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

/// Where content sits in a rectangle: text in its box (drawn in the world or on a canvas), children in a
/// layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
/// 0 top, 0.5 middle, 1 bottom.
constexpr float VerticalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine

template <>
struct engine::EnumNames<engine::TextAnchor> {
    using A = engine::TextAnchor;
    static constexpr std::pair<A, std::string_view> values[] = {
        {A::UpperLeft, "UpperLeft"},   {A::UpperCenter, "UpperCenter"},   {A::UpperRight, "UpperRight"},
        {A::MiddleLeft, "MiddleLeft"}, {A::MiddleCenter, "MiddleCenter"}, {A::MiddleRight, "MiddleRight"},
        {A::LowerLeft, "LowerLeft"},   {A::LowerCenter, "LowerCenter"},   {A::LowerRight, "LowerRight"}};
};
