/*
 * Turns a worn piece's bonuses into statistic modifiers and takes them back when it comes off.
 * Equip and Unequip are tied together by Source(): every modifier is tagged with it, so removal
 * needs no record of the amounts. Unequip then lowers the current health, mana and stamina to the
 * maxima that remain. The protected helpers give derived items the same tagging, along with cost
 * payment and the projectile shot.
 */
#include "items/EquipmentItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "items/FlyingObject.h"
#include "items/ItemLinks.h"
#include "stats/Effect.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(EquipmentItem);

namespace {
// Protection from this bonus on cuts the dodge chance.
constexpr int kDodgeCutFrom = 7;
}  // namespace

void EquipmentItem::Fields(engine::FieldVisitor& v) {
    Item::Fields(v);
    v("EqipmnetArmorType", EqipmnetArmorType);
    v("equipmentType", equipmentType);
    v("AttackAnimationType", AttackAnimationType);
    v("IdleAnimation", IdleAnimation);
    v("physicalDamageBonus", physicalDamageBonus);
    v("physicalProtectionBonus", physicalProtectionBonus);
    v("magicDamageBonus", magicDamageBonus);
    v("magicProtectionBonus", magicProtectionBonus);
    v("willBonus", willBonus);
    v("vitalityBonus", vitalityBonus);
    v("mindBonus", mindBonus);
    v("agilityBonus", agilityBonus);
    v("physicalDamagePercentBonus", physicalDamagePercentBonus);
    v("physicalProtectionPercentBonus", physicalProtectionPercentBonus);
    v("magicDamagePercentBonus", magicDamagePercentBonus);
    v("magicProtectionPercentBonus", magicProtectionPercentBonus);
    v("requiredStrength", requiredStrength);
    v("requiredIntelligence", requiredIntelligence);
    v("requiredAgility", requiredAgility);
    v("_effect", _effect);
    v("AttackEffect", AttackEffect);
}

// Each failed check is reported separately and none ends the pass, so a piece with two negative
// requirements gets two reports.
void EquipmentItem::Validate(engine::AssetCheck& check) const {
    Item::Validate(check);
    if (stackMaxSize != 1)
        check.Fail(*this, "stackMaxSize", std::to_string(stackMaxSize) + ": equipment stacks 1");
    const std::pair<const char*, int> required[] = {{"requiredStrength", requiredStrength},
                                                    {"requiredIntelligence", requiredIntelligence},
                                                    {"requiredAgility", requiredAgility}};
    for (const auto& [path, value] : required)
        if (value < 0) check.Fail(*this, path, std::to_string(value) + " is negative");
}

// Each call adds a fresh set of modifiers and nothing here looks for an earlier set, so a caller
// should pair every Equip with an Unequip.
void EquipmentItem::Equip(PlayerStat& stats) {
    const ModifierSource source = Source();
    auto flat = [&](Stat& stat, int bonus) {
        if (bonus != 0)
            stat.AddModifier(StatModifier(static_cast<float>(bonus), StatModifierType::Flat, source));
    };
    // Attributes go through ModifyAttribute instead of AddModifier, and Unequip mirrors this with
    // RemoveAttribute.
    auto attribute = [&](CharacterAttribute& attr, int bonus) {
        if (bonus != 0)
            attr.ModifyAttribute(StatModifier(static_cast<float>(bonus), StatModifierType::Flat, source));
    };
    // These bonuses are passed as PercentMult modifiers with the stored number unscaled, so the
    // asset must hold the value in the form StatModifier expects.
    auto percent = [&](Stat& stat, float bonus) {
        if (bonus != 0.0f) stat.AddModifier(StatModifier(bonus, StatModifierType::PercentMult, source));
    };

    flat(stats.physicalDamage, physicalDamageBonus);
    flat(stats.physicalProtection, physicalProtectionBonus);
    if (physicalProtectionBonus >= kDodgeCutFrom) {
        // Integer division on purpose: q is 0 for bonuses 7 to 21, so the dodge chance drops to 0.
        Stat& dodge = stats.Agility.dodgeChance;
        // The dodge chance is read before the modifier goes in, and before this piece's own
        // agility bonus. The result is a fixed amount that does not follow later changes: with d
        // at 20 and a protection bonus of 10, q is (12 - 10) / 10 = 0 and the modifier is 20 * -1
        // = -20.
        const float d = dodge.Value();
        const int q = (12 - physicalProtectionBonus) / 10;
        dodge.AddModifier(StatModifier(d * static_cast<float>(q - 1), StatModifierType::Flat, source));
    }
    flat(stats.magicDamage, magicDamageBonus);
    flat(stats.magicProtection, magicProtectionBonus);
    attribute(stats.Strength, vitalityBonus);
    attribute(stats.Intelligence, mindBonus);
    attribute(stats.Agility, agilityBonus);
    percent(stats.physicalDamage, physicalDamagePercentBonus);
    percent(stats.physicalProtection, physicalProtectionPercentBonus);
    percent(stats.magicDamage, magicDamagePercentBonus);
    percent(stats.magicProtection, magicProtectionPercentBonus);
}

