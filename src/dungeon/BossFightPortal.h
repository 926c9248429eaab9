#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "stats/PortalLink.h"

class BossStats;

/// The boss room's way out and the boss's health bar. The first one is Instance; it hides the bar until
/// the boss shows up, then follows the boss's health hit by hit. The boss's death opens the portal (the
/// open look, with the win trigger behind it, replaces the closed one) and hides the bar.
class BossFightPortal : public engine::Component, public PortalLink {
  public:
    EH_COMPONENT(BossFightPortal)

    static engine::Ref<BossFightPortal> Instance;

    engine::Ref<engine::GameObject> healthbar;
    engine::Ref<engine::ui::Slider> bosshealthSlider;
    /// The boss's name over the bar (optional).
    engine::Ref<engine::ui::Text> bossName;
    engine::Ref<engine::GameObject> portal;
    engine::Ref<engine::GameObject> portalEmpty;

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The bar's value, when there is a bar.
    void SetBossHealth(float health);
    void TurnThePortal();
    /// Shows or hides the bar, when there is one.
    void HealthBar(bool show);
    bool IsOpen() const { return _open; }

    // PortalLink
    void OpenPortal() override;
    void BossAppeared(BossStats& boss) override;

  private:
    bool _open = false;
};
