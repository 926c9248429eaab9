/*
 * Formats a number as short plain text, first with seven significant digits and, if that yields an
 * exponent, again in fixed form.
 */
#include "traits/NumberText.h"

#include <cmath>
#include <cstdio>

std::string ShortNumber(double value) {
    // Infinity and NaN are shown as "0".
    if (!std::isfinite(value)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", value);
    std::string out = buf;
    // Zero prints without an exponent, so the logarithm below is not taken of it.
    if (out.find('e') != std::string::npos) {
        // Large or tiny values: the fixed form rounded to the same 7 significant digits.
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        // For 0.00001234 the magnitude is -5, which gives 11 decimals and "0.00001234000", trimmed
        // below to "0.00001234".
        const int decimals = magnitude >= 6 ? 0 : 6 - magnitude;
        std::snprintf(buf, sizeof buf, "%.*f", decimals > 40 ? 40 : decimals, value);
        out = buf;
        if (out.find('.') != std::string::npos) {
            while (!out.empty() && out.back() == '0') out.pop_back();
            if (!out.empty() && out.back() == '.') out.pop_back();
        }
    }
    if (out == "-0") out = "0";
    return out;
}
