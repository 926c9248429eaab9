/*
 * Checks what a piece of equipment does to an adventurer's statistics, without the inventory
 * screen or its manager. Each test builds its own ItemsWorld, gives the player attribute points,
 * equips pieces directly and reads the statistics before, during and after. The shared rule is
 * that Unequip undoes what that piece's Equip added and leaves modifiers from other sources in
 * place. The tests also cover the vitals, which are capped when maxima fall, the requirements, and
 * the extra modifiers of the three weapon kinds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ItemsWorld.h"
#include "items/EquipmentItem.h"
#include "items/MagicWeapon.h"
#include "items/MeleeWeapon.h"
#include "items/RangeWeapon.h"

namespace {

using T = StatModifierType;

// An adventurer with attribute points (health, stamina and mana full).
void Attributes(PlayerStat& p, float strength, float agility, float intelligence) {
    // These modifiers are given no source, unlike the trait's below, and they stay on when a piece
    // is unequipped.
    p.Strength.ModifyAttribute(StatModifier(strength, T::Flat));
    p.Agility.ModifyAttribute(StatModifier(agility, T::Flat));
    p.Intelligence.ModifyAttribute(StatModifier(intelligence, T::Flat));
    // Must follow the points, because it fills the vitals to the maxima in force at that moment.
    p.SetUpPlayerInfo();
}

// One row per bonus field: set writes the field, and read fetches the one statistic it should
// move.
struct BonusCase {
    const char* name;
    std::function<void(EquipmentItem&)> set;
    std::function<float(PlayerStat&)> read;
    float expected;  // the statistic while equipped, from its base
};

TEST(EquipmentItem, EachBonusRaisesItsStatisticUntilUnequipped) {
    // With every base at 10, a flat bonus adds (10 + 4 = 14) and a percent bonus is a fraction of
    // the base (10 * 1.5 = 15, 10 * 1.2 = 12). The last row expects no change at all.
    const BonusCase cases[] = {
        {"physicalDamageBonus", [](EquipmentItem& e) { e.physicalDamageBonus = 4; },
         [](PlayerStat& p) { return p.physicalDamage.Value(); }, 14},
        {"physicalProtectionBonus", [](EquipmentItem& e) { e.physicalProtectionBonus = 3; },
         [](PlayerStat& p) { return p.physicalProtection.Value(); }, 13},
        {"magicDamageBonus", [](EquipmentItem& e) { e.magicDamageBonus = 5; },
         [](PlayerStat& p) { return p.magicDamage.Value(); }, 15},
        {"magicProtectionBonus", [](EquipmentItem& e) { e.magicProtectionBonus = 2; },
         [](PlayerStat& p) { return p.magicProtection.Value(); }, 12},
        {"vitalityBonus", [](EquipmentItem& e) { e.vitalityBonus = 2; },
         [](PlayerStat& p) { return p.Strength.GetBaseValue(); }, 12},
        {"mindBonus", [](EquipmentItem& e) { e.mindBonus = 3; },
         [](PlayerStat& p) { return p.Intelligence.GetBaseValue(); }, 13},
        {"agilityBonus", [](EquipmentItem& e) { e.agilityBonus = 1; },
         [](PlayerStat& p) { return p.Agility.GetBaseValue(); }, 11},
        {"physicalDamagePercentBonus", [](EquipmentItem& e) { e.physicalDamagePercentBonus = 0.5f; },
         [](PlayerStat& p) { return p.physicalDamage.Value(); }, 15},
        {"physicalProtectionPercentBonus", [](EquipmentItem& e) { e.physicalProtectionPercentBonus = 0.2f; },
         [](PlayerStat& p) { return p.physicalProtection.Value(); }, 12},
        {"magicDamagePercentBonus", [](EquipmentItem& e) { e.magicDamagePercentBonus = 0.1f; },
         [](PlayerStat& p) { return p.magicDamage.Value(); }, 11},
        {"magicProtectionPercentBonus", [](EquipmentItem& e) { e.magicProtectionPercentBonus = 0.3f; },
         [](PlayerStat& p) { return p.magicProtection.Value(); }, 13},
        {"willBonus (read by nothing)", [](EquipmentItem& e) { e.willBonus = 9; },
         [](PlayerStat& p) { return p.physicalDamage.Value(); }, 10},
    };
    for (const BonusCase& c : cases) {
        // A new world for each row, so a modifier left behind by one bonus cannot colour the next.
        ItemsWorld w;
        PlayerStat& p = *w.player;
        Attributes(p, 10, 10, 10);
        // A base other than zero is needed for the percent rows, since a fraction of nothing would
        // not show.
        for (Stat* s : {&p.physicalDamage, &p.physicalProtection, &p.magicDamage, &p.magicProtection})
            s->baseValue = 10;
        const float before = c.read(p);
        EquipmentItem item;
        // The field is set before Equip, which turns the bonuses into modifiers.
        c.set(item);
        item.Equip(p);
        EXPECT_FLOAT_EQ(c.read(p), c.expected) << c.name;
        item.Unequip(p);
        EXPECT_FLOAT_EQ(c.read(p), before) << c.name;
    }
}

TEST(EquipmentItem, HeavyProtectionCutsTheDodgeChanceByIntegerSteps) {
    struct Case {
        int protection;
        float dodge;  // while worn, from D = 13
    };
    // The cut comes in whole multiples of the 13: none at protection 6, one at both 7 and 21, two
    // at 22. The values sit on either side of each step, and the last shows that the chance may
    // fall below zero (13 - 26 = -13).
    for (const Case c : {Case{6, 13}, Case{7, 0}, Case{21, 0}, Case{22, -13}}) {
        ItemsWorld w;
        PlayerStat& p = *w.player;
        Attributes(p, 0, 10, 0);
        const float d = p.Agility.dodgeChance.Value();
        // Asserted because the expected values in the table are worked out from 13.
        ASSERT_FLOAT_EQ(d, 13) << "agility 10 gives a dodge chance of 13";
        EquipmentItem armour;
        armour.physicalProtectionBonus = c.protection;
        armour.Equip(p);
        EXPECT_FLOAT_EQ(p.Agility.dodgeChance.Value(), c.dodge) << c.protection;
        armour.Unequip(p);
        EXPECT_FLOAT_EQ(p.Agility.dodgeChance.Value(), d) << c.protection;
    }
}

TEST(EquipmentItem, UnequippingRemovesOnlyItsOwnModifiers) {
    ItemsWorld w;
    PlayerStat& p = *w.player;
    Attributes(p, 10, 10, 10);
    p.physicalDamage.baseValue = 10;
    // A source of its own lets the trait's modifiers be told apart from those of the ring and the
    // sword.
    const ModifierSource trait = ModifierSource::New();
    p.physicalDamage.AddModifier(StatModifier(3, T::Flat, trait));
    p.Strength.ModifyAttribute(StatModifier(1, T::Flat, trait));
    EquipmentItem ring, sword;
    ring.physicalDamageBonus = 2;
    ring.vitalityBonus = 2;
    sword.physicalDamageBonus = 5;
    ring.Equip(p);
    sword.Equip(p);
    // Damage is 10 + 3 (trait) + 2 (ring) + 5 (sword) = 20, and strength 10 + 1 + 2 = 13. Taking
    // off the ring leaves 18 and 11, and taking off the sword leaves 13, with the trait's 3 still
    // in.
    EXPECT_FLOAT_EQ(p.physicalDamage.Value(), 20);
    EXPECT_FLOAT_EQ(p.Strength.GetBaseValue(), 13);
    ring.Unequip(p);
    EXPECT_FLOAT_EQ(p.physicalDamage.Value(), 18);
    EXPECT_FLOAT_EQ(p.Strength.GetBaseValue(), 11);
    sword.Unequip(p);
    EXPECT_FLOAT_EQ(p.physicalDamage.Value(), 13);
    // Unequipping removes the modifiers from the player, while the item keeps its own bonus.
    EXPECT_EQ(ring.GetDamageBonus(), 2);
}

TEST(EquipmentItem, UnequippingCapsTheVitalsAtTheLoweredMaxima) {
    ItemsWorld w;
    PlayerStat& p = *w.player;
    Attributes(p, 4, 4, 4);
    EquipmentItem ring;
    ring.vitalityBonus = 3;
    ring.agilityBonus = 3;
    ring.mindBonus = 3;
    ring.Equip(p);
    p.SetUpPlayerInfo();  // full at the raised maxima
    const float raisedHealth = p.CurrentHealth();
    std::vector<float> heard;
    // Subscribed after the vitals are filled, so only the change made by Unequip is heard: one
    // call, carrying the capped value.
    p.OnHealthChanged.Add([&](float v) { heard.push_back(v); });
    ring.Unequip(p);
    const float maxHealth = p.Strength.MaxHealth.Value();
    // Without a real drop in the maximum, the checks that follow would prove nothing.
    ASSERT_LT(maxHealth, raisedHealth);
    EXPECT_FLOAT_EQ(p.CurrentHealth(), maxHealth);
    EXPECT_FLOAT_EQ(p.CurrentMana(), p.Intelligence.MaxMana.Value());
    EXPECT_FLOAT_EQ(p.CurrentStamina(), p.Agility.MaxStamina.Value());
    EXPECT_EQ(heard, std::vector<float>{maxHealth});

    // Vitals already below the maxima stay where they are.
    ring.Equip(p);
    // 5 lies below both maxima, so a version that refilled the vitals instead of capping them
    // would fail here.
    p.CurrentHealth(5);
    ring.Unequip(p);
    EXPECT_FLOAT_EQ(p.CurrentHealth(), 5);
}

TEST(EquipmentItem, RequirementsReadTheAttributesWithTheirModifiers) {
    ItemsWorld w;
    PlayerStat& p = *w.player;
    Attributes(p, 12, 8, 0);
    EquipmentItem axe;
    // Strength 12 falls short of 13, and one added point reaches it exactly. Agility 8 against 9
    // then fails, although the strength still suffices: every requirement has to be met.
    axe.requiredStrength = 13;
    EXPECT_FALSE(axe.CheckRequirenments(p));
    p.Strength.ModifyAttribute(StatModifier(1, T::Flat));
    EXPECT_TRUE(axe.CheckRequirenments(p));
    axe.requiredAgility = 9;
    EXPECT_FALSE(axe.CheckRequirenments(p));
}

TEST(EquipmentItem, WeaponsAddTheirOwnModifiersAfterTheBase) {
    ItemsWorld w;
    PlayerStat& p = *w.player;
    Attributes(p, 10, 10, 10);
    MeleeWeapon sword;
    sword.physicalDamageBonus = 3;
    sword.attackSpeedMofifier = 0.2f;
    sword.attackRangeMofifier = 0.5f;
    sword.knockBackModifier = 1.0f;
    sword.pushForceMofifier = 20.0f;
    // Read before any weapon is on, so the values serve as the baseline for all three weapons in
    // turn.
    const float speed = p.attackSpeed.Value(), range = p.attackRange.Value(), knock = p.knockBack.Value(),
                push = p.pushForce.Value(), cast = p.castSpeed.Value();
    sword.Equip(p);
    EXPECT_FLOAT_EQ(p.attackSpeed.Value(), speed + 0.2f);
    EXPECT_FLOAT_EQ(p.attackRange.Value(), range + 0.5f);
    EXPECT_FLOAT_EQ(p.knockBack.Value(), knock + 1.0f);
    EXPECT_FLOAT_EQ(p.pushForce.Value(), push + 20.0f);
    EXPECT_EQ(sword.Echo(), AttackType::Melee);
    sword.Unequip(p);
    EXPECT_FLOAT_EQ(p.attackRange.Value(), range);
    EXPECT_FLOAT_EQ(p.pushForce.Value(), push);

    MagicWeapon staff;
    staff.castSpeedMofifier = 0.3f;
    staff.Equip(p);
    EXPECT_FLOAT_EQ(p.castSpeed.Value(), cast + 0.3f);
    // Back at the baseline: the sword's 0.2 is gone, and the staff changes only the casting speed.
    EXPECT_FLOAT_EQ(p.attackSpeed.Value(), speed);
    EXPECT_EQ(staff.Echo(), AttackType::Magic);
    staff.Unequip(p);
    EXPECT_FLOAT_EQ(p.castSpeed.Value(), cast);

    RangeWeapon bow;
    // A modifier may also be negative, and unequipping then has to give the speed back.
    bow.attackSpeedMofifier = -0.1f;
    bow.Equip(p);
    EXPECT_FLOAT_EQ(p.attackSpeed.Value(), speed - 0.1f);
    EXPECT_EQ(bow.Echo(), AttackType::Range);
    bow.Unequip(p);
    EXPECT_FLOAT_EQ(p.attackSpeed.Value(), speed);
    // A plain piece that is no weapon reports no attack type.
    EXPECT_EQ(EquipmentItem().Echo(), AttackType::None);
}

}  // namespace
