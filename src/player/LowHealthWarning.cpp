/*
 * Each update decides whether health is low and, if so, advances a phase from 0 to 1 that times
 * the beat sound and shapes the glow. _warning holds the previous answer, so entering the state
 * restarts the phase and leaving it hides the glow once.
 */
#include "player/LowHealthWarning.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/SettingsTable.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(LowHealthWarning);

void LowHealthWarning::Fields(engine::FieldVisitor& v) {
    v("glow", glow);
    v("threshold", threshold);
    v("period", period);
    v("beatSound", beatSound);
}

void LowHealthWarning::Start() {
    Show(0.0f);
}

void LowHealthWarning::Update() {
    const PlayerStat* player = PlayerLocator::Find();
    const bool enabled = engine::SettingsTable::Main().GetBoolOr("LowHealthWarning", true);
    // The limit itself warns and zero health does not: with a maximum of 100 and a threshold of
    // 0.3, 30 is low and 31 is not.
    const bool low = enabled && player && player->MaxHealth() > 0 && player->CurrentHealth() > 0 &&
                     player->CurrentHealth() <= player->MaxHealth() * threshold;
    if (!low) {
        if (_warning) Show(0.0f);
        _warning = false;
        return;
    }
    if (!_warning) _phase = 0.0f;  // the first beat at once
    if (_phase == 0.0f && AudioManager::Instance) AudioManager::Instance->Play(beatSound);
    _warning = true;
    // The floor of 0.1 s prevents division by a zero period.
    _phase += engine::Time::deltaTime / std::max(0.1f, period);
    if (_phase >= 1.0f) _phase = 0.0f;
    // A quick swell with each beat, fading through the rest of the period.
    const float pulse = std::exp(-4.0f * _phase);
    // Alpha falls from 1 at phase 0 to about 0.36 near phase 1, as exp(−4) is about 0.018.
    Show(0.35f + 0.65f * pulse);
}

void LowHealthWarning::Show(float alpha) {
    if (!glow) return;
    engine::Color c = glow->color;
    c.a = alpha;
    glow->color = c;
    glow->gameObject().SetActive(alpha > 0.0f);
}
