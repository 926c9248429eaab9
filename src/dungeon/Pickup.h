#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Template.h"

namespace engine {
class Collider2D;
}

/// What the adventurer collects by walking over it (gold, experience): tossed a little when made,
/// asleep for its first second, then taken by the first "Player" collider staying in its trigger. Taken
/// once: the object goes at the end of the frame and later steps or colliders find it taken.
class Pickup : public engine::Component {
  public:
    static constexpr float kSleepTime = 1.0f;

    /// The floating text made at the pickup + (1, 1), "+ <amount><unit>".
    const engine::Template* text = nullptr;
    bool _isAwake = false;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    bool IsAwake() const { return _isAwake; }
    bool IsTaken() const { return _taken; }

  protected:
    /// Hands the amount to the adventurer; false when there is no one to take it (it stays).
    virtual bool Give() = 0;
    virtual int Amount() const = 0;
    /// " Gold", " XP".
    virtual const char* Unit() const = 0;

  private:
    bool _taken = false;
};
