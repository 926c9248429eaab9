/*
 * Stateless arithmetic in which Damage passes each kind through Part, and Part through
 * ProtectionFactor.
 */
#include "stats/DamageRule.h"

#include <cmath>

float DamageRule::ProtectionFactor(float protection) {
    const double p = static_cast<double>(protection);
    // Protection 0 gives 1; protection 10 gives 1 - 0.7 / 1.049, about 0.33, so a part of 30
    // becomes about 10.
    const float factor = static_cast<float>(1.0 + (p * -0.07) / (p * 0.0049 + 1.0));
    return factor > 0.0f ? factor : 0.0f;  // also turns NaN (an infinite protection) into 0
}

float DamageRule::Part(float damage, float protection) {
    if (damage == 0.0f) return 0.0f;
    const float part = ProtectionFactor(protection) * damage;
    return part > 0.0f ? part : 0.0f;
}

float DamageRule::Damage(float phyDamage, float physicalProtection, float magDamage, float magicProtection) {
    const float sum = Part(phyDamage, physicalProtection) + Part(magDamage, magicProtection);
    return std::trunc(sum);
}
