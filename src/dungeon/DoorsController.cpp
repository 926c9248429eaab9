/*
 * Raises and drops a room's barriers according to whether an enemy is inside the watch circle.
 * Start caches the box colliders, and each physics step then sets colliders and sprites directly
 * from the overlap result. The minimap and onDoorChanged instead follow _isSent, which holds the
 * last state announced, so they act on changes only.
 */
#include "dungeon/DoorsController.h"

#include "dungeon/CombatMusicLink.h"
#include "dungeon/MinimapLink.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

REGISTER_COMPONENT(DoorsController);

void DoorsController::Fields(engine::FieldVisitor& v) {
    v("doors", doors);
    v("whatIsEnemy", whatIsEnemy);
    v("width", width);
}

void DoorsController::Start() {
    // Emptied first so a repeated call adds no duplicates. Doors without a box collider are left
    // out here, yet their sprites are still switched.
    _doorColliders.clear();
    for (auto& d : doors)
        if (auto* g = d.Get())
            if (auto* c = g->GetComponent<engine::BoxCollider2D>()) _doorColliders.push_back(c);
}

void DoorsController::FixedUpdate() {
    const engine::Vec3 p = transform().position();
    const bool enemies = !engine::Physics2D::OverlapCircleAll({p.x, p.y}, width, whatIsEnemy).empty();
    for (auto* c : _doorColliders) c->SetEnabled(enemies);
    // A barrier shows while it stands.
    for (auto& d : doors)
        if (auto* g = d.Get())
            for (auto* r : g->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->SetEnabled(enemies);
    // The minimap follows this lock only when it changes: showing it every step would undo a
    // neighbouring room's fight lock.
    if (enemies && !_isSent) {
        // _isSent starts false, so a room without enemies on its first step announces nothing; the
        // first announcement is a shutting.
        _ON = true;
        _isSent = true;
        if (auto* m = MinimapLink::Current()) m->HideMap();
        onDoorChanged.Invoke(*this);
    } else if (!enemies && _isSent) {
        if (_ON) {
            CombatMusicLink::FightEnded();
            _ON = false;
        }
        _isSent = false;
        if (auto* m = MinimapLink::Current()) m->ShowMap();
        onDoorChanged.Invoke(*this);
    }
}
