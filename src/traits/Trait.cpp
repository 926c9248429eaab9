/*
 * Loads and checks the data that traits share and turns _name into their shown texts. One
 * localization key, made from _name, serves the name and both descriptions, so changing _name
 * moves all three lookups. The effect hooks are empty here and left to the derived kinds.
 */
#include "traits/Trait.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/render/SpriteField.h"
#include "text/LocalizationSystem.h"

REGISTER_ASSET_KIND(Trait);

namespace {
// The player record stores traits by ID, so two traits may not share one.
const uint64_t kUniqueIDs =
    engine::AssetDatabase::RequireUnique<Trait, int>("ID", [](const Trait& trait) { return trait.ID; });
}  // namespace

void Trait::Fields(engine::FieldVisitor& v) {
    v("ID", ID);
    v("Icon", Icon);
    v("Type", Type);
    v("_name", _name);
    v("_description", _description);
    v("_briefDescription", _briefDescription);
}

// The cast to void only marks kUniqueIDs as used; its initializer has already set up the
// uniqueness rule.
void Trait::Validate(engine::AssetCheck& check) const {
    (void)kUniqueIDs;
    if (ID == 0) check.Fail(*this, "ID", "is 0: a stored 0 would name no trait");
    if (_name.empty()) check.Fail(*this, "_name", "is empty: the name is the key of the shown texts");
    if (!Icon) check.Fail(*this, "Icon", "is missing: the trait slots show it");
}

void Trait::ApplyTrait(TraitHolder&) {}
void Trait::DeleteTrait(TraitHolder&) {}

std::string Trait::NameKey() const {
    return LocalizationSystem::MakeKey(_name);
}
std::string Trait::Name() const {
    return LocalizationSystem::GetLocalisedValue(NameKey());
}
std::string Trait::Description() const {
    // A _name of "Tough" is looked up as "Tough_desc".
    return LocalizationSystem::GetLocalisedValue(NameKey() + "_desc");
}
std::string Trait::BriefDescription() const {
    return LocalizationSystem::GetLocalisedValue(NameKey() + "_brief_desc");
}
