/*
 * Registers the skin asset kind, reads its two fields, and fails a skin that has no frames or a
 * negative ID, while uniqueness of IDs is requested once during static initialization.
 */
#include "items/AvatarSkin.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"

REGISTER_ASSET_KIND(AvatarSkin);

namespace {
const uint64_t kUniqueSkinIDs =
    engine::AssetDatabase::RequireUnique<AvatarSkin, int>("ID", [](const AvatarSkin& s) { return s.ID; });
}  // namespace

void AvatarSkin::Fields(engine::FieldVisitor& v) {
    v("skin", skin);
    v("ID", ID);
}

void AvatarSkin::Validate(engine::AssetCheck& check) const {
    (void)kUniqueSkinIDs;
    if (skin.empty()) check.Fail(*this, "skin", "names no frames");
    if (ID < 0) check.Fail(*this, "ID", std::to_string(ID) + " is negative");
}
