#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "interface/Bar.h"

/// The experience bar: hidden until experience changes, then shown for 3.5 s. The trailing bar jumps to
/// the new amount and the main bar rises to it once 0.8 s have passed without a gain. Its maximum is
/// what the adventurer's level needs.
class ExperienceBar : public Bar {
  public:
    EH_COMPONENT(ExperienceBar)

    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> LevelBorder;
    engine::Ref<engine::GameObject> VisualObject;
    float _displayTime = 3.5f;
    float _timeLeft = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    /// A change of experience to v.
    void Changed(float v);

  protected:
    void Hear(PlayerStat& player) override;
    void Tick(PlayerStat& player, float dt) override;

  private:
    void ShowLevel(const PlayerStat& player);
    int _shownLevel = -1;
    float _heard = 0.0f;  // the last amount taken
};
