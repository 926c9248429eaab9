/*
 * Repeats the attack for as long as a press lasts, whether a pointer held on the button or the
 * desktop hold read in Update.
 */
#include "player/ButtonAttack.h"

#include "player/PlayActions.h"
#include "player/PlayerAttack.h"
#include "player/PlayerOnScene.h"

REGISTER_COMPONENT(ButtonAttack);

PlayerAttack* ButtonAttack::Attack() {
    // Looked up again while still empty, so the button may exist before the adventurer does.
    if (!_playerAttack && PlayerOnScene::Instance) _playerAttack = PlayerOnScene::Instance->playerAttack;
    return _playerAttack.Get();
}

void ButtonAttack::OnPointerDown(engine::ui::PointerEventData&) {
    _isPressed = true;
}
void ButtonAttack::OnPointerUp(engine::ui::PointerEventData&) {
    _isPressed = false;
}
// Clears the press, so a button disabled while held does not resume attacking when it returns.
void ButtonAttack::OnDisable() {
    _isPressed = false;
}

void ButtonAttack::OnUpdateSelected() {
    if (!_isPressed) return;
    if (PlayerAttack* attack = Attack()) attack->Attack();
}

void ButtonAttack::Update() {
    // The desktop's hold of the button; the finger's hold arrives through OnUpdateSelected.
    if (_isPressed || !PlayActions::AttackHeldOnWorld()) return;
    if (PlayerAttack* attack = Attack()) attack->Attack();
}
