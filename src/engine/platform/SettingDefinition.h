#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class SettingType { Bool, Int, Float, String };

/// A setting's value: bool, int, float or string, as its type says.
using SettingValue = std::variant<bool, int, float, std::string>;

/// One row of the settings table: what a setting is called, holds, starts as and may be.
struct SettingDefinition {
    std::string name;
    SettingType type = SettingType::String;
    /// The default on the platform this runs on: the row's "android" value on Android, else "default".
    SettingValue defaultValue = std::string();
    /// The row's "android" value, when it has one.
    std::optional<SettingValue> androidDefault;
    /// Inclusive bounds of an int or float setting.
    std::optional<double> min, max;
    /// The values a string setting may take (empty: any).
    std::vector<std::string> values;
    std::string description;

    /// "bool", "int", "float", "string".
    static const char* TypeName(SettingType type);
    static bool ParseType(std::string_view text, SettingType& out);

    /// Empty when `value` is of this setting's type and inside its range or values; else why not.
    std::string Check(const SettingValue& value) const;
    /// The value as the settings store keeps it: bools "True"/"False" (the game's own spelling), ints as
    /// integers, floats and strings as text.
    static std::string ToText(const SettingValue& value);
};

}  // namespace engine
