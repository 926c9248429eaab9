#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

class PhysicalRoom;

/// A room's entry area: when the player comes in, the rooms around wake, the room's lights come up and
/// its minimap icon shows; when the player leaves, the light fades back.
class DynamicIcon : public engine::Component {
  public:
    EH_COMPONENT(DynamicIcon)
    static constexpr float kLightStep = 0.1f, kLightFull = 1.4f;
    static constexpr int kMinimapIconLayer = 10;

    engine::Ref<engine::GameObject> LightParent, DoorParent;
    bool TurnOff = true;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Light2D> _roomLight;
    std::vector<engine::Light2D*> _lights;
    std::vector<engine::SpriteRenderer*> _doorIcons;
    float IntencityOut = 0.7f;
    bool _triggeredOn = false, _triggeredOff = false;
    PhysicalRoom* currentRoom = nullptr;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void ShowDoorIcons(bool shown);
};
