/*
 * Converts a setting-name field from and to JSON. Reading looks a non-empty name up in
 * SettingsTable::Main(), so that table must be loaded first; writing checks nothing.
 */
#include "engine/platform/SettingName.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldContext.h"
#include "engine/platform/SettingsTable.h"

namespace engine {

bool FieldIO<SettingName>::Read(const nlohmann::json& j, SettingName& v, FieldContext& ctx) {
    if (j.is_null()) {
        v = SettingName{};
        return true;
    }
    if (!j.is_string()) return ctx.Fail("expected the name of a setting or null"), false;
    const std::string name = j.get<std::string>();
    // On failure `v` keeps its old value, as it is assigned only after this test.
    if (!name.empty() && !SettingsTable::Main().Find(name))
        return ctx.Fail("unknown setting '" + name + "' (not in settings.json)"), false;
    v.name = name;
    return true;
}

void FieldIO<SettingName>::Write(const SettingName& v, nlohmann::json& j, FieldContext&) {
    if (v.name.empty()) {
        j = nullptr;
    } else {
        j = v.name;
    }
}

}  // namespace engine
