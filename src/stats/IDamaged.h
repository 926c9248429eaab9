#pragma once

/// Whatever weapons, abilities and explosions can hit: the statistics of enemies and of the adventurer,
/// and breakable objects. Reach it with GetComponent<IDamaged>() or a Ref<IDamaged>.
class IDamaged {
  public:
    virtual ~IDamaged() = default;
    /// True when the hit landed (the adventurer may dodge it).
    virtual bool TakeDamage(float phyDamage, float magDamage) = 0;
    /// The form weapons and projectiles use; `crit` marks a critical hit for the receiver's display.
    virtual bool TakeDamage(float phyDamage, float magDamage, bool crit) = 0;
};
