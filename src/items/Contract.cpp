/*
 * Reads a contract's own fields after the shared item fields, and reports data faults
 * independently, so one asset can collect several in a single pass.
 */
#include "items/Contract.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"

REGISTER_ASSET_KIND(Contract);

void Contract::Fields(engine::FieldVisitor& v) {
    Item::Fields(v);
    v("type", type);
    v("_currentScore", _currentScore);
    v("AimScore", AimScore);
}

void Contract::Validate(engine::AssetCheck& check) const {
    ValidateItem(check, 0);
    // ID 99 passes and 100 is reported.
    if (ID >= 100) check.Fail(*this, "ID", std::to_string(ID) + ": contract IDs stay below 100");
    if (AimScore < 1) check.Fail(*this, "AimScore", std::to_string(AimScore) + " is below 1");
    if (_currentScore < 0) check.Fail(*this, "_currentScore", "is negative");
}
