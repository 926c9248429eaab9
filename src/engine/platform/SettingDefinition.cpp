/*
 * Describes what one setting may hold, checks values against that and turns them into text. Check
 * tests the type first, then finiteness, range and allowed strings, and returns the first fault as
 * a message. TypeName is the one source of the type names, so ParseType accepts exactly what it
 * prints.
 */
#include "engine/platform/SettingDefinition.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Gives the shortest text that reads back as the same double: 0.5 becomes "0.5", not "0.500000".
std::string Number(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

}  // namespace

const char* SettingDefinition::TypeName(SettingType type) {
    switch (type) {
        case SettingType::Bool:
            return "bool";
        case SettingType::Int:
            return "int";
        case SettingType::Float:
            return "float";
        case SettingType::String:
            return "string";
    }
    return "?";
}

// The match is case-sensitive, and `out` keeps its old value when nothing matches.
bool SettingDefinition::ParseType(std::string_view text, SettingType& out) {
    for (SettingType t : {SettingType::Bool, SettingType::Int, SettingType::Float, SettingType::String}) {
        if (text == TypeName(t)) {
            out = t;
            return true;
        }
    }
    return false;
}

std::string SettingDefinition::Check(const SettingValue& value) const {
    // The variant must hold exactly the declared type. An int is refused for a float setting, so
    // callers convert it first.
    const bool typeOk = (type == SettingType::Bool && std::holds_alternative<bool>(value)) ||
                        (type == SettingType::Int && std::holds_alternative<int>(value)) ||
                        (type == SettingType::Float && std::holds_alternative<float>(value)) ||
                        (type == SettingType::String && std::holds_alternative<std::string>(value));
    if (!typeOk) return std::string("not a ") + TypeName(type);
    // NaN compares false with both bounds and would slip through the range test below.
    if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) return "not a finite number";
    double number = 0;
    if (const int* i = std::get_if<int>(&value)) number = *i;
    if (const float* f = std::get_if<float>(&value)) number = *f;
    // Either bound may be missing: with only a minimum of 0, the value -1 gives "-1 is outside the
    // range 0 to inf".
    if ((min && number < *min) || (max && number > *max)) {
        return ToText(value) + " is outside the range " + (min ? Number(*min) : "-inf") + " to " +
               (max ? Number(*max) : "inf");
    }
    if (const std::string* s = std::get_if<std::string>(&value);
        s && !values.empty() && std::find(values.begin(), values.end(), *s) == values.end()) {
        std::string list;
        for (const std::string& v : values) list += (list.empty() ? "'" : ", '") + v + "'";
        return "'" + *s + "' is not one of " + list;
    }
    return {};
}

std::string SettingDefinition::ToText(const SettingValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buf[32];
        // Formatted as a float, not widened to double, so 0.1f stays "0.1" and not
        // "0.10000000149011612".
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        return ec == std::errc() ? std::string(buf, end) : std::to_string(*f);
    }
    return std::get<std::string>(value);
}

}  // namespace engine
