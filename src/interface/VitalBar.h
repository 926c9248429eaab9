#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "interface/Bar.h"

class Stat;

/// A bar of health, mana or stamina: the main bar follows the value at once, the trailing bar holds
/// what was lost for 0.8 s and then falls to it; the label reads "current/maximum" in whole numbers.
class VitalBar : public Bar {
  public:
    engine::Ref<engine::ui::Text> Value;

    void Fields(engine::FieldVisitor& v) override;

    /// A change of the vital to v.
    void Changed(float v);
    /// The label for a value and maximum: whole numbers, a value above 0 and below 1 reading 1 when
    /// `roundUpFraction`.
    static std::string Label(float value, float maximum, bool roundUpFraction);

  protected:
    void Hear(PlayerStat& player) override;
    void Tick(PlayerStat& player, float dt) override;
    virtual engine::Event<float>& Heard(PlayerStat& player) const = 0;
    virtual float Current(const PlayerStat& player) const = 0;
    virtual Stat& Maximum(PlayerStat& player) const = 0;
    virtual bool RoundsUpFraction() const { return false; }

  private:
    float _heard = -1.0f;  // the last value shown
};
