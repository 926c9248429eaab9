/*
 * Hands its position and item to ItemScene::SpawnItemScene once, then removes itself whether or
 * not anything was spawned, as with no item set.
 */
#include "items/ItemSpawner.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "items/Item.h"
#include "items/ItemScene.h"

REGISTER_COMPONENT(ItemSpawner);

void ItemSpawner::Start() {
    ItemScene::SpawnItemScene(transform().position(), item);
    engine::Destroy(&gameObject());
}

void ItemSpawner::Fields(engine::FieldVisitor& v) {
    v("item", item);
}
