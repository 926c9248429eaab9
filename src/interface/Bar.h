#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

class PlayerStat;

/// Base of the display's bars: a main bar and a trailing bar that shows, for a moment, what was just
/// lost (or, for experience, just gained) before it catches up at 100 a second.
class Bar : public engine::Component {
  public:
    static constexpr float DAMAGED_HEALTH_SHRINK_TIMER_MAX = 0.8f;
    static constexpr float kCatchUpPerSecond = 100.0f;

    float damagedHealthShrinkTimer = 0.0f;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Slider> changedslider;

    /// Listens to the adventurer's statistics; a bar without both sliders is a load error.
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The adventurer listened to (none until one is found).
    PlayerStat* player() const { return _player.Get(); }

    /// NaN and negative values read as 0.
    static float Clamped(float value);

  protected:
    /// Starts listening to the found adventurer (Component::Listen).
    virtual void Hear(PlayerStat& player) = 0;
    /// The bar's frame: maxima, timers and catching up.
    virtual void Tick(PlayerStat& player, float dt) = 0;
    /// Sets both sliders' maximum (before any value, so a value is never cut by an old maximum).
    void SetMaximum(float maximum);

  private:
    void Find();
    engine::Ref<PlayerStat> _player;
};
