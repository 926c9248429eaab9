#pragma once

/// How a hit becomes lost health: each part is reduced by its protection, the sum is truncated to whole
/// points.
struct DamageRule {
    /// 1 + (P * -0.07) / (P * 0.0049 + 1) in double, narrowed to float. Never below 0: past a
    /// protection of about 15.36 (and below about -204) the curve turns negative, and a hit must not heal.
    static float ProtectionFactor(float protection);
    /// factor * damage in float; 0 for a damage of 0, and never below 0 (negative damage bases of very
    /// low enemy levels do not heal either).
    static float Part(float damage, float protection);
    /// The whole damage of a hit: the float sum of both parts, truncated toward zero.
    static float Damage(float phyDamage, float physicalProtection, float magDamage, float magicProtection);
};
