/*
 * Sends pointer presses and the polled roll action through one Press, which asks the movement to
 * roll.
 */
#include "player/RollButton.h"

#include "player/PlayActions.h"
#include "player/PlayerMovement.h"
#include "player/PlayerOnScene.h"

REGISTER_COMPONENT(RollButton);

// Looks again whenever the reference is empty, so an adventurer that appears after Start is still
// found.
PlayerMovement* RollButton::Movement() {
    if (!movement && PlayerOnScene::Instance) movement = PlayerOnScene::Instance->playerMovement;
    return movement.Get();
}

void RollButton::Start() {
    Movement();
}

void RollButton::Press() {
    if (PlayerMovement* m = Movement()) m->Roll();
}

void RollButton::OnPointerDown(engine::ui::PointerEventData&) {
    Press();
}

void RollButton::Update() {
    if (PlayActions::RollPressed()) Press();
}
