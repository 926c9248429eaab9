#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
}

namespace engine::ui {

/// A call a control makes when it acts (a button's click), written in data: a method registered by
/// name (AnimationEvents::Register) on the components of an object of the same template (the control's
/// own object when "target" is left out), with optional arguments:
/// {"target": "../Panel", "method": "CloseSelf", "int": 2}
struct UiCall {
    Ref<GameObject> target;
    std::string method;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;

    /// Makes each call whose target still exists, in order. `value` and `text` fill the float and
    /// string arguments of controls that pass one (a slider's value, a field's text). A method nobody
    /// registered is a warning naming `owner`, once per method.
    static void InvokeAll(const std::vector<UiCall>& calls, const Component& owner,
                          const float* value = nullptr, const std::string* text = nullptr);
};

}  // namespace engine::ui

template <>
struct engine::FieldIO<engine::ui::UiCall> {
    static const char* TypeName() { return "call"; }
    static bool Read(const nlohmann::json& j, engine::ui::UiCall& v, FieldContext& ctx) {
        if (!j.is_object()) return ctx.Fail("expected {\"target\": path, \"method\": name}"), false;
        engine::ui::UiCall out;
        bool named = false, targeted = false;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            bool ok;
            if (k == "target") {
                ok = FieldIO<Ref<GameObject>>::Read(*it, out.target, ctx);
                targeted = true;
            } else if (k == "method") {
                ok = FieldIO<std::string>::Read(*it, out.method, ctx);
                named = ok && !out.method.empty();
            } else if (k == "int") {
                ok = FieldIO<int>::Read(*it, out.intParameter, ctx);
            } else if (k == "float") {
                ok = FieldIO<float>::Read(*it, out.floatParameter, ctx);
            } else if (k == "string") {
                ok = FieldIO<std::string>::Read(*it, out.stringParameter, ctx);
            } else {
                return ctx.Fail("unknown call member '" + k + "'"), false;
            }
            if (!ok) return false;
        }
        if (!named) return ctx.Fail("a call needs a \"method\""), false;
        if (!targeted) out.target = ctx.ResolveObject("");  // the control's own object
        if (!out.target) return ctx.Fail("a call needs a \"target\""), false;
        v = std::move(out);
        return true;
    }
    static void Write(const engine::ui::UiCall& v, nlohmann::json& j, FieldContext& ctx) {
        j = nlohmann::json::object();
        FieldIO<Ref<GameObject>>::Write(v.target, j["target"], ctx);
        j["method"] = v.method;
        if (v.intParameter) j["int"] = v.intParameter;
        if (v.floatParameter != 0.0f) j["float"] = v.floatParameter;
        if (!v.stringParameter.empty()) j["string"] = v.stringParameter;
    }
};
