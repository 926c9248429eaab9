#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/scene/FieldRules.h"

/// Tuning fields that must be above 0 (ranges, speeds, times): data breaking the rule does not load.
inline void PositiveField(engine::FieldVisitor& v, const char* name, float& value) {
    engine::Positive<float> rule{&value};
    v(name, rule);
}
