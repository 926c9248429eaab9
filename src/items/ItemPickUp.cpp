/*
 * Turns contact with a "Player" trigger into an inventory entry. Awake finds the neighbouring
 * components, gives the body its push and starts a timer; until that sets _isAwake, trigger calls
 * are ignored. After that each call runs TryTake, which offers a copy of the item and, once it is
 * accepted, marks the pickup taken, plays the sound, makes the label and destroys the object.
 */
#include "items/ItemPickUp.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "items/Item.h"
#include "items/ItemLinks.h"

REGISTER_COMPONENT(ItemPickUp);

void ItemPickUp::Awake() {
    itemOnScene = gameObject().GetComponent<ItemScene>();
    _rigidbody2D = gameObject().GetComponent<engine::Rigidbody2D>();
    // The body is optional: an item without one stays where it is but still wakes.
    if (_rigidbody2D) {
        // Two independent whole numbers from -2 to 1: the item hops a little off where it fell.
        const int x = engine::Random::Range(-2, 2);
        const int y = engine::Random::Range(-2, 2);
        _rigidbody2D->AddForce(engine::Vec2{static_cast<float>(x), static_cast<float>(y)},
                               engine::ForceMode2D::Impulse);
    }
    Invoke([this] { _isAwake = true; }, kSleepTime);
}

void ItemPickUp::Fields(engine::FieldVisitor& v) {
    v("text", text);
    v("itemOnScene", itemOnScene);
    v("_isAwake", _isAwake);
    v("_rigidbody2D", _rigidbody2D);
}

void ItemPickUp::OnTriggerStay2D(engine::Collider2D& other) {
    if (!_isAwake || _taken || !other.gameObject().CompareTag("Player")) return;
    TryTake();
}

void ItemPickUp::TryTake() {
    ItemScene* scene = itemOnScene.Get();
    Item* item = scene ? scene->GetItem() : nullptr;
    if (!item) return;
    if (!ItemLinks::AddToInventory(item->GetCopy())) return;  // full: it stays and is offered again
    // Set only after the inventory has accepted, so a refusal leaves the next trigger call free to
    // try again.
    _taken = true;
    ItemLinks::PlaySound("Collect");
    if (text) {
        // One unit right and one up: an item at (4, 2, 0) puts its label at (5, 3, 0).
        const engine::Vec3 at = scene->transform().position() + engine::Vec3{1.0f, 1.0f, 0.0f};
        if (engine::GameObject* label = engine::Instantiate(text, at, engine::Vec3{})) {
            if (auto* shown = label->GetComponentInChildren<engine::WorldText>(true))
                shown->text = "+ " + item->ItemName();
        }
    }
    scene->DestroySelf();
}
