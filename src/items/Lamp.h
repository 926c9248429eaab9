#pragma once
#include "items/EquipmentItem.h"

/// An attribute-slot piece with a burn time (authored; nothing reads it).
class Lamp : public EquipmentItem {
  public:
    EH_ASSET_KIND(Lamp)
    void Fields(engine::FieldVisitor& v) override;
    void Validate(engine::AssetCheck& check) const override;

    float timeToBurn = 0.0f;
};
