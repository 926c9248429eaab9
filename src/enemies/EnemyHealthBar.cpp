/*
 * Shows an enemy's health from its notifications: Start fills in the texts and full bar and hides
 * the UI, a hit makes ChangeHealth reveal and lower it, and Update lets the trailing bar catch up.
 * The two meet in damagedHealthShrinkTimer, which each hit restarts and Update counts down. Death
 * removes the whole bar object.
 */
#include "enemies/EnemyHealthBar.h"

#include <algorithm>
#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "stats/EnemyStat.h"
#include "text/LocalizationSystem.h"

REGISTER_COMPONENT(EnemyHealthBar);

namespace {
// A protection of 0 hides the icon. The number is cut, not rounded: 7.9 shows as 7, and 0.5 shows
// the icon with 0.
void ShowProtection(engine::GameObject* icon, engine::ui::Text* text, float value) {
    if (!icon) return;
    icon->SetActive(value != 0.0f);
    if (value != 0.0f && text) text->text = std::to_string(static_cast<int>(value));
}
}  // namespace

void EnemyHealthBar::Fields(engine::FieldVisitor& v) {
    v("enemyName", enemyName);
    v("level", level);
    v("sliderHealth", sliderHealth);
    v("_damagedSlider", _damagedSlider);
    v("UI", UI);
    v("_phDeffense", _phDeffense);
    v("_phValue", _phValue);
    v("_mpDeffense", _mpDeffense);
    v("_mpValue", _mpValue);
}

void EnemyHealthBar::Start() {
    _enemyStat = gameObject().GetComponentInParent<EnemyStat>();
    EnemyStat* s = _enemyStat.Get();
    if (s) {
        Listen(s->onReceivedDamage, [this](float damage, bool isCrit) { ChangeHealth(damage, isCrit); });
        Listen(s->onDie, [this] { DeleteBar(); });
        if (engine::ui::Slider* bar = sliderHealth.Get()) {
            bar->SetMaxValue(s->maxHealth);
            bar->SetValue(s->maxHealth);
        }
        if (engine::ui::Text* n = enemyName.Get())
            n->text = LocalizationSystem::GetLocalisedValue(s->characterName);
        if (engine::ui::Text* l = level.Get()) l->text = std::to_string(s->level);
        // Protections are read once here, so later changes to them do not reach the bar.
        ShowProtection(_phDeffense.Get(), _phValue.Get(), s->physicalProtection.Value());
        ShowProtection(_mpDeffense.Get(), _mpValue.Get(), s->magicProtection.Value());
    }
    if (engine::GameObject* root = UI.Get()) root->SetActive(false);
}

void EnemyHealthBar::ChangeHealth(float, bool) {
    engine::GameObject* root = UI.Get();
    if (root && !root->activeSelf()) root->SetActive(true);
    damagedHealthShrinkTimer = DAMAGED_HEALTH_SHRINK_TIMER_MAX;
    // The value comes from currentHealth rather than from the damage passed in, so the bar cannot
    // drift from the statistics by adding up hits.
    if (engine::ui::Slider* bar = sliderHealth.Get(); bar && _enemyStat)
        bar->SetValue(_enemyStat->currentHealth);
}

void EnemyHealthBar::Update() {
    engine::GameObject* root = UI.Get();
    if (root && !root->activeSelf()) return;
    damagedHealthShrinkTimer -= engine::Time::deltaTime;
    // The timer keeps falling below zero while the trail drains, and a new hit sets it back to
    // 0.8, which pauses the drain.
    if (damagedHealthShrinkTimer >= 0.0f) return;
    engine::ui::Slider* bar = sliderHealth.Get();
    engine::ui::Slider* trail = _damagedSlider.Get();
    // With the bar at 40 and the trail at 100, a 0.02 s frame lowers the trail to 98, and the gap
    // closes in about 0.6 s. The max stops it from passing below the bar.
    if (bar && trail && bar->value() < trail->value())
        trail->SetValue(std::max(bar->value(), trail->value() - 100.0f * engine::Time::deltaTime));
}

void EnemyHealthBar::DeleteBar() {
    engine::Destroy(&gameObject());
}
