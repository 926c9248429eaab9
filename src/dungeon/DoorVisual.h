#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

/// A door leaf the player opens by walking into it; it then carries the player into the next room.
class DoorVisual : public engine::Component {
  public:
    EH_COMPONENT(DoorVisual)
    static constexpr float kPushSeconds = 1.1f;

    /// A point inside the room the leaf leads into.
    engine::Ref<engine::GameObject> RoomEnteringTarget;
    engine::Ref<engine::GameObject> ClosedDoor, OpenDoor;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _isOpen = false, _isBlocked = false;

    /// The player's uncontrolled walk through the door: direction and seconds, raised as the player's
    /// movement is told to carry it (the trace and the tools listen).
    static engine::Event<engine::Vec2, float>& playerPushed();

    /// Opens unless open or blocked; pushes `player` into the room unless it already stands on the
    /// target's side (a leaf opened from inside the room it leads to must not carry the player back).
    void Open(engine::GameObject* player = nullptr);
    void Close();
    void Restore();
    void PushPlayerToTheRoom(engine::GameObject* player);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void Show(bool open);
    void PlaySound();
};
