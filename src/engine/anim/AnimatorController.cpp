/*
 * Turns a controller's JSON into parameters, clips and layers, and serves finished controllers by
 * name to the asset database. Parsing goes in one fixed order, parameters, then clips, then layers
 * with their states and transitions, because each later part refers to earlier ones by name and
 * those names are resolved to vector indices on the spot. The first fault ends the load with a
 * message holding its JSON path, and the half-built controller is dropped, so a caller gets a
 * complete controller or null. The lookup functions return -1 for an unknown name, which the
 * parser turns into an error.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/AssetDatabase.h"

namespace engine {
namespace {

// The type test comes first because get<double>() throws on a value that is not a number, such as
// a string or null.
bool Finite(const nlohmann::json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

// Matches without regard to case, so "Float" and "FLOAT" both give Float, and "integer" is
// accepted beside "int". When it returns false, out is left as it was.
bool ParseType(const std::string& s, AnimatorParameterType& out) {
    std::string l;
    // The cast to unsigned char is needed because std::tolower has undefined behaviour for
    // negative values, which a plain char can hold for non-ASCII bytes.
    for (char c : s) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (l == "float")
        out = AnimatorParameterType::Float;
    else if (l == "int" || l == "integer")
        out = AnimatorParameterType::Int;
    else if (l == "bool")
        out = AnimatorParameterType::Bool;
    else if (l == "trigger")
        out = AnimatorParameterType::Trigger;
    else
        return false;
    return true;
}

// Registration is a side effect of initialising this constant, so it runs during static
// initialisation and no caller has to ask for it. The bool exists only to give the lambda
// something to initialise.
const bool g_provider = [] {
    AssetDatabase::RegisterProvider(
        "controller",
        [](std::string_view name, LoadError* error) -> const void* {
            std::string why, badFile;
            const AnimatorController* c = AnimatorControllerLibrary::Instance().TryFind(name, &why, &badFile);
            // The error is filled in only when a file was named as bad. A failed lookup that names
            // no file returns null and leaves the caller's error untouched.
            if (!c && error && !badFile.empty()) {
                // rfind with position 0 is a starts-with test. With badFile "a.json", the reason
                // "a.json: layers: expected a non-empty list" becomes "layers: expected a
                // non-empty list"; the 2 skips the colon and the space. A reason without that
                // prefix is passed on whole.
                error->file = badFile;
                // The reason already names the file; the error carries it apart.
                error->message = why.rfind(badFile + ": ", 0) == 0 ? why.substr(badFile.size() + 2) : why;
            }
            return c;
        },
        [](const void* asset) {
            return asset ? static_cast<const AnimatorController*>(asset)->name : std::string();
        });
    return true;
}();

}  // namespace

// A linear search that returns the first match. FromJson also calls it while the states are still
// being added, to detect a repeated name, so it must work on a partly filled layer.
int AnimatorLayer::FindState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view n) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto it = _parameterIndex.find(n);
    return it == _parameterIndex.end() ? -1 : it->second;
}

int AnimatorController::FindClip(std::string_view n) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == n) return static_cast<int>(i);
    return -1;
}

// Keeps the order of first appearance: a function already in the list is skipped, so events a, b,
// a give a, b.
std::vector<std::string> AnimatorController::EventNames() const {
    std::vector<std::string> names;
    for (const auto& clip : clips)
        for (const auto& e : clip.events)
            if (std::find(names.begin(), names.end(), e.function) == names.end()) names.push_back(e.function);
    return names;
}

// Stops at the first match and builds no list, so it is cheaper than searching the result of
// EventNames.
bool AnimatorController::HasEvent(std::string_view function) const {
    for (const auto& clip : clips)
        for (const auto& e : clip.events)
            if (e.function == function) return true;
    return false;
}

std::unique_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& file,
                                                             std::string* error) {
    return NamedDataLibrary<AnimatorController>::LoadFile(file, "animation controller", error);
}

std::unique_ptr<AnimatorController> AnimatorController::FromJson(std::string name, const nlohmann::json& j,
                                                                 const std::string& where,
                                                                 std::string* error) {
    // Builds messages such as "a.json: layers[0].weight: expected a number" from where, the JSON
    // path and the reason. Returning its null result lets each check fail in one statement, and
    // error may be null when the caller wants no text.
    auto fail = [&](const std::string& path, const std::string& m) -> std::unique_ptr<AnimatorController> {
        if (error) *error = where + ": " + path + ": " + m;
        return nullptr;
    };
    if (!j.is_object()) return fail("(root)", "expected an object");
    // Unknown keys are refused here and at the levels below, so a misspelt optional field is
    // reported instead of silently keeping its default.
    for (auto& [k, v] : j.items())
        if (k != "parameters" && k != "clips" && k != "layers") return fail(k, "unknown field");
    auto c = std::make_unique<AnimatorController>();
    c->name = std::move(name);

    if (j.contains("parameters")) {
        if (!j["parameters"].is_array()) return fail("parameters", "expected a list");
        for (size_t i = 0; i < j["parameters"].size(); ++i) {
            const auto& p = j["parameters"][i];
            const std::string at = "parameters[" + std::to_string(i) + "]";
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("type") ||
                !p["type"].is_string())
                return fail(at, "expected {\"name\": ..., \"type\": ...}");
            AnimatorParameter param;
            param.name = p["name"].get<std::string>();
            if (!ParseType(p["type"].get<std::string>(), param.type))
                return fail(at + ".type", "unknown type '" + p["type"].get<std::string>() + "'");
            for (auto& [k, v] : p.items())
                if (k != "name" && k != "type" && k != "default") return fail(at + "." + k, "unknown field");
            // The type must be known by now, since it decides which default field is filled and
            // what JSON is accepted. Without a default the parameter keeps zero or false.
            if (p.contains("default")) {
                const auto& d = p["default"];
                switch (param.type) {
                    case AnimatorParameterType::Float:
                        if (!Finite(d)) return fail(at + ".default", "expected a number");
                        param.defaultFloat = d.get<float>();
                        break;
                    case AnimatorParameterType::Int:
                        // The JSON library stores 2.0 as a floating-point number, so an Int
                        // default must be written as 2.
                        if (!d.is_number_integer()) return fail(at + ".default", "expected an integer");
                        param.defaultInt = d.get<int>();
                        break;
                    // Covers Bool and Trigger, which share defaultBool.
                    default:
                        if (!d.is_boolean()) return fail(at + ".default", "expected true or false");
                        param.defaultBool = d.get<bool>();
                        break;
                }
            }
            if (c->_parameterIndex.count(param.name))
                return fail(at, "parameter '" + param.name + "' declared twice");
            // The index is the size before the push, so the first parameter gets 0. This line must
            // precede the push, which moves the name out of param.
            c->_parameterIndex[param.name] = static_cast<int>(c->parameters.size());
            c->parameters.push_back(std::move(param));
        }
    }

    if (j.contains("clips")) {
        if (!j["clips"].is_object()) return fail("clips", "expected an object of named clips");
        // The JSON library keeps object members sorted by key, so clips are stored in name order
        // and not in the order of the file. States refer to them by index, which makes the order
        // harmless.
        for (auto& [clipName, clipJson] : j["clips"].items()) {
            AnimationClip clip;
            clip.name = clipName;
            std::string err;
            // The clip parser is given its own JSON path, so its message gets only the where
            // prefix and does not go through fail.
            if (!AnimationClip::FromJson(clipJson, "clips." + clipName, clip, &err)) {
                if (error) *error = where + ": " + err;
                return nullptr;
            }
            c->clips.push_back(std::move(clip));
        }
    }

    // Layers are the one required part; parameters and clips may be left out.
    if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
        return fail("layers", "expected a non-empty list");
    for (size_t li = 0; li < j["layers"].size(); ++li) {
        const auto& lj = j["layers"][li];
        const std::string at = "layers[" + std::to_string(li) + "]";
        if (!lj.is_object()) return fail(at, "expected an object");
        AnimatorLayer layer;
        // An unnamed layer is called "Base Layer" when first, otherwise "Layer " and its index, so
        // the second one is "Layer 1".
        layer.name = lj.value("name", li == 0 ? std::string("Base Layer") : "Layer " + std::to_string(li));
        for (auto& [k, v] : lj.items())
            if (k != "name" && k != "weight" && k != "blending" && k != "defaultState" && k != "states" &&
                k != "transitions")
                return fail(at + "." + k, "unknown field");
        if (lj.contains("weight")) {
            if (!Finite(lj["weight"])) return fail(at + ".weight", "expected a number");
            // Out-of-range weights are pulled in and not refused: 1.5 becomes 1 and -0.2 becomes
            // 0.
            layer.defaultWeight = std::clamp(lj["weight"].get<float>(), 0.0f, 1.0f);
        }
        if (lj.contains("blending")) {
            // Comparing a JSON value that is not a string with a string gives false, so a number
            // or null here also reaches the error branch.
            if (lj["blending"] == "Override")
                layer.blending = LayerBlending::Override;
            else if (lj["blending"] == "Additive")
                layer.blending = LayerBlending::Additive;
            else
                return fail(at + ".blending", "expected \"Override\" or \"Additive\"");
        }
        // At least one state is required, which keeps the default state index 0 valid when the
        // file names none.
        if (!lj.contains("states") || !lj["states"].is_array() || lj["states"].empty())
            return fail(at + ".states", "expected a non-empty list");
        for (size_t si = 0; si < lj["states"].size(); ++si) {
            const auto& sj = lj["states"][si];
            const std::string sat = at + ".states[" + std::to_string(si) + "]";
            if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string())
                return fail(sat, "expected {\"name\": ...}");
            AnimatorState st;
            st.name = sj["name"].get<std::string>();
            // Names must be unique within a layer, because transitions and defaultState find a
            // state by name and would reach only the first of two.
            if (layer.FindState(st.name) >= 0) return fail(sat, "state '" + st.name + "' declared twice");
            for (auto& [k, v] : sj.items()) {
                if (k == "name") continue;
                if (k == "motion") {
                    // The order of the test matters: the string check guards get, and the
                    // assignment stores the index before it is compared. A state without a motion
                    // keeps clip at -1 and is an empty state.
                    if (!v.is_string() || (st.clip = c->FindClip(v.get<std::string>())) < 0)
                        return fail(sat + ".motion", "no clip named " + v.dump());
                } else if (k == "speed") {
                    if (!Finite(v)) return fail(sat + ".speed", "expected a number");
                    st.speed = v.get<float>();
                } else if (k == "speedParameter") {
                    // The type is looked up only once the index is known to be 0 or more, so -1 is
                    // never used as a subscript.
                    if (!v.is_string() || (st.speedParameter = c->FindParameter(v.get<std::string>())) < 0 ||
                        c->parameters[static_cast<size_t>(st.speedParameter)].type !=
                            AnimatorParameterType::Float)
                        return fail(sat + ".speedParameter", "no float parameter named " + v.dump());
                } else {
                    return fail(sat + "." + k, "unknown field");
                }
            }
            layer.states.push_back(std::move(st));
        }
        // Gives each state its own list, possibly empty, so a state index is also a valid index
        // into stateTransitions. It has to wait until all states are in.
        layer.stateTransitions.resize(layer.states.size());
        if (lj.contains("defaultState")) {
            if (!lj["defaultState"].is_string() ||
                (layer.defaultState = layer.FindState(lj["defaultState"].get<std::string>())) < 0)
                return fail(at + ".defaultState", "no state named " + lj["defaultState"].dump());
        }
        // Read after the whole state list, so a transition may name states in any order.
        if (lj.contains("transitions")) {
            if (!lj["transitions"].is_array()) return fail(at + ".transitions", "expected a list");
            for (size_t ti = 0; ti < lj["transitions"].size(); ++ti) {
                const auto& tj = lj["transitions"][ti];
                const std::string tat = at + ".transitions[" + std::to_string(ti) + "]";
                if (!tj.is_object() || !tj.contains("from") || !tj["from"].is_string() ||
                    !tj.contains("to") || !tj["to"].is_string())
                    return fail(tat, "expected {\"from\": state or \"any\", \"to\": state or \"exit\"}");
                AnimatorTransition t;
                const std::string from = tj["from"].get<std::string>(), to = tj["to"].get<std::string>();
                // "any" and "exit" are reserved words here: they skip the lookup and leave the
                // index at -1, which stands for any state in from and for the default state in to.
                if (from != "any" && (t.from = layer.FindState(from)) < 0)
                    return fail(tat + ".from", "no state named '" + from + "'");
                if (to != "exit" && (t.to = layer.FindState(to)) < 0)
                    return fail(tat + ".to", "no state named '" + to + "'");
                for (auto& [k, v] : tj.items()) {
                    if (k == "from" || k == "to") continue;
                    if (k == "hasExitTime") {
                        if (!v.is_boolean()) return fail(tat + "." + k, "expected true or false");
                        t.hasExitTime = v.get<bool>();
                    } else if (k == "canTransitionToSelf") {
                        if (!v.is_boolean()) return fail(tat + "." + k, "expected true or false");
                        t.canTransitionToSelf = v.get<bool>();
                    } else if (k == "exitTime" || k == "offset" || k == "duration") {
                        // Transitions are immediate (pixel-art frames do not cross-fade); duration is
                        // accepted.
                        if (!Finite(v) || v.get<double>() < 0)
                            return fail(tat + "." + k, "expected a number >= 0");
                        // Exit time and offset have no upper limit here, only the lower limit of
                        // 0. A duration must pass the same check, but its value is not kept.
                        if (k == "exitTime") t.exitTime = v.get<float>();
                        if (k == "offset") t.offset = v.get<float>();
                    } else if (k == "conditions") {
                        if (!v.is_array()) return fail(tat + ".conditions", "expected a list");
                        for (size_t ci = 0; ci < v.size(); ++ci) {
                            const auto& cj = v[ci];
                            const std::string cat = tat + ".conditions[" + std::to_string(ci) + "]";
                            if (!cj.is_object() || !cj.contains("parameter") || !cj["parameter"].is_string())
                                return fail(cat, "expected {\"parameter\": ..., \"mode\": ...}");
                            AnimatorCondition cond;
                            cond.parameter = c->FindParameter(cj["parameter"].get<std::string>());
                            if (cond.parameter < 0)
                                return fail(cat + ".parameter",
                                            "no parameter named " + cj["parameter"].dump());
                            // Fetched before the mode is read; the two are compared after the
                            // loop, when the mode is settled whatever the order of the keys.
                            const auto type = c->parameters[static_cast<size_t>(cond.parameter)].type;
                            bool modeGiven = false;
                            for (auto& [ck, cv] : cj.items()) {
                                if (ck == "parameter") continue;
                                if (ck == "mode") {
                                    bool found = false;
                                    // A mode that is not a string matches no name, so it ends in
                                    // the same error as an unknown one. Unlike parameter types,
                                    // mode names must match in case.
                                    for (auto& [value, modeName] : EnumNames<ConditionMode>::values)
                                        if (cv.is_string() && cv.get<std::string>() == modeName) {
                                            cond.mode = value;
                                            found = true;
                                        }
                                    if (!found) return fail(cat + ".mode", "unknown mode " + cv.dump());
                                    modeGiven = true;
                                } else if (ck == "threshold") {
                                    if (!Finite(cv)) return fail(cat + ".threshold", "expected a number");
                                    cond.threshold = cv.get<float>();
                                } else {
                                    return fail(cat + "." + ck, "unknown field");
                                }
                            }
                            // Without a mode the condition is If, which suits only Bool and
                            // Trigger. A Float condition that gives just a threshold is therefore
                            // refused by the next check.
                            if (!modeGiven) cond.mode = ConditionMode::If;
                            const bool boolish =
                                type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                            const bool boolMode =
                                cond.mode == ConditionMode::If || cond.mode == ConditionMode::IfNot;
                            // Bool and Trigger go with If and IfNot, numbers with the comparing
                            // modes. The two flags must agree: an Int with Greater gives false and
                            // false and passes, a Trigger with Greater gives true and false and
                            // fails.
                            if (boolish != boolMode)
                                return fail(cat + ".mode", "mode does not suit the parameter's type");
                            // Exact equality is left to Int parameters, since computed floats
                            // seldom match a threshold exactly.
                            if (type == AnimatorParameterType::Float &&
                                (cond.mode == ConditionMode::Equals || cond.mode == ConditionMode::NotEqual))
                                return fail(cat + ".mode", "float parameters compare with Greater or Less");
                            t.conditions.push_back(cond);
                        }
                    } else {
                        return fail(tat + "." + k, "unknown field");
                    }
                }
                // With neither a condition nor an exit time nothing would hold the transition
                // back, so it could fire as soon as its source state was entered.
                if (!t.hasExitTime && t.conditions.empty())
                    return fail(tat, "a transition needs a condition or an exit time");
                // Sorts transitions into the any-state list or their source state's list.
                // Appending keeps the file's order within each list, and that order is their
                // priority.
                if (t.from < 0) {
                    layer.anyStateTransitions.push_back(std::move(t));
                } else {
                    layer.stateTransitions[static_cast<size_t>(t.from)].push_back(std::move(t));
                }
            }
        }
        c->layers.push_back(std::move(layer));
    }
    return c;
}

AnimatorControllerLibrary& AnimatorControllerLibrary::Instance() {
    // A function-local static is built on first use, with thread-safe initialisation, so the
    // library can be reached even while other static objects are still being set up.
    static AnimatorControllerLibrary library;
    return library;
}

}  // namespace engine
