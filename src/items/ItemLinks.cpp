// Where items meet the parts of the game above them. Each function is the one place its call goes; a hook
// that no higher folder has set finds nothing and does nothing.
#include "items/ItemLinks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "stats/PlayerStat.h"

ItemLinks::Hooks& ItemLinks::hooks() {
    static Hooks h;
    return h;
}

void ItemLinks::Reset() {
    hooks() = Hooks{};
}

PlayerStat* ItemLinks::Player() {
    return hooks().player ? hooks().player() : nullptr;
}

bool ItemLinks::AddToInventory(Item* item) {
    return item && hooks().addToInventory ? hooks().addToInventory(item) : false;
}

engine::Vec2 ItemLinks::Facing() {
    return hooks().facing ? hooks().facing() : engine::Vec2{};
}

engine::Vec2 ItemLinks::ColliderCenter() {
    if (hooks().colliderCenter) return hooks().colliderCenter();
    PlayerStat* player = Player();
    if (!player) return engine::Vec2{};
    const engine::Vec3 at = player->transform().position();
    return engine::Vec2{at.x, at.y};
}

bool ItemLinks::LockMovement() {
    return hooks().lockMovement ? hooks().lockMovement() : false;
}

engine::Vec2 ItemLinks::LockDirection() {
    return hooks().lockDirection ? hooks().lockDirection() : engine::Vec2{};
}

float ItemLinks::LockDistance() {
    return hooks().lockDistance ? hooks().lockDistance() : 0.0f;
}

int ItemLinks::PreviousSwingIndex() {
    return hooks().previousSwingIndex ? hooks().previousSwingIndex() : 0;
}

void ItemLinks::Shake(float time, float power) {
    if (hooks().shake) hooks().shake(time, power);
}

void ItemLinks::HideHud() {
    if (hooks().hideHud) hooks().hideHud();
}

void ItemLinks::PlaySound(const std::string& name) {
    if (hooks().playSound) hooks().playSound(name);
}
