#pragma once

// The numbers double as the default evaluation order: every Flat before every PercentAdd before every
// PercentMult.
enum class StatModifierType : int { Flat = 10, PercentAdd = 20, PercentMult = 30 };
