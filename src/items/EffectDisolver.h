#pragma once
#include "items/UsableItem.h"
#include "stats/EffectType.h"

/// Removes every active effect of one type from the adventurer.
class EffectDisolver : public UsableItem {
  public:
    EH_ASSET_KIND(EffectDisolver)
    void Fields(engine::FieldVisitor& v) override;
    void ModifyStats() override;

    ::EffectType effectType = ::EffectType::Poison;
};
