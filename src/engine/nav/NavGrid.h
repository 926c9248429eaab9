#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/nav/GridGraph.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayerMask.h"

namespace engine {

/// Holds the grid graph of a scene. The one enabled last is the active grid graph, which seekers
/// route on and which rooms re-centre and rescan; when it goes, the one enabled before it takes over.
/// Scans once when it starts, unless told not to.
class NavGrid : public Component {
  public:
    EH_COMPONENT(NavGrid)

    /// The active grid, or null when none is enabled.
    static NavGrid* Active();
    /// The active grid's graph, or null.
    static GridGraph* ActiveGraph();

    GridGraph& graph() { return _graph; }
    const GridGraph& graph() const { return _graph; }
    /// Rescans the graph at its current settings.
    void Scan() { _graph.Scan(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Fields(FieldVisitor& v) override;

  private:
    // Editor fields; the graph takes them when the grid wakes.
    Vec3 _center;
    int _width = 32;
    int _depth = 32;
    float _nodeSize = 0.5f;
    float _collisionRadius = 0.2f;
    LayerMask _obstacleLayers{LayerMask::Bit(Layers::Default)};  // templates name the game's wall layers
    bool _scanOnStart = true;
    GridGraph _graph;
};

}  // namespace engine
