/*
 * Turns missing references and objects into load errors. The helpers work out the scene file and
 * the object's path from the component, and the two public methods add what is missing.
 */
#include "interface/InterfaceFault.h"

#include "engine/assets/LoadError.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {
std::string PathOf(const engine::Component& where) {
    std::string path;
    // Each parent's name goes in front, so a Button below Panel below Hud gives
    // "Hud/Panel/Button".
    for (const engine::GameObject* go = &where.gameObject(); go; go = go->parent())
        path = path.empty() ? go->name : go->name + "/" + path;
    return path;
}

std::string FileOf(const engine::Component& where) {
    const engine::Scene* scene = where.gameObject().scene();
    // An object without a scene is reported with an empty file name.
    return scene ? "data/scenes/" + scene->name() + ".json" : std::string();
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}
}  // namespace

void InterfaceFault::Missing(const engine::Component& where, const char* type, const std::vector<std::string>& fields) {
    if (fields.empty()) return;
    // For InteractionUI on an object at "Hud/Buttons" the place reads
    // "Hud/Buttons.components[InteractionUI].fields".
    engine::LoadErrors::Report({FileOf(where), PathOf(where) + ".components[" + type + "].fields",
                                std::string(type) + " needs " + Join(fields)});
}

void InterfaceFault::NotFound(const engine::Component& where, const std::vector<std::string>& names) {
    if (names.empty()) return;
    engine::LoadErrors::Report({FileOf(where), PathOf(where), "not found below it: " + Join(names)});
}
