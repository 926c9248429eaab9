#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/FieldContext.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

/// Writes declared fields into a JSON object (cloning, the save tool, debugging).
class JsonFieldWriter : public FieldVisitor {
  public:
    JsonFieldWriter(nlohmann::json& out, FieldContext& ctx) : _out(out), _ctx(ctx) {
        if (!_out.is_object()) _out = nlohmann::json::object();
    }

    /// The fields of anything with `Fields(FieldVisitor&)` as a JSON object.
    template <typename T>
    static nlohmann::json Write(T& source, FieldContext& ctx) {
        nlohmann::json out = nlohmann::json::object();
        JsonFieldWriter writer(out, ctx);
        source.Fields(writer);
        return out;
    }

    void Visit(const char* name, const FieldBinding& field) override {
        field.write(field.value, _out[name], _ctx);
    }

  private:
    nlohmann::json& _out;
    FieldContext& _ctx;
};

}  // namespace engine
