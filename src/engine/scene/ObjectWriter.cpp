/*
 * Walks an object tree from the top down and turns each object into a JSON node, leaving out
 * values such as an Untagged tag or layer 0. One BuildContext and one scope, rooted at the top
 * object, serve the whole recursion, so a reference from one branch to another still lies inside
 * the tree.
 */
#include "engine/scene/ObjectWriter.h"

#include "engine/assets/JsonFieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

nlohmann::json Vec(const Vec3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

nlohmann::json Node(GameObject& go, BuildContext& ctx, const ObjectPath::Scope& scope) {
    nlohmann::json j = nlohmann::json::object();
    j["name"] = go.name;
    if (go.tag != Tags::Untagged) j["tag"] = go.tag;
    if (go.layer() != 0) {
        const std::string_view layer = Layers::LayerToName(go.layer());
        // Named layers go out by name and the others by number: 9 as "Wall", 1 as 1.
        if (layer.empty()) {
            j["layer"] = go.layer();
        } else {
            j["layer"] = std::string(layer);
        }
    }
    if (!go.activeSelf()) j["active"] = false;
    const Transform& t = go.transform();
    j["transform"] = {{"position", Vec(t.localPosition())},
                      {"rotation", Vec(t.localEulerAngles())},
                      {"scale", Vec(t.localScale())}};
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : go.components()) {
        // The transform has its own key above, so it is not listed among the components.
        if (c.get() == &go.transform()) continue;
        const char* type = c->TypeName();
        if (!type || !*type) {
            // Such a component will be absent from a clone, but the rest of the object is still
            // written.
            Log::Warning("Object '" + go.name +
                         "' has a component of an unregistered type; it is not written");
            continue;
        }
        nlohmann::json cj = {{"type", type}};
        if (!c->enabled()) cj["enabled"] = false;
        // Relative paths start at the owner, so it has to be `go` and not the object the shared
        // context served before.
        ctx.SetOwner(&go, scope);
        nlohmann::json fields = JsonFieldWriter::Write(*c, ctx);
        if (!fields.empty()) cj["fields"] = std::move(fields);
        components.push_back(std::move(cj));
    }
    if (!components.empty()) j["components"] = std::move(components);
    if (!go.children().empty()) {
        nlohmann::json children = nlohmann::json::array();
        for (size_t i = 0; i < go.children().size(); ++i)
            children.push_back(Node(*go.children()[i], ctx, scope));
        j["children"] = std::move(children);
    }
    return j;
}

}  // namespace

nlohmann::json ObjectWriter::Write(GameObject& root, bool liveReferences) {
    BuildContext ctx;
    ctx.AllowLiveReferences(liveReferences);
    return Node(root, ctx, ObjectPath::Scope{&root});
}

}  // namespace engine
