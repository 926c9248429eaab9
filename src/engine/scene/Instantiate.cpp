/*
 * Four overloads fill in build options and pass them to one of two helpers: FromTemplate builds a
 * ready template, while Clone writes a live object to JSON and parses that into a temporary
 * template first. Both end in ObjectBuilder::Build, report a failure themselves and return null.
 * Counterpart finds the component in a clone that matches one in the original.
 */
#include "engine/scene/Instantiate.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/ObjectWriter.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

GameObject* FromTemplate(const Template* t, ObjectBuilder::Options options) {
    if (!t) {
        Log::Error("Instantiate: the template to instantiate is null");
        return nullptr;
    }
    options.rootName = t->rootName() + "(Clone)";
    LoadError error;
    GameObject* go = ObjectBuilder::Build(*t, options, error);
    if (!go) LoadErrors::Report(error);
    return go;
}

GameObject* Clone(GameObject& original, ObjectBuilder::Options options) {
    if (original.IsDestroying())
        Log::Warning("Instantiate: cloning '" + original.name + "', which is being destroyed");
    nlohmann::json doc = ObjectWriter::Write(original, true);
    LoadError error;
    auto t = Template::Parse(std::move(doc), original.name, "<clone of " + original.name + ">", error, true);
    // Stays null when parsing fails, so parse and build faults share the one report below, with
    // `error` filled by whichever step failed.
    GameObject* go = nullptr;
    if (t) {
        options.rootName = original.name + "(Clone)";
        options.liveReferences = true;
        go = ObjectBuilder::Build(*t, options, error);
    }
    if (!go) LoadErrors::Report(error);
    return go;
}

}  // namespace

GameObject* Instantiate(const Template* original, Transform* parent) {
    ObjectBuilder::Options o;
    o.parent = parent;
    return FromTemplate(original, o);
}

GameObject* Instantiate(const Template* original, Vec3 position, Vec3 rotation, Transform* parent) {
    ObjectBuilder::Options o;
    o.parent = parent;
    o.position = position;
    o.rotation = rotation;
    return FromTemplate(original, o);
}

GameObject* Instantiate(GameObject& original, Transform* parent) {
    ObjectBuilder::Options o;
    o.parent = parent;
    // With a parent, position and rotation are left unset in the options.
    if (!parent) {
        // A root copy stands where the original stands in the world.
        o.position = original.transform().position();
        o.rotation = original.transform().eulerAngles();
    }
    return Clone(original, o);
}

GameObject* Instantiate(GameObject& original, Vec3 position, Vec3 rotation, Transform* parent) {
    ObjectBuilder::Options o;
    o.parent = parent;
    o.position = position;
    o.rotation = rotation;
    return Clone(original, o);
}

namespace detail {
// Matches by type name and order: for components A, B, A, the last one has ordinal 1 and yields
// the clone's second A. The result is null when the clone has too few of that type.
Component* Counterpart(const Component& component, GameObject& clone) {
    const GameObject& original = component.gameObject();
    const char* type = component.TypeName();
    int ordinal = 0;
    for (auto& c : original.components()) {
        if (c.get() == &component) break;
        if (std::strcmp(c->TypeName(), type) == 0) ++ordinal;
    }
    for (auto& c : clone.components()) {
        // The decrement runs only when the type matches, so `ordinal` counts the matching
        // components still to skip.
        if (std::strcmp(c->TypeName(), type) == 0 && ordinal-- == 0) return c.get();
    }
    return nullptr;
}
}  // namespace detail

}  // namespace engine
