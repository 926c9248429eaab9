/*
 * Adds a burn time to an equipment item, loading and checking it after the base class has handled
 * its own fields.
 */
#include "items/Lamp.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"

REGISTER_ASSET_KIND(Lamp);

void Lamp::Fields(engine::FieldVisitor& v) {
    EquipmentItem::Fields(v);
    v("timeToBurn", timeToBurn);
}

void Lamp::Validate(engine::AssetCheck& check) const {
    EquipmentItem::Validate(check);
    // Written as a negation so that NaN, which fails every comparison, is reported too.
    if (!(timeToBurn >= 0.0f)) check.Fail(*this, "timeToBurn", "must be 0 or more");
}
