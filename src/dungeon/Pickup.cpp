/*
 * Runs a collectable from toss to removal. Awake pushes the body and starts a timer, and the
 * trigger callback ignores contacts until that timer has set _isAwake. The subclass supplies Give,
 * Amount and Unit, so this code decides when something is taken and the subclass decides what is
 * given.
 */
#include "dungeon/Pickup.h"

#include "audio/AudioManager.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Instantiate.h"

void Pickup::Fields(engine::FieldVisitor& v) {
    v("text", text);
    v("_isAwake", _isAwake);
    v("_rigidbody2D", _rigidbody2D);
}

void Pickup::Awake() {
    if (!_rigidbody2D) _rigidbody2D = gameObject().GetComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = _rigidbody2D.Get()) {
        // Two whole numbers from -2 to 1: it jumps a little off the spot it was dropped on.
        const int x = engine::Random::Range(-2, 2);
        const int y = engine::Random::Range(-2, 2);
        body->AddForce(engine::Vec2{static_cast<float>(x), static_cast<float>(y)}, engine::ForceMode2D::Impulse);
    }
    Invoke([this] { _isAwake = true; }, kSleepTime);
}

void Pickup::OnTriggerStay2D(engine::Collider2D& other) {
    if (!_isAwake || _taken || !other.gameObject().CompareTag("Player")) return;
    // Give comes before _taken is set, so a refusal leaves the pickup live and a later step with
    // the player still inside tries again.
    if (!Give()) return;
    _taken = true;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play("Collect");
    if (text) {
        const engine::Vec3 at = transform().position() + engine::Vec3{1.0f, 1.0f, 0.0f};
        if (engine::GameObject* label = engine::Instantiate(text, at, engine::Vec3{})) {
            if (auto* shown = label->GetComponentInChildren<engine::WorldText>(true))
                shown->text = "+ " + std::to_string(Amount()) + Unit();
        }
    }
    engine::Destroy(&gameObject());
}
