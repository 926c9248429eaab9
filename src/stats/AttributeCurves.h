#pragma once

/// Shared shape of the percentage curves derived from an attribute.
struct AttributeCurves {
    /// 100 * (k v) / (k v + 1) in double, truncated toward zero to a whole number: approaches 100
    /// without reaching it.
    static float WholePercent(double k, float v);
};
