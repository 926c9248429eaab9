/*
 * Saves and checks the data shared by all abilities and turns abilityName into the localised name
 * and description, both looked up by the same key.
 */
#include "abilities/Ability.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/render/SpriteField.h"
#include "text/LocalizationSystem.h"

namespace {
// Records store abilities by ID, so two abilities of one ID cannot both load.
[[maybe_unused]] const uint64_t kUniqueIDs = engine::AssetDatabase::RequireUnique<Ability, int>("ID", [](const Ability& a) { return a.ID; });
}  // namespace

// _enemyMask stays out of the stored fields because it is set again before area queries.
void Ability::Fields(engine::FieldVisitor& v) {
    v("ID", ID);
    v("Type", Type);
    v("abilityName", abilityName);
    v("description", description);
    v("sprite", sprite);
}

void Ability::Validate(engine::AssetCheck& check) const {
    if (ID == 0) check.Fail(*this, "ID", "0 marks an empty quick slot in the record; an ability needs another ID");
    if (abilityName.empty()) check.Fail(*this, "abilityName", "an ability needs a name (its text key)");
}

std::string Ability::AbilityName() const {
    return LocalizationSystem::GetLocalisedValue(LocalizationSystem::MakeKey(abilityName));
}

// "Fire Ball" gives the key "Fire_Ball", so the text is looked up under "Fire_Ball_desc".
std::string Ability::Description() const {
    return LocalizationSystem::GetLocalisedValue(LocalizationSystem::MakeKey(abilityName) + "_desc");
}
