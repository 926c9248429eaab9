#pragma once
#include <string>

// A number in its shortest form: at most 7 significant digits, no trailing zeros, no exponent
// (0.6 * 100 shows "60", 2.5 "2.5", -0 "0").
std::string ShortNumber(double value);
