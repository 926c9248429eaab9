#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {

/// Position, rotation and scale of a GameObject in its parent's space. Rotations are Euler angles in
/// degrees applied z, then y: a y of 180 turns the object to face left, which mirrors its drawing and
/// its children. z of positions is kept but does not take part in the 2D maps.
class Transform : public Component {
  public:
    Vec3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return _localScale; }
    void SetLocalScale(Vec3 s);

    /// World position (z: the local z plus the parents').
    Vec3 position() const;
    void SetPosition(Vec3 p);
    /// World Euler angles: y is 0 or 180 (mirrored), z the turn in the plane.
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 e);
    /// True when an odd number of mirrors lie between this object and the world.
    bool IsMirrored() const { return World().Determinant() < 0; }

    Vec2 right() const;
    Vec2 up() const;
    Vec2 TransformPoint(Vec2 p) const { return World().Apply(p); }
    Vec2 InverseTransformPoint(Vec2 p) const { return World().Inverse().Apply(p); }
    Vec2 TransformDirection(Vec2 v) const;
    Vec2 TransformVector(Vec2 v) const { return World().ApplyVector(v); }
    /// Product of the scales up the hierarchy (absolute values).
    Vec2 lossyScale() const;

    Transform* parent() const;
    /// Moves this object under `parent` (null: to its scene's roots). With worldPositionStays the world
    /// position, rotation and scale are kept. Refused for a parent inside this object's own subtree.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Descendant by slash-separated names ("Body/Hand"), or null.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    /// Local-to-world map (cached).
    const Affine2D& World() const;
    /// Changes whenever this transform or an ancestor moves; systems compare it to spot moves.
    uint64_t version() const { return _version; }

    void Fields(FieldVisitor& v) override;
    const char* TypeName() const override { return "Transform"; }

  private:
    void MarkDirty();
    Affine2D Local() const;
    Vec3 _localPosition{};
    Vec3 _localEuler{};
    Vec3 _localScale{1, 1, 1};
    mutable Affine2D _world{};
    mutable bool _dirty = true;
    uint64_t _version = 1;
};

}  // namespace engine
