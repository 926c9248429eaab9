#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "stats/EnemyStat.h"

/// The boss's statistics: its own level scaling (bonuses unused), and a death that counts the boss
/// contract and opens the exit portal before the enemy death.
class BossStats : public EnemyStat {
  public:
    EH_COMPONENT(BossStats)

    /// The enemy's start, then the boss bar is told the boss is up.
    void Start() override;
    void SetLevel(int level) override;
    void Die() override;

  private:
    // Calls to the folders above (EnemyStatLinks.cpp).
    void CountBossContract();
    void OpenPortal();
    void ShowBossBar();
};
