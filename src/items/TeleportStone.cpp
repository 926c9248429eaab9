#include "items/TeleportStone.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "core/LevelManager.h"
#include "engine/core/Transform.h"
#include "items/ItemLinks.h"
#include "items/ItemScene.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(TeleportStone);

void TeleportStone::Fields(engine::FieldVisitor& v) {
    UsableItem::Fields(v);
    v("VictoryPanel", VictoryPanel);
}

void TeleportStone::Use() {
    if (LevelManager::InTavern()) {
        // A full bag must not swallow the stone: it lies beside the adventurer instead.
        if (!ItemLinks::AddToInventory(this)) {
            if (PlayerStat* player = ItemLinks::Player())
                ItemScene::SpawnItemScene(player->transform().position(), this);
        }
        return;
    }
    // The level manager hides the interface and refuses a second end of the run.
    if (!LevelManager::OpenVictoryPanel(VictoryPanel, "stone")) return;
    ModifyStats();
    ItemLinks::HideHud();
}
