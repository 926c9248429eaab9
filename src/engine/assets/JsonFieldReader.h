#pragma once
#include <nlohmann/json.hpp>

#include "engine/assets/DataContext.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

/// Reads declared fields from a JSON object. Every key must name a declared field and hold a value of
/// its type; fields the JSON leaves out keep their values. The first fault goes to the context with the
/// field's JSON path.
class JsonFieldReader : public FieldVisitor {
  public:
    JsonFieldReader(const nlohmann::json& object, DataContext& ctx) : _object(object), _ctx(ctx) {}

    /// Reads `fields` (an object, or null for none) into anything with `Fields(FieldVisitor&)`.
    /// False when the context holds a fault afterwards.
    template <typename T>
    static bool Read(T& target, const nlohmann::json& fields, DataContext& ctx) {
        if (ctx.failed()) return false;
        if (fields.is_null()) return true;
        if (!fields.is_object()) return ctx.Fail("expected an object of fields"), false;
        JsonFieldReader reader(fields, ctx);
        target.Fields(reader);
        if (ctx.failed()) return false;
        if (reader._matched != fields.size()) {
            NameCollector names;
            target.Fields(names);
            ReportUnknown(fields, names, ctx);
        }
        return !ctx.failed();
    }

    void Visit(const char* name, const FieldBinding& field) override;

  private:
    class NameCollector : public FieldVisitor {
      public:
        void Visit(const char* name, const FieldBinding& field) override;
        std::vector<std::pair<const char*, const char*>> fields;  // name, type
    };
    static void ReportUnknown(const nlohmann::json& fields, const NameCollector& names, DataContext& ctx);

    const nlohmann::json& _object;
    DataContext& _ctx;
    size_t _matched = 0;
};

}  // namespace engine
