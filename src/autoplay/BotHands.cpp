#include "autoplay/BotHands.h"

#include <cmath>

#include "engine/input/InputActions.h"

using engine::InputActions;

engine::Vec2 BotHands::Rounded(engine::Vec2 v) {
    return {std::round(v.x * 256.0f) / 256.0f, std::round(v.y * 256.0f) / 256.0f};
}

void BotHands::Apply(const BotCommand& command) {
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
}

void BotHands::Release() {
    Apply(BotCommand{});
}
