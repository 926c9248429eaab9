#pragma once
#include "dungeon/Pickup.h"
#include "engine/scene/ComponentRegistry.h"

/// An experience orb: XPAmount gained by the adventurer.
class XP : public Pickup {
  public:
    EH_COMPONENT(XP)
    int XPAmount = 0;
    void Fields(engine::FieldVisitor& v) override;

  protected:
    bool Give() override;
    int Amount() const override { return XPAmount; }
    const char* Unit() const override { return " XP"; }
};
