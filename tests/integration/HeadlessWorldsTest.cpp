// Worlds made one after another in one process: the second one's assets must not point into the first
// one's templates.
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessWorld.h"
#include "stats/Effect.h"
#include "stats/EnemyStat.h"

namespace {

// An enemy drawn by a sprite takes a poison from the shipped assets, whose look is a template.
void PoisonAnEnemy() {
    engine::HeadlessWorld::Options options;
    options.loadAssets = true;
    engine::HeadlessWorld hw(options);
    const auto* poison = dynamic_cast<const Effect*>(engine::AssetDatabase::Find("effects/poison"));
    ASSERT_NE(poison, nullptr);
    ASSERT_NE(poison->EffectFX(), nullptr);
    auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<EnemyStat>();
    enemy->gameObject().AddComponent<engine::SpriteRenderer>();
    hw.Step();
    ASSERT_NE(enemy->EffectController.AddEffect(poison->Clone(), enemy), nullptr);
    hw.StepSeconds(1.5f);
    EXPECT_LT(enemy->currentHealth, enemy->maxHealth);
    EXPECT_EQ(hw.loadErrorCount(), 0);
}

TEST(HeadlessWorlds, TwoWorldsWithAssetsInARowEachShowAnEffect) {
    PoisonAnEnemy();
    PoisonAnEnemy();
}

}  // namespace
