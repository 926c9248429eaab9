/*
 * Fills in what enemies leave behind and registers itself as the PickupLink through which the
 * statistics reach it. Awake and OnDestroy keep one instance in force: registration and the static
 * reference are set and cleared together.
 */
#include "dungeon/DungeonPickups.h"

#include "dungeon/Gold.h"
#include "dungeon/XP.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "items/ItemScene.h"
#include "items/ItemsAsset.h"

REGISTER_COMPONENT(DungeonPickups);

engine::Ref<DungeonPickups> DungeonPickups::Instance;

void DungeonPickups::Awake() {
    if (Instance) {
        engine::Destroy(&gameObject());  // a second set of managers (the menu's own)
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    PickupLink::Register(this);
}

void DungeonPickups::OnDestroy() {
    // A duplicate turned away in Awake also ends up here; it must not unregister the instance
    // still in force.
    if (Instance.Get() != this) return;
    Instance = nullptr;
    PickupLink::Unregister(this);
}

void DungeonPickups::SetPickupAmounts(engine::GameObject* gold, engine::GameObject* orb, int gainedGold,
                                      int gainedXP) {
    // The amounts are written straight to the components; a missing object or component is
    // skipped, and the other is still set.
    if (Gold* g = gold ? gold->GetComponent<Gold>() : nullptr) g->GoldAmount = gainedGold;
    if (XP* x = orb ? orb->GetComponent<XP>() : nullptr) x->XPAmount = gainedXP;
}

void DungeonPickups::DropItem(engine::Vec3 position, int playerLevel) {
    ItemsAsset* loot = ItemsAsset::instance.Get();
    // Without a loot table, or when it yields no item, nothing is dropped.
    if (Item* item = loot ? loot->GenerateItemBasedLevel(playerLevel) : nullptr)
        ItemScene::SpawnItemScene(position, item);
}
