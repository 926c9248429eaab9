#include "stats/BossStats.h"

REGISTER_COMPONENT(BossStats);

void BossStats::SetLevel(int newLevel) {
    ApplyScaling(newLevel, LevelScaling::Boss(newLevel));
}

void BossStats::Start() {
    EnemyStat::Start();
    ShowBossBar();
}

void BossStats::Die() {
    if (_isDead) return;  // the contract and the portal count once
    CountBossContract();
    OpenPortal();
    EnemyStat::Die();
}
