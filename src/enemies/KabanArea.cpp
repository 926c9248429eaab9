/*
 * Turns trigger contacts of the charge's hit area into calls on the Kaban found among its parents.
 * Start looks up that owner and its damage; after that OnTriggerEnter2D sorts each contact by tag
 * or layer.
 */
#include "enemies/KabanArea.h"

#include "enemies/EnemyLayers.h"

#include "enemies/Kaban.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Layers.h"
#include "stats/EnemyStat.h"

REGISTER_COMPONENT(KabanArea);

void KabanArea::Start() {
    _kaban = gameObject().GetComponentInParent<Kaban>();
    if (Kaban* k = _kaban.Get()) {
        _parentAnimator = k->_animator;
        if (EnemyStat* s = k->gameObject().GetComponent<EnemyStat>()) {
            // Both amounts are read once, so later changes to the stats do not reach this area.
            // Without an EnemyStat they stay 0.
            _physicalDamage = s->physicalDamage.Value();
            _magicDamage = s->magicDamage.Value();
        }
    }
}

void KabanArea::OnTriggerEnter2D(engine::Collider2D& other) {
    Kaban* k = _kaban.Get();
    if (!k || !isActiveAndEnabled()) return;
    engine::GameObject& hit = other.gameObject();
    if (hit.CompareTag("Player")) {
        k->EndCharge(true, &other, _physicalDamage, _magicDamage);
    } else if (hit.layer() == EnemyLayers::Wall()) {
        if (!IgnoreWalls) k->EndCharge(false, nullptr, 0, 0);
    } else if (hit.layer() == EnemyLayers::EnvObjects()) {
        k->Smash(other, _physicalDamage, _magicDamage);
    }
}
