/*
 * Watches a box around a fighting room each physics step and moves through three stages: waiting
 * for the player, waiting for enemies, then waiting for the enemies to be gone. One layer mask
 * serves all stages, so what `found` means depends on _playerIn. At most one stage passes per
 * step, and a room where no enemy turns up stays in the second with its doors free.
 */
#include "dungeon/DoorManager.h"

#include "dungeon/CombatMusicLink.h"
#include "dungeon/MinimapLink.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Layers.h"

REGISTER_COMPONENT(DoorManager);

void DoorManager::Fields(engine::FieldVisitor& v) {
    v("width", width);
    v("height", height);
    v("position", position);
}

void DoorManager::Start() {
    _doors = gameObject().GetComponentsInChildren<DoorVisual>(true);
    whatToDetact = engine::Layers::GetMask({"Player"});
}

void DoorManager::FixedUpdate() {
    // The offset is added in world axes and the box has angle 0, so turning the room's object
    // doesn't turn the box.
    const engine::Vec3 p = transform().position() + position;
    const bool found = !engine::Physics2D::OverlapBoxAll({p.x, p.y}, {width, height}, 0.0f, whatToDetact).empty();
    if (found && !_playerIn) {
        // The player has come in; from now on the box looks for enemies.
        whatToDetact = engine::Layers::GetMask({"Enemy"});
        _playerIn = true;
    } else if (found && !_isSent) {
        engine::Log::Trace("DoorManager: " + gameObject().name + " shuts its doors");
        if (auto* m = MinimapLink::Current()) m->HideMap();
        CombatMusicLink::FightStarted();
        for (DoorVisual* d : _doors) d->Close();
        _isSent = true;
    } else if (!found && _isSent) {
        engine::Log::Trace("DoorManager: " + gameObject().name + " opens its doors");
        if (auto* m = MinimapLink::Current()) m->ShowMap();
        CombatMusicLink::FightEnded();
        // Leaves already on their way out are skipped; the others decide in Restore whether they
        // stay open or just unlock.
        for (DoorVisual* d : _doors)
            if (!d->IsDestroying()) d->Restore();
        _isSent = false;
        engine::Destroy(this);
    }
}
