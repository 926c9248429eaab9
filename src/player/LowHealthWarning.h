#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

/// Pulses a red glow at the screen's edges, with a heartbeat, while the adventurer's health is low (the
/// "LowHealthWarning" setting turns it off). The glow follows game time, so a pause stops it.
class LowHealthWarning : public engine::Component {
  public:
    EH_COMPONENT(LowHealthWarning)

    engine::Ref<engine::ui::Image> glow;
    /// Health at or under this share of the maximum warns.
    float threshold = 0.3f;
    /// Seconds from one beat to the next.
    float period = 1.1f;
    /// The sound of each beat (the sound table's name).
    std::string beatSound = "LowHealth";

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    bool warning() const { return _warning; }

  private:
    void Show(float alpha);
    bool _warning = false;
    float _phase = 0.0f;
};
