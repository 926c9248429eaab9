#pragma once
#include <string_view>
#include <utility>

namespace engine {

/// Names of an enum's values for data files. Declare next to the enum:
/// `template <> struct engine::EnumNames<Kind> { static constexpr std::pair<Kind, std::string_view> values[]
/// = {...}; };`
template <typename E>
struct EnumNames;

}  // namespace engine
