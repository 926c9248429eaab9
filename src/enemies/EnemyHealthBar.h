#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class EnemyStat;
namespace engine {
class GameObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

/// The bar over a hurt enemy, on a world-space canvas below it: name, level, protections, health, and a
/// trailing bar that holds the lost health for 0.8 s after the latest hit, then drains at 100 a second.
/// Hidden until the first hit; gone with the enemy's death.
class EnemyHealthBar : public engine::Component {
  public:
    EH_COMPONENT(EnemyHealthBar)
    static constexpr float DAMAGED_HEALTH_SHRINK_TIMER_MAX = 0.8f;

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
    void ChangeHealth(float damage, bool isCrit);
    void DeleteBar();

    float damagedHealthShrinkTimer = 0.0f;
    engine::Ref<EnemyStat> _enemyStat;
    engine::Ref<engine::ui::Text> enemyName;
    engine::Ref<engine::ui::Text> level;
    engine::Ref<engine::ui::Slider> sliderHealth;
    engine::Ref<engine::ui::Slider> _damagedSlider;
    engine::Ref<engine::GameObject> UI;
    engine::Ref<engine::GameObject> _phDeffense;
    engine::Ref<engine::ui::Text> _phValue;
    engine::Ref<engine::GameObject> _mpDeffense;
    engine::Ref<engine::ui::Text> _mpValue;
};
