#include "stats/AttributeCurves.h"

#include <cmath>

float AttributeCurves::WholePercent(double k, float v) {
    const double x = k * static_cast<double>(v);
    // std::trunc rather than an integer cast: a runaway attribute gives a float, not undefined behaviour.
    return static_cast<float>(std::trunc(100.0 * x / (x + 1.0)));
}
