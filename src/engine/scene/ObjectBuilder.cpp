/*
 * Turns a parsed template into objects in two passes inside one open build of the world. The first
 * walks the nodes, makes objects and components and queues a job for each set of field values; the
 * second runs the jobs in queue order, once the objects that references name exist. Closing the
 * build comes last, so placing the root and the beforeAwake callback happen before it. Validation
 * takes the same route and destroys the result while the build is still open.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/assets/JsonFieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

class Builder {
  public:
    Builder(LoadError& error, bool liveReferences) : _error(error) {
        _ctx.AllowLiveReferences(liveReferences);
    }

    // Makes one node and its subtree. `scope` is the reference scope of the file the node comes from; a
    // scope without root takes the node as its root.
    GameObject* Make(const TemplateNode& n, const Template& owner, Transform* parent, Scene* scene,
                     ObjectPath::Scope scope, const std::string* name) {
        GameObject* go;
        // A name from the caller wins over the node's own. With neither, an instance takes the
        // inner template's root name and a plain node takes kDefaultName.
        if (!name && n.name) name = &*n.name;
        if (n.instance) {
            const Template& inner = *n.instance;
            // The inner root gets an empty scope and so becomes the root for its own references:
            // "/Hand" written in the inner file stays inside this instance. The rest of this call
            // then lays the outer node's settings over the finished object.
            go = Make(inner.root(), inner, parent, scene, ObjectPath::Scope{},
                      name ? name : &inner.rootName());
            if (!go) return nullptr;
        } else {
            const std::string& objectName = name ? *name : kDefaultName;
            go = parent  ? GameObject::Create(objectName, parent)
                 : scene ? GameObject::CreateIn(*scene, objectName)
                         : GameObject::Create(objectName);
            if (!go) return Fail(owner.file(), n.path, "no world to build in"), nullptr;
        }
        // `scope` is a copy, so this choice reaches the node's subtree and jobs but not its
        // siblings or its caller.
        if (!scope.root && !scope.sceneRoots) scope.root = go;
        if (n.tag) go->tag = *n.tag;
        if (n.layer) go->SetLayer(*n.layer);
        Transform& t = go->transform();
        if (n.position) t.SetLocalPosition(*n.position);
        if (n.rotation) t.SetLocalEulerAngles(*n.rotation);
        if (n.scale) t.SetLocalScale(*n.scale);
        if (n.active) go->SetActive(*n.active);

        // Overrides are matched before this node's own components and children are made, so on an
        // instance they find only what the inner template brought. Their jobs queue behind the
        // inner template's, so a field set by both is read from the override last.
        for (const TemplateOverride& o : n.overrides) {
            GameObject* target =
                o.target.empty() ? go : ObjectPath::Resolve(*go, o.target, ObjectPath::Scope{go});
            if (!target)
                return Fail(owner.file(), o.path, "no object '" + o.target + "' in the template"), nullptr;
            Component* found = nullptr;
            // When the object has several components of the type, the first one is taken.
            for (auto& c : target->components()) {
                if (o.type == c->TypeName()) {
                    found = c.get();
                    break;
                }
            }
            if (!found)
                return Fail(owner.file(), o.path,
                            "object '" + o.target + "' has no " + o.type + " to override"),
                       nullptr;
            _jobs.push_back({found, &o.fields, &owner.file(), &o.path, scope});
        }
        for (const TemplateComponent& tc : n.components) {
            Component* c = go->AddComponent((*tc.factory)());
            if (tc.enabled) c->SetEnabled(*tc.enabled);
            if (!tc.fields.is_null()) _jobs.push_back({c, &tc.fields, &owner.file(), &tc.path, scope});
        }
        for (const TemplateNode& child : n.children) {
            if (!Make(child, owner, &t, scene, scope, nullptr)) return nullptr;
        }
        return go;
    }

    bool ReadFields() {
        for (const Job& job : _jobs) {
            _ctx.SetLocation(*job.file, *job.path);
            _ctx.SetOwner(&job.component->gameObject(), job.scope);
            if (!JsonFieldReader::Read(*job.component, *job.fields, _ctx)) {
                _error = _ctx.error();
                return false;
            }
        }
        return true;
    }

    // The constant false lets callers write `return Fail(...), nullptr`.
    bool Fail(const std::string& file, const std::string& path, std::string message) {
        _error = LoadError{file, path, std::move(message)};
        return false;
    }

  private:
    // Borrows component, JSON, file and path by pointer, so the template and, for scenes, the root
    // list must outlive ReadFields.
    struct Job {
        Component* component;
        const nlohmann::json* fields;
        const std::string* file;
        const std::string* path;
        ObjectPath::Scope scope;
    };
    static inline const std::string kDefaultName = "GameObject";
    LoadError& _error;
    BuildContext _ctx;
    std::vector<Job> _jobs;
};

// Balances BeginBuild on every path out.
struct BuildGuard {
    World& world;
    explicit BuildGuard(World& w) : world(w) { world.BeginBuild(); }
    ~BuildGuard() { world.EndBuild(); }
};

}  // namespace

GameObject* ObjectBuilder::Build(const Template& t, const Options& options, LoadError& error) {
    World* world = World::Current();
    if (!world) {
        error = LoadError{t.file(), "$", "no world to build in"};
        return nullptr;
    }
    if (t.isScene()) {
        error = LoadError{t.file(), "$", "a scene file cannot be instantiated as a template"};
        return nullptr;
    }
    BuildGuard guard(*world);
    Builder b(error, options.liveReferences);
    const std::string& name = options.rootName ? *options.rootName : t.rootName();
    GameObject* root = b.Make(t.root(), t, options.parent, options.scene, ObjectPath::Scope{}, &name);
    if (root && b.ReadFields()) {
        Transform& tr = root->transform();
        // World placement replaces the local values Make took from the template, so it has to come
        // after them.
        if (options.position) tr.SetPosition(*options.position);
        if (options.rotation) tr.SetEulerAngles(*options.rotation);
        return root;
    }
    // What was made goes before any callback ran; a partial tree hangs off its first object.
    if (root) world->DestroyImmediate(root);
    return nullptr;
}

bool ObjectBuilder::BuildScene(const Template& t, Scene& scene, LoadError& error,
                               const std::function<void()>& beforeAwake, std::vector<GameObject*>* rootsOut) {
    World* world = World::Current();
    if (!world) {
        error = LoadError{t.file(), "$", "no world to build in"};
        return false;
    }
    BuildGuard guard(*world);
    Builder b(error, false);
    std::vector<GameObject*> roots;
    roots.reserve(t.root().children.size());
    // The scope points at `roots` while the loop below still fills it. This works because
    // ReadFields runs after the loop: a field in the first root can name "/Door" even when Door is
    // the third root.
    ObjectPath::Scope scope{nullptr, &roots};
    bool ok = true;
    for (const TemplateNode& n : t.root().children) {
        GameObject* go = b.Make(n, t, nullptr, &scene, scope, nullptr);
        if (!go) {
            ok = false;
            break;
        }
        roots.push_back(go);
    }
    if (ok) ok = b.ReadFields();
    if (!ok) {
        // A failed node may have left a partial object among the scene's roots: take every root.
        std::vector<GameObject*> made;
        // Pass a fresh scene, since this also takes roots that were there before the call.
        // Pointers are copied first so that nothing is destroyed while the scene's own list is
        // being walked.
        for (auto& r : scene.roots()) made.push_back(r.get());
        for (GameObject* g : made) world->DestroyImmediate(g);
        return false;
    }
    // The build is still open here, so the callback may destroy the new objects, as Validate does;
    // `rootsOut` must then be left out, because `roots` holds dead pointers.
    if (beforeAwake) beforeAwake();
    if (rootsOut) *rootsOut = std::move(roots);
    return true;
}

bool ObjectBuilder::Validate(const Template& t, LoadError& error) {
    World* world = World::Current();
    if (!world) return true;  // nothing to try it in; the first build checks it
    if (t.isScene()) {
        Scene& scratch = world->CreateScene("(validating " + t.name() + ")");
        bool ok = BuildScene(t, scratch, error, [&] {
            std::vector<GameObject*> made;
            for (auto& r : scratch.roots()) made.push_back(r.get());
            for (GameObject* g : made) world->DestroyImmediate(g);
        });
        world->UnloadScene(scratch);
        return ok;
    }
    // Inside an open build, Build's own EndBuild runs no Awake; the tree goes before this one closes.
    BuildGuard guard(*world);
    GameObject* root = Build(t, Options{}, error);
    if (root) world->DestroyImmediate(root);
    return root != nullptr;
}

}  // namespace engine
