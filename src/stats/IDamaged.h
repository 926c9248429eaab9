#pragma once
#include "stats/DamageSource.h"

/// Whatever weapons, abilities and explosions can hit: the statistics of enemies and of the adventurer,
/// and breakable objects. Reach it with GetComponent<IDamaged>() or a Ref<IDamaged>.
class IDamaged {
  public:
    virtual ~IDamaged() = default;
    /// True when the hit landed (the adventurer may dodge it).
    virtual bool TakeDamage(float phyDamage, float magDamage) = 0;
    /// The form weapons and projectiles use; `crit` marks a critical hit for the receiver's display.
    virtual bool TakeDamage(float phyDamage, float magDamage, bool crit) = 0;
    /// The same hit naming what it came from; receivers that keep no record of it take the plain form.
    virtual bool TakeDamage(float phyDamage, float magDamage, bool crit, const DamageSource& source) {
        (void)source;
        return TakeDamage(phyDamage, magDamage, crit);
    }
};
