#include "autoplay/BotCombat.h"

#include <cmath>

namespace {

engine::Vec2 Unit(engine::Vec2 v) {
    const float n = std::sqrt(v.x * v.x + v.y * v.y);
    return n > 1e-5f ? engine::Vec2{v.x / n, v.y / n} : engine::Vec2{1, 0};
}

float Distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

const SeenEnemy* BotCombat::Nearest(const BotView& view) {
    const SeenEnemy* best = nullptr;
    float bestDistance = 0;
    for (const SeenEnemy& e : view.enemies) {
        const float d = Distance(e.position, view.player);
        // Ties go to the lower id, so the choice never depends on the order enemies were found in.
        if (!best || d < bestDistance - 1e-4f || (std::fabs(d - bestDistance) <= 1e-4f && e.id < best->id)) {
            best = &e;
            bestDistance = d;
        }
    }
    return best;
}

const SeenArrow* BotCombat::Incoming(const BotView& view, float distance) {
    const SeenArrow* soonest = nullptr;
    float soonestAlong = 0;
    for (const SeenArrow& a : view.arrows) {
        const engine::Vec2 to{view.player.x - a.position.x, view.player.y - a.position.y};
        const float along = to.x * a.direction.x + to.y * a.direction.y;  // ahead of the arrow
        if (along <= 0 || along > distance) continue;
        const float side = std::fabs(to.x * a.direction.y - to.y * a.direction.x);  // off its line
        if (side > 0.6f) continue;
        if (!soonest || along < soonestAlong) {
            soonest = &a;
            soonestAlong = along;
        }
    }
    return soonest;
}

std::optional<BotCommand> BotCombat::Decide(const BotView& view, double now) {
    if (!view.hasPlayer || view.dead) return std::nullopt;
    BotCommand c;
    bool acting = false;
    if (view.HealthShare() < _tuning.drinkBelowHealth && now - _lastDrink >= _tuning.drinkCooldownSeconds) {
        c.drink = true;
        _lastDrink = now;
        acting = true;
    }
    // A roll needs its stamina: with the bar low the bot stands and swings instead.
    const bool canRoll = now - _lastRoll >= _tuning.rollCooldownSeconds && view.staminaShare >= _tuning.rollStamina;
    // A blow being wound up nearby: roll straight away from it.
    for (const SeenEnemy& e : view.enemies) {
        if (!canRoll || !e.windingUp || e.ranged) continue;
        if (Distance(e.position, view.player) > std::max(_tuning.rollOnWindUpDistance, e.reach + 0.5f)) continue;
        c.move = Unit({view.player.x - e.position.x, view.player.y - e.position.y});
        c.roll = true;
        _lastRoll = now;
        return c;
    }
    // An arrow on its way: roll across its line.
    if (const SeenArrow* a = canRoll ? Incoming(view, _tuning.arrowDangerDistance) : nullptr) {
        const engine::Vec2 to{view.player.x - a->position.x, view.player.y - a->position.y};
        const float side = to.x * a->direction.y - to.y * a->direction.x;
        c.move = side >= 0 ? engine::Vec2{a->direction.y, -a->direction.x} : engine::Vec2{-a->direction.y, a->direction.x};
        c.roll = true;
        _lastRoll = now;
        return c;
    }
    const SeenEnemy* target = Nearest(view);
    if (!target) return acting ? std::optional<BotCommand>(c) : std::nullopt;
    const float reach = view.rangedWeapon ? _tuning.rangedReach : _tuning.meleeReach;
    const float d = Distance(target->position, view.player);
    const engine::Vec2 toTarget = Unit({target->position.x - view.player.x, target->position.y - view.player.y});
    if (view.rangedWeapon) c.aim = toTarget;
    // Abilities in turn while the fight is close and the mana bar allows.
    if (!_tuning.abilities.empty() && d <= reach * 2 && view.manaShare >= _tuning.abilityMana &&
        now - _lastAbility >= _tuning.abilitySeconds) {
        c.ability = _tuning.abilities[_nextAbility++ % _tuning.abilities.size()];
        _lastAbility = now;
    }
    if (d <= reach) {
        c.attack = true;
        // A bow keeps its distance; fists and blades stay on the target.
        if (view.rangedWeapon && d < reach * 0.5f) c.move = {-toTarget.x, -toTarget.y};
    } else {
        c.moveTo = target->position;
        // Swing already when almost there, so the wind-up ends as the reach is met.
        c.attack = d <= reach * 1.5f;
    }
    return c;
}
