#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class Effect;

/// Drives the HudPreview scene: hands the adventurer a kit (bag, worn pieces, quick-slot potions),
/// then hurts it, spends some mana and stamina and puts effects on it, so every part of the display
/// has something to show.
class HudPreview : public engine::Component {
  public:
    EH_COMPONENT(HudPreview)

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    std::vector<int> wornIds, quickIds, quickCounts, bagIds;
    float healthLoss = 0, manaLoss = 0, staminaLoss = 0;
    int experience = 0;
    std::vector<const Effect*> effects;

  private:
    void Hurt();
};
