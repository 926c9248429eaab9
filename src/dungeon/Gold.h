/*
 * Fills in what Pickup leaves open for money: Give pays GoldAmount, and Amount and Unit describe
 * that same sum.
 */
#pragma once
#include "dungeon/Pickup.h"
#include "engine/scene/ComponentRegistry.h"

/// A coin: GoldAmount into the adventurer's purse.
class Gold : public Pickup {
  public:
    EH_COMPONENT(Gold)
    int GoldAmount = 0;
    void Fields(engine::FieldVisitor& v) override;

  protected:
    bool Give() override;
    int Amount() const override { return GoldAmount; }
    const char* Unit() const override { return " Gold"; }
};
