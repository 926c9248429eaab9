#include "engine/nav/NavGrid.h"

#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/FieldRules.h"

namespace engine {

REGISTER_COMPONENT(NavGrid);

namespace {
// Enabled grids, oldest first: the newest is active, and the one before it takes over when it goes.
std::vector<Ref<NavGrid>>& Enabled() {
    static std::vector<Ref<NavGrid>> grids;
    return grids;
}
}  // namespace

NavGrid* NavGrid::Active() {
    auto& grids = Enabled();
    while (!grids.empty() && !grids.back()) grids.pop_back();
    return grids.empty() ? nullptr : grids.back().Get();
}

GridGraph* NavGrid::ActiveGraph() {
    NavGrid* g = Active();
    return g ? &g->_graph : nullptr;
}

void NavGrid::Awake() {
    // Bad editor values are refused by the graph (with a warning naming them) and its defaults kept.
    _graph.SetDimensions(_width, _depth, _nodeSize);
    _graph.SetCollision(_collisionRadius, _obstacleLayers.value);
    _graph.SetCenter(_center);
    _graph.UpdateTransform();
}

void NavGrid::OnEnable() {
    Enabled().push_back(Ref<NavGrid>(this));
}

void NavGrid::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<NavGrid>& g) { return !g || g.Get() == this; });
}

void NavGrid::Start() {
    if (_scanOnStart) _graph.Scan();
}

void NavGrid::Fields(FieldVisitor& v) {
    v("center", _center);
    Positive<int> width{&_width}, depth{&_depth};
    Positive<float> nodeSize{&_nodeSize}, collisionRadius{&_collisionRadius};
    v("width", width);
    v("depth", depth);
    v("nodeSize", nodeSize);
    v("collisionRadius", collisionRadius);
    v("obstacleLayers", _obstacleLayers);
    v("scanOnStart", _scanOnStart);
}

}  // namespace engine
