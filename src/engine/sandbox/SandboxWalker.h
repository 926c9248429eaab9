#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

struct Path;

/// Sandbox: walks its body to `target` along routes from its Seeker, asking again every
/// `repathInterval` seconds, and logs its arrival once.
class SandboxWalker : public Component {
  public:
    EH_COMPONENT(SandboxWalker)
    Ref<GameObject> target;
    float speed = 3.0f;
    float waypointDistance = 0.3f;
    float arriveDistance = 0.4f;
    float repathInterval = 0.5f;

    bool arrived() const { return _arrived; }
    int routesReceived() const { return _routes; }

    void Start() override;
    void FixedUpdate() override;
    void Fields(FieldVisitor& v) override;

  private:
    void RequestRoute();
    std::vector<Vec3> _route;
    size_t _next = 0;
    bool _arrived = false;
    int _routes = 0;
};

}  // namespace engine
