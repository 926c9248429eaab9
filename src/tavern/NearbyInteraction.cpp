/*
 * Turns the Interact and Talk actions into calls on the closest usable object around the
 * adventurer. The trigger callbacks count the adventurer's colliders inside the area and remember
 * its object; Update checks the input and then asks Nearest, which compares this object with the
 * others that hold the adventurer and offer the same action. Each object decides for itself, so
 * the comparison has to name the same winner whichever one asks.
 */
#include "tavern/NearbyInteraction.h"

#include "core/FlowInterfaceLink.h"
#include "core/IInteractable.h"
#include "core/ITalkable.h"
#include "core/NavigationFocus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputActions.h"
#include "engine/physics/Collider2D.h"

REGISTER_COMPONENT(NearbyInteraction);

float NearbyInteraction::DistanceToPlayer() const {
    if (!_player) return 1e9f;
    const engine::Vec3 a = transform().position();
    const engine::Vec3 b = _player->transform().position();
    // Squared distance in the x-y plane; it ranks objects as the true distance would, without a
    // square root. Offsets of 3 and 4 give 25.
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

bool NearbyInteraction::Offers(bool talk) const {
    return talk ? gameObject().GetComponent<ITalkable>() != nullptr : gameObject().GetComponent<IInteractable>() != nullptr;
}

bool NearbyInteraction::Nearest(bool talk) const {
    if (_inside <= 0 || !Offers(talk)) return false;
    const float mine = DistanceToPlayer();
    for (const NearbyInteraction* other : engine::World::Current()->FindObjectsOfType<NearbyInteraction>()) {
        if (other == this || other->_inside <= 0 || !other->Offers(talk)) continue;
        const float theirs = other->DistanceToPlayer();
        // Ties go to the one found first, so exactly one answers.
        if (theirs < mine || (theirs == mine && other < this)) return false;
    }
    return true;
}

void NearbyInteraction::OnDisable() {
    // With the count at 0 this object also drops out of the comparison the others make in Nearest.
    _inside = 0;
    _player = nullptr;
}

void NearbyInteraction::Update() {
    // With a head-up display the actions press its interaction buttons instead: one use a press.
    if (_inside <= 0 || !NavigationFocus::GameplayInputAllowed() || FlowInterfaceLink::Current()) return;
    const bool interact = engine::InputActions::WasPressed("Interact");
    // Interact wins when both actions are pressed in the same frame, so one update makes one call
    // at most.
    const bool talk = !interact && engine::InputActions::WasPressed("Talk");
    // Nearest searches the whole world, so it is asked last, once an action was really pressed.
    if ((!interact && !talk) || !Nearest(talk)) return;
    if (interact) {
        if (auto* target = gameObject().GetComponent<IInteractable>()) target->Interact();
    } else if (auto* speaker = gameObject().GetComponent<ITalkable>()) {
        speaker->Talk();
    }
}

void NearbyInteraction::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // A count, not a flag: when two colliders of the adventurer are inside and one leaves, 2
    // becomes 1 and it is still near.
    ++_inside;
    _player = &other.gameObject();
}

void NearbyInteraction::OnTriggerExit2D(engine::Collider2D& other) {
    // The count may already be 0 after OnDisable. Letting it fall to -1 would make the next entry
    // bring it only to 0, as if nobody were there.
    if (other.gameObject().CompareTag("Player") && _inside > 0) --_inside;
}
