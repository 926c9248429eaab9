#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

class Item;

/// An item lying in the world: shows the item's icon on its object's sprite renderer.
class ItemScene : public engine::Component {
  public:
    EH_COMPONENT(ItemScene)

    /// Takes the sprite renderer of its own object.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The world item template of ItemsAsset::instance at `position`, unrotated, showing `item`. Null when
    /// there is no item, no ItemsAsset or no template (or the template holds no ItemScene).
    static ItemScene* SpawnItemScene(engine::Vec3 position, Item* item);

    /// Stores the item and shows its sprite.
    void SetItem(Item* item);
    Item* GetItem() const { return _item; }
    /// Destroys its object (at the end of the frame).
    void DestroySelf();

    Item* _item = nullptr;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};
