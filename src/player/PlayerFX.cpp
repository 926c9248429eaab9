/*
 * Instantiates an effect template where the object stands at the moment of the call.
 */
#include "player/PlayerFX.h"

#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"

REGISTER_COMPONENT(PlayerFX);

engine::GameObject* PlayerFX::SpawnEffect(const engine::Template* effect) {
    if (!effect) return nullptr;
    return engine::Instantiate(effect, transform().position(), engine::Vec3{});
}
