#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/FieldVisitor.h"

namespace engine {

class FieldContext;

/// A field naming a row of the settings table (an audio group's volume, a panel's slider): a name the
/// table lacks is a load error at the field's path, so a misspelt setting never reads as a silent default.
struct SettingName {
    std::string name;  ///< empty for none
    bool empty() const { return name.empty(); }
};

/// Read as the setting's name (null or "" for none), checked against SettingsTable::Main().
template <>
struct FieldIO<SettingName> {
    static const char* TypeName() { return "setting"; }
    static bool Read(const nlohmann::json& j, SettingName& v, FieldContext& ctx);
    static void Write(const SettingName& v, nlohmann::json& j, FieldContext& ctx);
};

}  // namespace engine