void EquipmentItem::Unequip(PlayerStat& stats) {
    const ModifierSource source = Source();
    stats.physicalDamage.RemoveAllModifiersFromSource(source);
    // Same threshold as in Equip, so the dodge chance is touched only when Equip changed it. The
    // two tests must stay in step, or the cut would outlast the piece.
    if (physicalProtectionBonus >= kDodgeCutFrom)
        stats.Agility.dodgeChance.RemoveAllModifiersFromSource(source);
    stats.physicalProtection.RemoveAllModifiersFromSource(source);
    stats.magicDamage.RemoveAllModifiersFromSource(source);
    stats.magicProtection.RemoveAllModifiersFromSource(source);
    stats.Strength.RemoveAttribute(source);
    stats.Intelligence.RemoveAttribute(source);
    stats.Agility.RemoveAttribute(source);
    // Has to come last: the maxima fall only once the attribute modifiers above are gone.
    CapVitals(stats);
}

void EquipmentItem::Attack(float, float) {}

bool EquipmentItem::CheckRequirenments(const PlayerStat& stats) const {
    // The attribute test runs first, and a failure there returns before the trait is asked. With
    // no trait requirement in force, the attributes alone decide.
    if (!stats.MeetsAttributeRequirements(static_cast<float>(requiredAgility), static_cast<float>(requiredStrength),
                                          static_cast<float>(requiredIntelligence)))
        return false;
    // Then the trait's requirement in force, if any.
    return !stats.EquipmentTraitReq || stats.EquipmentTraitReq->ISAppropriate(this);
}

// Modifiers carry the same Source() as those from Equip, so either RemoveModifiers or Unequip
// clears them from a statistic that it covers.
void EquipmentItem::AddFlatModifiers(std::initializer_list<std::pair<Stat*, float>> changes) const {
    for (const auto& [stat, value] : changes)
        if (value != 0.0f) stat->AddModifier(StatModifier(value, StatModifierType::Flat, Source()));
}

// Removal goes by source, not by amount, so for a listed statistic it also takes off what Equip
// added there.
void EquipmentItem::RemoveModifiers(std::initializer_list<Stat*> stats) const {
    for (Stat* stat : stats) stat->RemoveAllModifiersFromSource(Source());
}

void EquipmentItem::RequireFinite(engine::AssetCheck& check,
                                  std::initializer_list<std::pair<const char*, float>> fields) const {
    // Rejects NaN as well as both infinities, which a plain range comparison could let through.
    for (const auto& [path, value] : fields)
        if (!std::isfinite(value)) check.Fail(*this, path, "must be a finite number");
}

// The order matters: the checks for an adventurer and a facing come before payment, so neither
// early return costs anything, and the damage is worked out only once the costs are accepted.
void EquipmentItem::ShootAlongFacing(const engine::Template* projectile, int mana, int health, int stamina,
                                     float magicDamage, bool spell) {
    PlayerStat* stats = ItemLinks::Player();
    if (!stats) return;
    const engine::Vec2 direction = ItemLinks::Facing().Normalized();
    if (direction.x == 0.0f && direction.y == 0.0f) return;  // never faced anywhere: no shot, no cost
    if (!PayCosts(*stats, mana, health, stamina)) return;
    const auto [damage, critical] = spell ? stats->GetMagicalCritDamage() : stats->GetPhysicalCritDamage();
    // The critical result goes to the part matching the kind of shot, and magicDamage fills the
    // other. With a critical result of 9 and magicDamage of 4, a spell carries 4 physical and 9
    // magic, an arrow 9 physical and 4 magic.
    const float physicalPart = spell ? magicDamage : damage;
    const float magicPart = spell ? damage : magicDamage;
    const float knockBack = stats->knockBack.Value();
    // The direction has length 1, so the projectile starts one unit from the collider centre
    // whichever way the adventurer faces.
    FlyingObject::Launch(projectile, ItemLinks::ColliderCenter() + direction, physicalPart, magicPart,
                         direction, critical, knockBack, _effect, true);
    engine::Log::Debug((spell ? "spell " : "shot ") + itemName + ": damage " + std::to_string(physicalPart) +
                       " + " + std::to_string(magicPart) + " magic, knock-back " + std::to_string(knockBack));
}

// The chain of && fixes the order of payment: a refused mana change means health and stamina are
// never asked.
bool EquipmentItem::PayCosts(PlayerStat& stats, int mana, int health, int stamina) {
    return stats.ModifyMana(static_cast<float>(mana)) && stats.ModifyHealth(static_cast<float>(health)) &&
           stats.ModifyStamina(static_cast<float>(stamina));
}

void EquipmentItem::CapVitals(PlayerStat& stats) {
    // A lowered maximum would otherwise leave 38 of 32 health, and saved so. Listeners (the bars) hear it.
    auto cap = [](float current, float maximum, auto set, engine::Event<float>& changed) {
        // A value at or below its maximum is left alone and raises no event, so this only ever
        // lowers a vital.
        if (current <= maximum) return;
        set(maximum);
        // Raised after the new value is stored, so a listener that reads the statistic back finds
        // the capped number.
        changed(maximum);
    };
    cap(
        stats.CurrentHealth(), stats.Strength.MaxHealth.Value(), [&](float v) { stats.CurrentHealth(v); },
        stats.OnHealthChanged);
    cap(
        stats.CurrentMana(), stats.Intelligence.MaxMana.Value(), [&](float v) { stats.CurrentMana(v); },
        stats.OnManaChanged);
    cap(
        stats.CurrentStamina(), stats.Agility.MaxStamina.Value(), [&](float v) { stats.CurrentStamina(v); },
        stats.OnStaminaChanged);
}
