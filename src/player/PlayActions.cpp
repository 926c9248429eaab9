/*
 * Puts the named input actions behind one gate: the readers return zero or false whenever Allowed
 * refuses. The attack tests build on each other, MouseAiming narrowing AttackHeldOnWorld to one
 * device.
 */
#include "player/PlayActions.h"

#include "core/NavigationFocus.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/ui/EventSystem.h"

using engine::InputActions;

bool PlayActions::Allowed() {
    if (!NavigationFocus::GameplayInputAllowed()) return false;  // a panel is shown or time stands still
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    return !events || !events->sendNavigationEvents;
}

engine::Vec2 PlayActions::Move() {
    return Allowed() ? InputActions::ReadValue("Move") : engine::Vec2{};
}

engine::Vec2 PlayActions::GamepadMove() {
    if (InputActions::lastUsedScheme() != engine::InputScheme::Gamepad) return {};
    return Move();
}

engine::Vec2 PlayActions::Aim() {
    return Allowed() ? InputActions::ReadValue("Aim") : engine::Vec2{};
}

// A mouse press on a screen control belongs to that control alone.
static bool PointerOnControl() {
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    return events && events->IsPointerOverGameObject(0);
}

bool PlayActions::AttackHeldOnWorld() {
    if (!Allowed() || !InputActions::IsHeld("Attack")) return false;
    // A gamepad skips the pointer test; otherwise a mouse left resting over a control would block
    // its trigger.
    return InputActions::lastUsedScheme() == engine::InputScheme::Gamepad || !PointerOnControl();
}

bool PlayActions::MouseAiming() {
    // The scheme is tested again because AttackHeldOnWorld also accepts the gamepad, which has no
    // pointer to aim with.
    return AttackHeldOnWorld() && InputActions::lastUsedScheme() == engine::InputScheme::KeyboardMouse;
}

bool PlayActions::RollPressed() {
    return Allowed() && InputActions::WasPressed("Roll");
}
