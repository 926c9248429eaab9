#pragma once
#include "stats/DamageSource.h"

class IDamaged;
namespace engine {
class GameObject;
}

/// A dungeon object's harm (a trap's bite, a blast): the adventurer's hit names the object as its
/// source (the run's cause of death) and is told to those that follow what hurts it; anything else is
/// hit plainly, by the two-part form.
class HarmSource {
  public:
    static bool Hit(IDamaged& target, const engine::GameObject& object, float physical,
                    const DamageSource& source);
};
