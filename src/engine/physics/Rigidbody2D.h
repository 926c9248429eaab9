#pragma once
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

class PhysicsWorld;
struct BodyRecord;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::pair<RigidbodyType2D, std::string_view> values[] = {
        {RigidbodyType2D::Dynamic, "Dynamic"},
        {RigidbodyType2D::Kinematic, "Kinematic"},
        {RigidbodyType2D::Static, "Static"}};
};

/// A physics body: the colliders on its object and on children without a body of their own move with
/// it. There is no gravity. The body writes its position (and turn, unless frozen) back to the
/// transform after every step; moving the transform from outside teleports the body.
/// Every setter refuses values that are not finite (or a mass that is not positive) with a warning.
class Rigidbody2D : public Component {
  public:
    EH_COMPONENT(Rigidbody2D)
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    float mass() const { return _mass; }
    void SetMass(float mass);
    /// Linear damping: velocity falls by the factor 1 / (1 + dt * drag) each step.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    /// Units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Force: acts over the next step (its effect is force / mass * step). Impulse: changes the
    /// velocity by impulse / mass at once. Ignored on kinematic and static bodies.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to `position` during the next step: it travels there (up to 2 units a step)
    /// and dynamic bodies are stopped by colliders on the way. The velocity is unchanged afterwards.
    void MovePosition(Vec2 position);

    /// World position of the body (its object's origin).
    Vec2 position() const;
    /// Teleports the body and its object.
    void SetPosition(Vec2 position);
    /// World turn in degrees.
    float rotation() const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    void OnEnable() final;
    void OnDisable() final;
    void Fields(FieldVisitor& v) override;

  private:
    friend class PhysicsWorld;
    void Changed();

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    // Kept while the body has no simulation body yet, applied when it gets one.
    Vec2 _velocity;
    float _angularVelocity = 0.0f;
    Vec2 _pendingForce, _pendingImpulse;
    bool _sleepRequested = false;
    BodyRecord* _record = nullptr;
    PhysicsWorld* _physics = nullptr;
};

}  // namespace engine
