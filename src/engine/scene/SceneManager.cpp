/*
 * Loads scene files into the world and can replace the scenes already there. A request is checked
 * by name first; a plain load then runs at once unless the world is stepping or another load is
 * running, while other requests wait in a queue worked off at the end of a frame. Both ways go
 * through Read, which parses the file, and Build, which makes the objects and removes old scenes.
 * Failures are reported and sent to loadFailed where they occur, so callers just get a result.
 * `_loading` keeps one load from starting inside another.
 */
#include "engine/scene/SceneManager.h"

#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {
SceneManager* g_current = nullptr;

bool IsSceneName(std::string_view name) {
    // A name with a slash is refused, so a scene is looked up directly under scenes/.
    return Resources::IsSafeName(name) && name.find('/') == std::string_view::npos;
}
std::string SceneFile(std::string_view name) {
    return "scenes/" + std::string(name) + ".json";
}
}  // namespace

SceneManager::SceneManager(World& world) : _world(&world), _previous(g_current) {
    // Managers stack: the newest is current, and its destructor hands back to the one before.
    g_current = this;
    _world->AddSystem(this);
}

SceneManager::~SceneManager() {
    if (_world) _world->RemoveSystem(this);
    if (g_current == this) g_current = _previous;
}

SceneManager* SceneManager::Current() {
    return g_current;
}

bool SceneManager::Exists(std::string_view name) {
    return IsSceneName(name) && Resources::FindFile(SceneFile(name)).has_value();
}

void SceneManager::Fail(const LoadError& error) {
    LoadErrors::Report(error);
    loadFailed.Invoke(error);
}

bool SceneManager::Read(const std::string& name, std::unique_ptr<Template>& out) {
    LoadError error;
    auto path = Resources::FindFile(SceneFile(name));
    if (!path) {
        Fail(LoadError{SceneFile(name), {}, "no scene named '" + name + "'"});
        return false;
    }
    auto doc = JsonDocument::Load(*path, error);
    if (doc) out = Template::ParseScene(std::move(*doc), name, path->string(), error);
    // `out` itself is the test for success, so it must be null on entry; it stays null when
    // loading the document fails.
    if (!out) {
        Fail(error);
        return false;
    }
    return true;
}

bool SceneManager::Build(const std::string& name, const Template& t, LoadSceneMode mode) {
    if (!_world) return false;
    World& world = *_world;
    Scene& scene = world.CreateScene(name);
    LoadError error;
    const bool ok = ObjectBuilder::BuildScene(t, scene, error, [&] {
        if (mode != LoadSceneMode::Single) return;
        // The old scenes go before the new objects wake, so a newcomer never meets what it replaces.
        std::vector<Scene*> old;
        // The scenes are collected first so that none is unloaded while world.scenes() is being
        // walked. The persistent scene stays.
        for (auto& s : world.scenes()) {
            if (s.get() != &scene && s.get() != &world.PersistentScene()) old.push_back(s.get());
        }
        for (Scene* s : old) world.UnloadScene(*s);
        world.SetActiveScene(scene);
    });
    if (!ok) {
        // On a fault the callback has not run, so the old scenes and the choice of active scene
        // are untouched and just the new one goes.
        world.UnloadScene(scene);
        Fail(error);
        return false;
    }
    Log::Debug("Scene loaded: " + name);
    sceneLoaded.Invoke(scene);
    return true;
}

bool SceneManager::Load(std::string_view name, LoadSceneMode mode) {
    if (!Exists(name)) {
        Fail(LoadError{SceneFile(name),
                       {},
                       IsSceneName(name) ? "no scene named '" + std::string(name) + "'"
                                         : "bad scene name '" + std::string(name) + "'"});
        return false;
    }
    if (!_world) return false;
    if (_world->isStepping() || _loading) {
        // True here means accepted, not loaded; the outcome comes through sceneLoaded or
        // loadFailed.
        _queue.push_back(Pending{std::string(name), mode, nullptr, nullptr});
        return true;
    }
    _loading = true;
    std::unique_ptr<Template> t;
    const std::string n(name);
    const bool ok = Read(n, t) && Build(n, *t, mode);
    _loading = false;
    return ok;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(std::string_view name, LoadSceneMode mode) {
    if (!Exists(name)) {
        Fail(LoadError{SceneFile(name),
                       {},
                       IsSceneName(name) ? "no scene named '" + std::string(name) + "'"
                                         : "bad scene name '" + std::string(name) + "'"});
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>(std::string(name));
    _queue.push_back(Pending{std::string(name), mode, op, nullptr});
    return op;
}

bool SceneManager::Unload(std::string_view name) {
    if (!_world) return false;
    Scene* s = _world->FindScene(name);
    if (!s || s == &_world->PersistentScene()) return false;
    _world->UnloadScene(*s);
    return true;
}

void SceneManager::Finish(Pending& p, bool ok) {
    if (!p.op) return;
    // The state is final before `completed` fires, so a listener sees the result. A failure leaves
    // the progress where it was.
    p.op->_done = true;
    p.op->_failed = !ok;
    if (ok) p.op->_progress = 1.0f;
    p.op->completed.Invoke(*p.op);
}

void SceneManager::OnEndOfFrame() {
    if (_loading || _queue.empty()) return;
    _loading = true;
    // Loads asked for while these run wait for the next frame.
    std::vector<Pending> work = std::move(_queue);
    _queue.clear();
    std::vector<Pending> later;
    for (Pending& p : work) {
        // OnWorldTeardown clears `_world`; if that happens during a load, the remaining requests
        // are dropped.
        if (!_world) break;
        if (!p.op) {
            std::unique_ptr<Template> t;
            if (Read(p.name, t)) Build(p.name, *t, p.mode);
            continue;
        }
        if (!p.parsed) {
            // First end of frame: read the file; the objects are made at the next one.
            if (!Read(p.name, p.parsed)) {
                Finish(p, false);
                continue;
            }
            // An asynchronous load takes at least two frames: this one parses and sets 0.9, a
            // later one builds, and Finish sets 1.0.
            p.op->_progress = 0.9f;
            later.push_back(std::move(p));
            continue;
        }
        // A load held back here stays at 0.9 and is looked at again next frame; those behind it go
        // on without waiting.
        if (!p.op->allowSceneActivation) {
            later.push_back(std::move(p));
            continue;
        }
        Finish(p, Build(p.name, *p.parsed, p.mode));
    }
    _loading = false;
    // Held-over loads go ahead of requests made while this ran, which keeps the order of asking.
    later.insert(later.end(), std::make_move_iterator(_queue.begin()), std::make_move_iterator(_queue.end()));
    _queue = std::move(later);
}

void SceneManager::OnWorldTeardown() {
    _queue.clear();
    _world = nullptr;
}

// Needs a live world; after OnWorldTeardown use ActiveSceneName, which then gives an empty name.
Scene& SceneManager::ActiveScene() const {
    return _world->ActiveScene();
}

const std::string& SceneManager::ActiveSceneName() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    return _world ? _world->ActiveScene().name() : none;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!g_current) {
        Log::Error("SceneManager::LoadScene('" + std::string(name) + "') without a scene manager");
        return false;
    }
    return g_current->Load(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!g_current) {
        Log::Error("SceneManager::LoadSceneAsync('" + std::string(name) + "') without a scene manager");
        return nullptr;
    }
    return g_current->LoadAsync(name, mode);
}

std::string SceneManager::GetActiveSceneName() {
    return g_current ? g_current->ActiveSceneName() : std::string();
}

}  // namespace engine
