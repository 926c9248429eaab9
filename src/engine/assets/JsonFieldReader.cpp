/*
 * Fills bound fields from one JSON object by looking up each visited name, and separately reports
 * the first JSON key that matches no collected name. Both record faults in a DataContext.
 */
#include "engine/assets/JsonFieldReader.h"

#include <cstring>

#include "engine/assets/JsonDocument.h"

namespace engine {

void JsonFieldReader::Visit(const char* name, const FieldBinding& field) {
    if (_ctx.failed()) return;
    auto it = _object.find(name);
    // An absent key is no fault: the field keeps its current value.
    if (it == _object.end()) return;
    ++_matched;
    _ctx.EnterKey(name);
    // A read that already recorded a fault, such as a missing asset name, keeps its more exact
    // message; this one covers a bare false.
    if (!field.read(*it, field.value, _ctx) && !_ctx.failed())
        _ctx.Fail(std::string("expected a value of type ") + field.typeName + ", got " +
                  JsonDocument::Describe(*it));
    _ctx.LeaveKey();
}

void JsonFieldReader::NameCollector::Visit(const char* name, const FieldBinding& field) {
    fields.emplace_back(name, field.typeName);
}

void JsonFieldReader::ReportUnknown(const nlohmann::json& fields, const NameCollector& names,
                                    DataContext& ctx) {
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        bool known = false;
        for (auto& [n, t] : names.fields) known = known || it.key() == n;
        if (known) continue;
        std::string list;
        for (auto& [n, t] : names.fields) list += (list.empty() ? "" : ", ") + std::string(n);
        ctx.EnterKey(it.key());
        ctx.Fail("unknown field '" + it.key() + "'" +
                 (list.empty() ? " (none declared)" : " (fields: " + list + ")"));
        ctx.LeaveKey();
        return;
    }
}

}  // namespace engine
