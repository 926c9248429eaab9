/*
 * Copies the player's x and y every LateUpdate, and searches by tag again whenever the reference
 * is empty.
 */
#include "interface/MinimapFollow.h"

#include "engine/core/Transform.h"

REGISTER_COMPONENT(MinimapFollow);

void MinimapFollow::LateUpdate() {
    if (!player) player = engine::GameObject::FindWithTag("Player");
    if (!player) return;
    const engine::Vec3 at = player->transform().position();
    engine::Vec3 own = transform().position();
    own.x = at.x;
    own.y = at.y;
    transform().SetPosition(own);
}
