/*
 * Opens a door leaf on the player's touch and walks the player through, unless a fight has blocked
 * it. _isOpen and _isBlocked are kept apart: Close hides an open leaf without clearing _isOpen,
 * which is how Restore later knows whether to show it open again or leave it shut but usable. A
 * leaf restored as open is finished and removes its component.
 */
#include "dungeon/DoorVisual.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include <string>
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "dungeon/Door.h"
#include "dungeon/PhysicalRoom.h"
#include "player/PlayerMovement.h"

REGISTER_COMPONENT(DoorVisual);

namespace {

// Measures from the collider's centre where there is one, as an object's origin may lie elsewhere,
// such as at the feet.
engine::Vec2 CentreOf(engine::GameObject& g) {
    if (auto* c = g.GetComponent<engine::Collider2D>()) {
        const engine::Vec3 p = c->bounds().center;
        return {p.x, p.y};
    }
    const engine::Vec3 p = g.transform().position();
    return {p.x, p.y};
}

}  // namespace

// Allocated once on first use and never freed, so it can still be reached while other statics are
// destroyed at exit.
engine::Event<engine::Vec2, float>& DoorVisual::playerPushed() {
    static engine::Event<engine::Vec2, float>* e = new engine::Event<engine::Vec2, float>();
    return *e;
}

void DoorVisual::Fields(engine::FieldVisitor& v) {
    v("RoomEnteringTarget", RoomEnteringTarget);
    v("ClosedDoor", ClosedDoor);
    v("OpenDoor", OpenDoor);
    v("_audioSource", _audioSource);
}

void DoorVisual::Show(bool open) {
    if (auto* g = OpenDoor.Get()) g->SetActive(open);
    if (auto* g = ClosedDoor.Get()) g->SetActive(!open);
}

void DoorVisual::PlaySound() {
    if (auto* a = _audioSource.Get()) a->Play();
}

void DoorVisual::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) Open(&other.gameObject());
}

// With no player given, the leaf opens and nobody is pushed.
void DoorVisual::Open(engine::GameObject* player) {
    if (_isOpen || _isBlocked) return;
    Show(true);
    PlaySound();
    _isOpen = true;
    if (!player) return;
    if (auto* target = RoomEnteringTarget.Get()) {
        const engine::Vec3 t3 = target->transform().position();
        const engine::Vec3 l3 = transform().position();
        // With the target at (0, 10) and the leaf at (0, 5), a player at (0, 4) is 6 away against
        // the leaf's 5 and is pushed; one at (0, 6) is 4 away and is not.
        const engine::Vec2 t{t3.x, t3.y}, leaf{l3.x, l3.y};
        // Already on the far side: the leaf opens and the player walks on by themselves.
        if ((CentreOf(*player) - t).Magnitude() < (leaf - t).Magnitude()) return;
    }
    PushPlayerToTheRoom(player);
}

void DoorVisual::PushPlayerToTheRoom(engine::GameObject* player) {
    if (!player) return;
    engine::Vec2 direction{};
    if (auto* target = RoomEnteringTarget.Get()) {
        const engine::Vec3 t = target->transform().position();
        const engine::Vec2 d = engine::Vec2{t.x, t.y} - CentreOf(*player);
        // Normalised by hand to length 1; a player standing on the target would mean a division by
        // zero, so the direction stays zero, as it does without a target.
        if (d.Magnitude() >= 0.00001f) direction = d / d.Magnitude();
    }
    // The parent lookups and string building serve the trace alone, so they are skipped when it is
    // off.
    if (engine::Log::Enabled(engine::LogLevel::Trace)) {
        const Door* door = gameObject().GetComponentInParent<Door>();
        const PhysicalRoom* room = gameObject().GetComponentInParent<PhysicalRoom>();
        engine::Log::Trace("DoorVisual: " + (room ? room->gameObject().name + " " : std::string()) +
                           (door ? door->gameObject().name : gameObject().name) + " opens and carries the player through");
    }
    playerPushed().Invoke(direction, kPushSeconds);
    if (auto* movement = player->GetComponentInParent<PlayerMovement>())
        movement->DisablePlayerControllWithoutStopping(kPushSeconds, direction);
}

void DoorVisual::Close() {
    Show(false);
    PlaySound();
    // Blocks shut leaves too, so the player can't open another way out in mid-fight.
    _isBlocked = true;
}

void DoorVisual::Restore() {
    if (_isOpen) {
        Show(true);
        // Destroy takes only this component, so the collider left on the object has to be switched
        // off here.
        if (auto* c = gameObject().GetComponent<engine::Collider2D>()) c->SetEnabled(false);
        _isBlocked = false;
        engine::Destroy(this);  // open for good
        return;
    }
    _isBlocked = false;
}
