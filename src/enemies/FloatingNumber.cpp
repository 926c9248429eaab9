/*
 * Turns the damage events of the EnemyStat on the same object into text objects made from textPb.
 * Start subscribes to them, and without an EnemyStat no events arrive; ReceiveDamage can also be
 * called directly and returns the object it made, or null.
 */
#include "enemies/FloatingNumber.h"

#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/SettingsTable.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Instantiate.h"
#include "stats/EnemyStat.h"

REGISTER_COMPONENT(FloatingNumber);

void FloatingNumber::Fields(engine::FieldVisitor& v) {
    v("textPb", textPb);
}

void FloatingNumber::Start() {
    if (auto* stats = gameObject().GetComponent<EnemyStat>()) {
        Listen(stats->onReceivedDamage, [this](float damage, bool isCrit) { ReceiveDamage(damage, isCrit); });
        // A dying enemy shows no more numbers (hits between its death and the end of the frame).
        Listen(stats->onDie, [this] { SetEnabled(false); });
    }
}

engine::GameObject* FloatingNumber::ReceiveDamage(float damage, bool isCrit) {
    if (!textPb || !isActiveAndEnabled()) return nullptr;
    const engine::Vec3 at = transform().position();
    // Spreads the numbers sideways so that quick hits do not all cover each other: at x = 2 they
    // appear between 1.75 and 2.25.
    const float x = engine::Random::Range(at.x - 0.25f, at.x + 0.25f);
    // Drawn either way, so the setting never changes what a seeded run does.
    if (!engine::SettingsTable::Main().GetBoolOr("DamageNumbers", true)) return nullptr;
    engine::GameObject* number =
        engine::Instantiate(textPb, engine::Vec3{x, at.y + 0.5f, at.z}, engine::Vec3{});
    if (!number) return nullptr;
    if (auto* text = number->GetComponentInChildren<engine::WorldText>(true)) {
        // The cast drops the fraction, so 7.9 shows as 7 and 0.4 as 0.
        text->text = std::to_string(static_cast<long long>(damage));
        if (isCrit) {
            text->fontSize = 4.0f;
            text->color = engine::Color{218 / 255.0f, 33 / 255.0f, 45 / 255.0f, 1.0f};
        } else {
            text->color = engine::Color{1.0f, 168 / 255.0f, 0.0f, 1.0f};
        }
    }
    return number;
}
