#include "engine/nav/NavSystem.h"

#include "engine/core/PerWorld.h"
#include "engine/core/World.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/Seeker.h"

namespace engine {

NavSystem& NavSystem::For(World& world) {
    return PerWorld<NavSystem>::For(world);
}
NavSystem* NavSystem::Find(const World* world) {
    return PerWorld<NavSystem>::Find(world);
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
        // Destroy leaves the object until the end of the frame; its request goes with it now.
        if (s->IsDestroying()) {
            s->CancelCurrentPathRequest();
            continue;
        }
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
    PerWorld<NavSystem>::Forget(*_owner);
}

}  // namespace engine
