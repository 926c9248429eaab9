/*
 * Lights a room and its minimap icon when the player enters and dims them on leaving. The trigger
 * callbacks switch icons and lamps at once but only raise a flag for the room light; Update then
 * moves its intensity one step per call until the limit is reached.
 */
#include "dungeon/DynamicIcon.h"

#include "dungeon/PhysicalRoom.h"
#include "engine/core/FieldIO.h"
#include "engine/physics/Collider2D.h"

REGISTER_COMPONENT(DynamicIcon);

void DynamicIcon::Fields(engine::FieldVisitor& v) {
    v("LightParent", LightParent);
    v("DoorParent", DoorParent);
    v("TurnOff", TurnOff);
    v("sprite", sprite);
    v("_roomLight", _roomLight);
    v("IntencityOut", IntencityOut);
}

void DynamicIcon::ShowDoorIcons(bool shown) {
    // The door parent's sprites include others than minimap icons; the layer check leaves those
    // alone.
    for (auto* icon : _doorIcons)
        if (icon->gameObject().layer() == kMinimapIconLayer) icon->SetEnabled(shown);
}

void DynamicIcon::Start() {
    currentRoom = gameObject().GetComponentInParent<PhysicalRoom>();
    if (auto* lights = LightParent.Get()) _lights = lights->GetComponentsInChildren<engine::Light2D>(true);
    if (auto* doors = DoorParent.Get()) _doorIcons = doors->GetComponentsInChildren<engine::SpriteRenderer>(true);
    // The lists above are gathered first, because the trigger callbacks use them even in a room
    // that starts lit.
    if (!TurnOff) return;
    ShowDoorIcons(false);
    if (auto* s = sprite.Get()) s->SetEnabled(false);
    for (auto* l : _lights) l->gameObject().SetActive(false);
    if (auto* l = _roomLight.Get()) l->intensity = 0.0f;
}

void DynamicIcon::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (currentRoom) currentRoom->ActivateRooms();
    if (auto* s = sprite.Get()) {
        s->SetEnabled(true);
        // Grey 0.6 marks the room the player is in; leaving darkens it to 0.3, so visited rooms
        // stay on the map.
        s->color = engine::Color(0.6f, 0.6f, 0.6f, 1.0f);
    }
    ShowDoorIcons(true);
    for (auto* l : _lights) l->gameObject().SetActive(true);
    _triggeredOn = true;
}

void DynamicIcon::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (auto* s = sprite.Get()) s->color = engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
    _triggeredOff = true;
}

void DynamicIcon::Update() {
    engine::Light2D* light = _roomLight.Get();
    // A fade down asked for during a fade up waits for it to end.
    if (_triggeredOn) {
        // From 0 to 1.4 in steps of 0.1 takes about 14 updates. The comparison is >= because float
        // steps may miss 1.4 exactly. Without a light the flag is just dropped.
        if (!light || light->intensity >= kLightFull) _triggeredOn = false;
        else light->intensity += kLightStep;
        return;
    }
    if (_triggeredOff) {
        // Leaving stops at IntencityOut, not at 0: with 0.7 the light falls from 1.4 in about 7
        // updates and the room stays dimly lit.
        if (!light || light->intensity <= IntencityOut) _triggeredOff = false;
        else light->intensity -= kLightStep;
    }
}
