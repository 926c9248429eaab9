/*
 * Holds the item an object in the world stands for and keeps the sprite in step with it.
 * SpawnItemScene builds such an object from the template, and SetItem is the common path for
 * storing an item and changing its icon.
 */
#include "items/ItemScene.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "items/Item.h"
#include "items/ItemsAsset.h"

REGISTER_COMPONENT(ItemScene);

void ItemScene::Awake() {
    if (!_spriteRenderer) _spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    // Sets the stored item again now that the renderer is known, since SetItem skips the icon
    // while there is none.
    if (_item) SetItem(_item);
}

void ItemScene::Fields(engine::FieldVisitor& v) {
    v("_item", _item);
    v("_spriteRenderer", _spriteRenderer);
}

ItemScene* ItemScene::SpawnItemScene(engine::Vec3 position, Item* item) {
    ItemsAsset* items = ItemsAsset::instance.Get();
    if (!item || !items || !items->itemScene) return nullptr;
    engine::GameObject* made = engine::Instantiate(items->itemScene, position, engine::Vec3{});
    if (!made) return nullptr;
    auto* scene = made->GetComponent<ItemScene>();
    if (!scene) {
        // An object without an ItemScene could not carry the item, so it is removed and not left
        // in the world.
        engine::Destroy(made);
        return nullptr;
    }
    scene->SetItem(item);
    return scene;
}

void ItemScene::SetItem(Item* item) {
    _item = item;
    if (_spriteRenderer) _spriteRenderer->sprite = item ? item->sprite : nullptr;
}

void ItemScene::DestroySelf() {
    engine::Destroy(&gameObject());
}
