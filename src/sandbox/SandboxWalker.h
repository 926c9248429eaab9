#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
struct Path;
}  // namespace engine

namespace sandbox {

/// Sandbox: walks its body to `target` along routes from its Seeker, asking again every
/// `repathInterval` seconds, and logs its arrival once.
class SandboxWalker : public engine::Component {
  public:
    EH_COMPONENT(SandboxWalker)
    engine::Ref<engine::GameObject> target;
    float speed = 3.0f;
    float waypointDistance = 0.3f;
    float arriveDistance = 0.4f;
    float repathInterval = 0.5f;

    bool arrived() const { return _arrived; }
    int routesReceived() const { return _routes; }

    void Start() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void RequestRoute();
    std::vector<engine::Vec3> _route;
    size_t _next = 0;
    bool _arrived = false;
    int _routes = 0;
};

}  // namespace sandbox
