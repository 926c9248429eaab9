#include "engine/nav/NavSystem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/World.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/Seeker.h"

namespace engine {

namespace {
std::vector<std::pair<const World*, std::unique_ptr<NavSystem>>>& Systems() {
    static std::vector<std::pair<const World*, std::unique_ptr<NavSystem>>> systems;
    return systems;
}
}  // namespace

NavSystem& NavSystem::For(World& world) {
    if (NavSystem* s = Find(&world)) return *s;
    auto& all = Systems();
    all.emplace_back(&world, std::unique_ptr<NavSystem>(new NavSystem(world)));
    NavSystem& s = *all.back().second;
    world.AddSystem(&s);
    return s;
}

NavSystem* NavSystem::Find(const World* world) {
    for (auto& [w, s] : Systems())
        if (w == world) return s.get();
    return nullptr;
}

void NavSystem::Enqueue(Seeker& seeker, uint64_t ticket) {
    _queue.push_back({Ref<Seeker>(&seeker), ticket});
}

void NavSystem::OnAfterUpdate() {
    Flush();
}

void NavSystem::Flush() {
    // Requests made from inside a callback wait for the next flush, so one flush always ends.
    std::swap(_working, _queue);
    _queue.clear();
    for (Request& r : _working) {
        Seeker* s = r.seeker.Get();
        if (!s || !s->_pending || s->_ticket != r.ticket) continue;  // dropped or replaced
        GridGraph* graph = NavGrid::ActiveGraph();
        if (graph) {
            graph->FindPath(s->_start, s->_end, s->_path);
        } else {
            s->_path.error = true;
            s->_path.vectorPath.clear();
            s->_path.length = 0.0f;
            s->_path.errorLog = "no active grid graph";
        }
        // Done before the callback, so the callback may ask for the next route.
        s->_pending = false;
        Seeker::Callback callback = std::move(s->_callback);
        s->_callback = nullptr;
        if (callback) callback(s->_path);
    }
    _working.clear();
}

void NavSystem::OnWorldTeardown() {
    _queue.clear();
    _working.clear();
    World* owner = _owner;
    owner->RemoveSystem(this);
    auto& all = Systems();
    auto it = std::find_if(all.begin(), all.end(), [&](auto& e) { return e.first == owner; });
    if (it == all.end()) return;
    std::unique_ptr<NavSystem> self = std::move(it->second);
    all.erase(it);
}

}  // namespace engine
