/*
 * Shows a dodge: Start subscribes to the player's evade event, and each event starts a timed flash
 * through the material's "Evade" value and asks the player's stats for a label.
 */
#include "player/EvadeVisual.h"

#include "engine/core/Color.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(EvadeVisual);

void EvadeVisual::Start() {
    if (!playerStat) playerStat = gameObject().GetComponentInParent<PlayerStat>();
    _renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (PlayerStat* stats = playerStat.Get()) Listen(stats->OnEvadeTriggered, [this] { OnEvade(); });
}

void EvadeVisual::OnEvade() {
    StartCoroutine(Flash());
    if (PlayerStat* stats = playerStat.Get())
        stats->CreatePlayerSign("evade", engine::Color{0.6509804f, 0.6509804f, 0.6509804f, 1.0f}, 2.0f);
}

float EvadeVisual::EvadeValue() const {
    return _renderer ? _renderer->material().GetFloat("Evade") : 0.0f;
}

// Counts kFlashTime down by each frame's delta. At 0.1 s a frame, 0.24 falls to 0.14, 0.04 and
// −0.06, so the flash ends after the third wait.
engine::Coroutine EvadeVisual::Flash() {
    if (!_renderer) co_return;
    _renderer->material().SetFloat("Evade", 1.0f);
    float left = kFlashTime;
    while (left > 0.0f) {
        // A dodge that still ends in death does not flash on.
        if (playerStat && playerStat->currentHealth <= 0.0f) break;
        co_await engine::NextFrame();
        left -= engine::Time::deltaTime;
    }
    // Reached on early death too, so the flash is switched off either way.
    if (_renderer) _renderer->material().SetFloat("Evade", 0.0f);
}

void EvadeVisual::Fields(engine::FieldVisitor& v) {
    v("playerStat", playerStat);
    v("textPb", textPb);
}
