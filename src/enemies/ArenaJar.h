#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "stats/IDamaged.h"

namespace engine {
struct Sprite;
}

/// A stand-in breakable for the enemy arenas until the dungeon's jars land: the first hit breaks it
/// (broken look, collider off).
class ArenaJar : public engine::Component, public IDamaged {
  public:
    EH_COMPONENT(ArenaJar)
    void Fields(engine::FieldVisitor& v) override;
    bool TakeDamage(float phyDamage, float magDamage) override;
    bool TakeDamage(float phyDamage, float magDamage, bool crit) override;
    bool IsBroken() const { return _broken; }

    const engine::Sprite* broken = nullptr;

  private:
    bool _broken = false;
};
