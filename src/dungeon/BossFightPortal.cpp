/*
 * Drives the boss's health bar and the portal's two looks. Awake registers the first instance with
 * PortalLink, whose interface brings in the two events: BossAppeared fills and shows the bar, and
 * OpenPortal swaps the portal objects and hides it.
 */
#include "dungeon/BossFightPortal.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "stats/BossStats.h"
#include "text/LocalizationSystem.h"

REGISTER_COMPONENT(BossFightPortal);

engine::Ref<BossFightPortal> BossFightPortal::Instance;

void BossFightPortal::Fields(engine::FieldVisitor& v) {
    v("healthbar", healthbar);
    v("bosshealthSlider", bosshealthSlider);
    v("bossName", bossName);
    v("portal", portal);
    v("portalEmpty", portalEmpty);
}

void BossFightPortal::Awake() {
    // A later portal stays unregistered and leaves its bar as it was; OnDestroy skips it for the
    // same reason.
    if (Instance) return;
    Instance = this;
    PortalLink::Register(this);
    HealthBar(false);
}

void BossFightPortal::OnDestroy() {
    if (Instance.Get() != this) return;
    Instance = nullptr;
    PortalLink::Unregister(this);
}

void BossFightPortal::SetBossHealth(float health) {
    if (engine::ui::Slider* bar = bosshealthSlider.Get()) bar->SetValue(health);
}

void BossFightPortal::TurnThePortal() {
    _open = true;
    if (engine::GameObject* open = portal.Get()) open->SetActive(true);
    if (engine::GameObject* shut = portalEmpty.Get()) shut->SetActive(false);
    engine::Log::Info("The boss portal opens");
}

void BossFightPortal::HealthBar(bool show) {
    if (engine::GameObject* bar = healthbar.Get()) bar->SetActive(show);
}

void BossFightPortal::OpenPortal() {
    TurnThePortal();
    HealthBar(false);
}

void BossFightPortal::BossAppeared(BossStats& boss) {
    if (engine::ui::Slider* bar = bosshealthSlider.Get()) {
        // The range is set before the value, so that the health is placed on this boss's scale.
        bar->SetMinValue(0.0f);
        bar->SetMaxValue(boss.maxHealth);
    }
    if (engine::ui::Text* label = bossName.Get())
        label->text = LocalizationSystem::GetLocalisedValue(boss.characterName);
    SetBossHealth(boss.currentHealth);
    HealthBar(true);
    // The listener holds a Ref and checks it on each hit, not a bare reference to the boss.
    engine::Ref<BossStats> followed = &boss;
    // The damage amount is ignored; the bar is set from the boss's current health, so it cannot
    // drift from it.
    Listen(boss.onReceivedDamage, [this, followed](float, bool) {
        if (BossStats* b = followed.Get()) SetBossHealth(b->currentHealth);
    });
}
