#include "items/TeleportStone.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "items/ItemLinks.h"

REGISTER_ASSET_KIND(TeleportStone);

void TeleportStone::Fields(engine::FieldVisitor& v) {
    UsableItem::Fields(v);
    v("VictoryPanel", VictoryPanel);
}

void TeleportStone::Use() {
    const std::string scene = engine::SceneManager::GetActiveSceneName();
    if (scene == "StartTavern" || scene == "Tavern") {
        ItemLinks::AddToInventory(this);
        return;
    }
    ItemLinks::HideHud();
    if (VictoryPanel) engine::Instantiate(VictoryPanel);
}
