/*
 * Turns the bot's decisions into injected input. Held inputs are compared with what was last sent
 * and go out only on a change, while taps go out with every command that asks for them. A click
 * spans two calls: the press at once, the release at the next Apply, so Apply must keep running
 * after a click.
 */
#include "autoplay/BotHands.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/InputActions.h"

using engine::InputActions;

// Snaps to steps of 1/256, which a float holds exactly: 0.3 becomes 77/256, and so does 0.301, so
// such a small change sends nothing new.
engine::Vec2 BotHands::Rounded(engine::Vec2 v) {
    return {std::round(v.x * 256.0f) / 256.0f, std::round(v.y * 256.0f) / 256.0f};
}

void BotHands::Click(engine::Vec2 at) {
    const engine::Vec2 p = Rounded(at);
    engine::Input::InjectPointer(0, engine::PointerPhase::Move, p);
    engine::Input::InjectPointer(0, engine::PointerPhase::Down, p);
    _clickUp = p;
}

// Does not read moveTo; a caller must turn it into move first.
void BotHands::Apply(const BotCommand& command) {
    if (_clickUp) {
        engine::Input::InjectPointer(0, engine::PointerPhase::Up, *_clickUp);
        // The mouse then leaves the panels and controls: a held Attack over a screen control belongs to it.
        engine::Input::InjectPointer(0, engine::PointerPhase::Move, {-64, -64});
        _clickUp.reset();
    }
    const engine::Vec2 move = Rounded(command.move);
    if (move != _move) {
        InputActions::InjectValue("Move", move);
        _move = move;
    }
    const engine::Vec2 aim = command.aim ? Rounded(*command.aim) : engine::Vec2{};
    if (aim != _aim) {
        InputActions::InjectValue("Aim", aim);
        _aim = aim;
    }
    if (command.attack != _attack) {
        InputActions::InjectHeld("Attack", command.attack);
        _attack = command.attack;
    }
    if (command.roll) InputActions::InjectTap("Roll");
    if (command.interact) InputActions::InjectTap("Interact");
    if (command.drink) InputActions::InjectTap(_potionSlot);
    if (!command.ability.empty()) InputActions::InjectTap(command.ability);
}

void BotHands::Release() {
    Apply(BotCommand{});
}
