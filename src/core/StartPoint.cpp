/*
 * Copies this object's position, but not its rotation, to the object tagged "Player", if one is
 * found.
 */
#include "core/StartPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(StartPoint);

void StartPoint::Awake() {
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
        player->transform().SetPosition(transform().position());
}
