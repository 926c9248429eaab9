#include "tavern/NearbyInteraction.h"

#include "core/IInteractable.h"
#include "core/NavigationFocus.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActions.h"
#include "engine/physics/Collider2D.h"
#include "tavern/ITalkable.h"

REGISTER_COMPONENT(NearbyInteraction);

void NearbyInteraction::Update() {
    if (_inside <= 0 || !NavigationFocus::GameplayInputAllowed()) return;
    if (engine::InputActions::WasPressed("Interact")) {
        if (auto* target = gameObject().GetComponent<IInteractable>()) target->Interact();
    } else if (engine::InputActions::WasPressed("Talk")) {
        if (auto* speaker = gameObject().GetComponent<ITalkable>()) speaker->Talk();
    }
}

void NearbyInteraction::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) ++_inside;
}

void NearbyInteraction::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player") && _inside > 0) --_inside;
}
