#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// A ribbon left behind a moving object: points older than `time` seconds fade out; width and colour go
/// from the head (start) to the tail (end).
class TrailRenderer : public WorldDrawable {
  public:
    EH_COMPONENT(TrailRenderer)

    float time = 0.3f;  ///< seconds a point stays
    float startWidth = 0.2f, endWidth = 0.0f;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;
    bool emitting = true;
    bool additive = false;

    void Clear() { _points.clear(); }
    int positionCount() const { return static_cast<int>(_points.size()); }
    /// Records the object's position at game time `now` and drops old points (LateUpdate does this).
    void Sample(float now);

    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    bool IsVisible() const override { return _points.size() >= 2 && isActiveAndEnabled(); }
    void Draw(WorldPainter& painter) override;
    void Fields(FieldVisitor& v) override;

  private:
    struct Point {
        Vec2 position;
        float time;
    };
    std::vector<Point> _points;  // oldest first
    float _now = 0.0f;
};

}  // namespace engine
