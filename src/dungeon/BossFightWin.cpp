#include "dungeon/BossFightWin.h"

#include "core/LevelManager.h"
#include "dungeon/BossFightPortal.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

REGISTER_COMPONENT(BossFightWin);

void BossFightWin::Fields(engine::FieldVisitor& v) {
    v("VictoryPanel", VictoryPanel);
}

// Two "Player" colliders, or two physics steps of one frame, would open two victory panels.
void BossFightWin::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_won || !other.gameObject().CompareTag("Player")) return;
    if (BossFightPortal* portal = BossFightPortal::Instance.Get(); portal && !portal->IsOpen()) return;
    _won = true;
    engine::Log::Info("The boss room is left in victory");
    LevelManager::OpenVictoryPanel(VictoryPanel, "boss");
}
