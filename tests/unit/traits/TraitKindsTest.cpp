// What each trait kind does to a fresh adventurer from the shipped template, with the shipped assets.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "stats/StatModifier.h"
#include "traits/Mad.h"
#include "traits/RequirementTrait.h"
#include "traits/ZeroingTrait.h"
#include "TraitsWorld.h"

namespace traitstest {
namespace {

class TraitKinds : public TraitsWorld {
  protected:
    // The modifiers the trait made on a statistic, and the sum of their values.
    static int Made(const Stat& stat, const Trait* trait) {
        int n = 0;
        for (const StatModifier& m : stat.statModifiers()) n += m.Source() == trait->Source() ? 1 : 0;
        return n;
    }
    static float Bonus(const Stat& stat, const Trait* trait) {
        float sum = 0.0f;
        for (const StatModifier& m : stat.statModifiers())
            if (m.Source() == trait->Source() && m.Type() == StatModifierType::PercentAdd) sum += m.Value();
        return sum;
    }
    // Every attribute at 5, so resistances and the dodge chance are above 0 to start with.
    void Raise() {
        stats->AddAttributePoint(StatType::Physique, 5);
        stats->AddAttributePoint(StatType::Reaction, 5);
        stats->AddAttributePoint(StatType::Mind, 5);
    }
};

TEST_F(TraitKinds, ModifierTraitsChangeTheirStatisticAndCarryTheTraitAsSourceUnlessMadeWithout) {
    struct Case {
        const char* trait;
        std::function<Stat&(PlayerStat&)> stat;
        bool percent;
        float value;
        bool withSource;
    };
    const std::vector<Case> cases = {
        {"Tough", [](PlayerStat& s) -> Stat& { return s.Strength.MaxHealth; }, true, 0.5f, true},
        {"Fragile", [](PlayerStat& s) -> Stat& { return s.Strength.MaxHealth; }, true, -0.5f, true},
        {"BeatenAsAChild", [](PlayerStat& s) -> Stat& { return s.Strength.MaxHealth; }, false, 5.0f, true},
        {"Concentrated", [](PlayerStat& s) -> Stat& { return s.Agility.MaxStamina; }, true, 0.5f, true},
        {"PerfectVision", [](PlayerStat& s) -> Stat& { return s.Agility.MaxStamina; }, false, 10.0f, true},
        {"Smoker", [](PlayerStat& s) -> Stat& { return s.Agility.MaxStamina; }, true, -0.5f, true},
        {"ExpandedMind", [](PlayerStat& s) -> Stat& { return s.Intelligence.MaxMana; }, false, 10.0f, true},
        {"FiveHead", [](PlayerStat& s) -> Stat& { return s.Intelligence.MaxMana; }, true, 0.5f, true},
        {"ThreeHead", [](PlayerStat& s) -> Stat& { return s.Intelligence.MaxMana; }, true, -0.5f, true},
        {"Clumsy", [](PlayerStat& s) -> Stat& { return s.Agility.dodgeChance; }, true, 0.5f, true},
        {"Restless", [](PlayerStat& s) -> Stat& { return s.Agility.dodgeChance; }, true, -0.5f, true},
        {"Absent", [](PlayerStat& s) -> Stat& { return s.Strength.DazeResistance; }, true, -0.5f, false},
        {"CoagulationDisorder", [](PlayerStat& s) -> Stat& { return s.Strength.BleedResistance; }, true, -0.5f, false},
        {"DenseBlood", [](PlayerStat& s) -> Stat& { return s.Strength.BleedResistance; }, true, 0.5f, false},
        {"Flamingheart", [](PlayerStat& s) -> Stat& { return s.Intelligence.FreezeResistance; }, true, 0.5f, false},
        {"Immunodeficiency", [](PlayerStat& s) -> Stat& { return s.Strength.PoisonResistance; }, true, -0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trait);
        NewAdventurer();
        Raise();
        Stat& stat = c.stat(*stats);
        const float before = stat.Value();
        ASSERT_GT(before, 0.0f);
        Give({c.trait});
        const float expected = c.percent ? before * (1.0f + c.value) : before + c.value;
        EXPECT_NEAR(stat.Value(), expected, 0.051f);
        ASSERT_FALSE(stat.statModifiers().empty());
        const StatModifier& made = stat.statModifiers().back();
        EXPECT_EQ(made.Order(), static_cast<int>(made.Type()));
        EXPECT_EQ(made.Source(), c.withSource ? T(c.trait)->Source() : ModifierSource{});
    }
}

TEST_F(TraitKinds, OnAFreshAdventurerToughAndFragileTakeMaximumHealthFromEight) {
    stats->AddAttributePoint(StatType::Physique, 0);  // what the recruit's point save does at Strength 0
    EXPECT_FLOAT_EQ(stats->Strength.MaxHealth.Value(), 8.0f);
    Give({"Tough"});
    EXPECT_FLOAT_EQ(stats->Strength.MaxHealth.Value(), 12.0f);
    NewAdventurer();
    stats->AddAttributePoint(StatType::Physique, 0);
    Give({"Fragile"});
    EXPECT_FLOAT_EQ(stats->Strength.MaxHealth.Value(), 4.0f);
}

TEST_F(TraitKinds, RequirementTraitsRefuseTheirAttackKindAndOnlyTheLastGivenCounts) {
    Raise();
    stats->AddAttributePoint(StatType::Physique, 30);
    stats->AddAttributePoint(StatType::Reaction, 30);
    stats->AddAttributePoint(StatType::Mind, 30);
    EquipmentItem* bow = Item("weapons/ShortBow");
    EquipmentItem* crossbow = Item("weapons/LightCrossbow");
    EquipmentItem* sword = Item("weapons/ShortSword");
    EquipmentItem* staff = Item("weapons/FireStaff");
    EquipmentItem* robe = Item("armour/MageRobe");
    EquipmentItem* ring = Item("rings/CopperRing");
    struct Case {
        const char* trait;
        std::vector<bool> allowed;  // bow, crossbow, sword, staff, robe, ring
    };
    const std::vector<Case> cases = {
        {"CantShoot", {false, false, true, true, true, true}},
        {"DoesNotKnowNumbers", {true, true, true, false, true, true}},
        {"InjuredHands", {true, true, false, true, true, true}},
        {"Nudist", {true, true, true, true, false, false}},
    };
    const std::vector<EquipmentItem*> items = {bow, crossbow, sword, staff, robe, ring};
    for (EquipmentItem* item : items) ASSERT_TRUE(item->CheckRequirenments(*stats)) << item->itemName;
    for (const Case& c : cases) {
        Give({c.trait});
        EXPECT_EQ(stats->EquipmentTraitReq, As<RequirementTrait>(c.trait));
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->CheckRequirenments(*stats), c.allowed[i]) << c.trait << " " << items[i]->itemName;
        EXPECT_TRUE(As<RequirementTrait>(c.trait)->ISAppropriate(nullptr));
    }
    // The attribute requirements still come first.
    EquipmentItem* heavy = Item("weapons/BattleAxe");
    NewAdventurer();
    Give({"CantShoot"});
    EXPECT_FALSE(heavy->CheckRequirenments(*stats));
}

TEST_F(TraitKinds, EagleEyeFollowsCrossbowsInAndOutWithOneModifierAtMost) {
    EquipmentItem* crossbow = Item("weapons/LightCrossbow");
    EquipmentItem* heavy = Item("weapons/HeavyCrossbow");
    EquipmentItem* bow = Item("weapons/ShortBow");
    Trait* eagle = T("EagleEye");
    Give({"EagleEye"});
    Stat& damage = stats->physicalDamage;
    auto bonuses = [&] { return Made(damage, eagle); };
    Change(crossbow, nullptr);  // into the empty weapon slot
    EXPECT_EQ(bonuses(), 1);
    EXPECT_FLOAT_EQ(Bonus(damage, eagle), 0.5f);
    Change(nullptr, crossbow);  // back into the bag
    EXPECT_EQ(bonuses(), 0);
    Change(bow, nullptr);
    EXPECT_EQ(bonuses(), 0);
    // A crossbow replaced by another keeps one bonus; replaced by a bow, none.
    Change(crossbow, bow);
    Change(heavy, crossbow);
    EXPECT_EQ(bonuses(), 1);
    Change(bow, heavy);
    EXPECT_EQ(bonuses(), 0);
    // Given again (a resume on the same asset), the old listener goes: still one bonus.
    const int listeners = manager->onEquipmentChanged.Count();
    Give({"EagleEye"});
    EXPECT_EQ(manager->onEquipmentChanged.Count(), listeners);
    Change(crossbow, bow);
    EXPECT_EQ(bonuses(), 1);
}

TEST_F(TraitKinds, EachEquipmentBoundTraitMatchesItsOwnKindOnly) {
    struct Case {
        const char* trait;
        const char* match;
        const char* other;
        std::function<Stat&(PlayerStat&)> stat;
        float value;
    };
    const std::vector<Case> cases = {
        {"Hunter", "weapons/ShortBow", "weapons/LightCrossbow", [](PlayerStat& s) -> Stat& { return s.physicalDamage; }, 0.5f},
        {"Pyromaniac", "weapons/FireStaff", "weapons/NatureStaff", [](PlayerStat& s) -> Stat& { return s.magicDamage; }, 0.5f},
        {"Swordsman", "weapons/ShortSword", "weapons/BattleAxe", [](PlayerStat& s) -> Stat& { return s.physicalDamage; }, 0.5f},
        {"Woodcutter", "weapons/BattleAxe", "weapons/ShortSword", [](PlayerStat& s) -> Stat& { return s.physicalDamage; }, 0.5f},
        {"Cloak", "armour/MageRobe", "armour/LeatherArmor", [](PlayerStat& s) -> Stat& { return s.magicProtection; }, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trait);
        NewAdventurer();
        Stat& stat = c.stat(*stats);
        Trait* trait = T(c.trait);
        Give({c.trait});
        Change(Item(c.other), nullptr);
        EXPECT_EQ(Made(stat, trait), 0);
        Change(Item(c.match), Item(c.other));
        EXPECT_EQ(Made(stat, trait), 1);
        EXPECT_FLOAT_EQ(Bonus(stat, trait), c.value);
        Change(nullptr, Item(c.match));
        EXPECT_EQ(Made(stat, trait), 0);
    }
}

TEST_F(TraitKinds, MadRagesOnceBelowATenthAndCalmsFromATenthOn) {
    stats->AddAttributePoint(StatType::Physique, 2);  // 20 health
    stats->SetUpPlayerInfo();
    Mad* mad = As<Mad>("Mad");
    Give({"Mad"});
    Stat& damage = stats->physicalDamage;
    const float base = damage.Value();
    stats->SetHealth(2.2f);  // 11 %
    EXPECT_FLOAT_EQ(damage.Value(), base);
    stats->SetHealth(1.8f);  // 9 %
    EXPECT_NEAR(damage.Value(), base * 2.5f, 0.051f);
    stats->SetHealth(1.0f);
    EXPECT_EQ(damage.statModifiers().size(), 1u);
    EXPECT_TRUE(mad->IsRaging());
    stats->SetHealth(2.0f);  // exactly a tenth
    EXPECT_FLOAT_EQ(damage.Value(), base);
    EXPECT_FALSE(mad->IsRaging());
    // The mark lives in the asset: a raging adventurer's successor still rages at his first fall.
    stats->SetHealth(1.0f);
    ASSERT_TRUE(mad->IsRaging());
    NewAdventurer();
    stats->AddAttributePoint(StatType::Physique, 2);
    Give({"Mad"});
    EXPECT_FALSE(mad->IsRaging());
    stats->SetHealth(1.0f);
    EXPECT_NEAR(stats->physicalDamage.Value(), base * 2.5f, 0.051f);
}

TEST_F(TraitKinds, DwarvenCurseKeepsTheDodgeAtZeroThroughAgilityPoints) {
    stats->AddAttributePoint(StatType::Reaction, 10);
    ASSERT_GT(stats->Agility.dodgeChance.Value(), 0.0f);
    const float protection = stats->physicalProtection.Value();
    Give({"DwarvenCurse"});
    EXPECT_FLOAT_EQ(stats->Agility.dodgeChance.Value(), 0.0f);
    EXPECT_FLOAT_EQ(stats->physicalProtection.Value(), protection + 4.0f);
    EXPECT_EQ(stats->physicalProtection.statModifiers().back().Source(), ModifierSource{});
    stats->AddAttributePoint(StatType::Reaction, 3);  // the recruit's point save recalculates Agility
    EXPECT_FLOAT_EQ(stats->Agility.dodgeChance.Value(), 0.0f);
}

TEST_F(TraitKinds, LoanAddsItsGoldAtRecruitmentOnlyAndNoBackPackLeavesOneSlot) {
    manager->Inventory()->Gold = 240;
    Give({"Loan"});
    EXPECT_EQ(Gold(), 340);
    NewAdventurer();
    EXPECT_TRUE(Holder().RestoreTrait(T("Loan")->ID));  // a resume: the stored gold holds the loan
    EXPECT_EQ(Gold(), 340);

    Give({"NoBackPack"});
    Inventory* bag = manager->Inventory();
    EXPECT_EQ(bag->InventorySlots, 1);
    EXPECT_TRUE(bag->ItemSlots()[0]->gameObject().activeSelf());
    for (size_t i = 1; i < bag->ItemSlots().size(); ++i) EXPECT_FALSE(bag->ItemSlots()[i]->gameObject().activeSelf());
}

TEST_F(TraitKinds, LameAndRunnerChangeTheBaseSpeedAndAnAimGivesItBack) {
    ASSERT_NE(movement, nullptr);
    ASSERT_FLOAT_EQ(movement->GetCurentMovementSpeed(), 3.5f);
    Give({"Lame"});
    EXPECT_FLOAT_EQ(movement->GetCurentMovementSpeed(), 2.5f);
    NewAdventurer();
    Give({"Runner"});
    EXPECT_FLOAT_EQ(movement->GetCurentMovementSpeed(), 7.875f);
    // An aim slows by half and gives back what it took.
    const float before = movement->GetCurentMovementSpeed();
    movement->DecreaseMovementSpeed(0.5f);
    movement->ModifyBaseSpeed(before - movement->GetCurentMovementSpeed());
    EXPECT_FLOAT_EQ(movement->GetCurentMovementSpeed(), 7.875f);
}

TEST_F(TraitKinds, ZeroingTraitsSetTheirAttributesBaseToZero) {
    for (auto [name, type] : {std::pair{"Dystrophic", StatType::Physique}, std::pair{"Idiot", StatType::Mind},
                              std::pair{"Retarded", StatType::Reaction}}) {
        NewAdventurer();
        CharacterAttribute& attribute = type == StatType::Physique ? static_cast<CharacterAttribute&>(stats->Strength)
                                        : type == StatType::Mind   ? static_cast<CharacterAttribute&>(stats->Intelligence)
                                                                   : static_cast<CharacterAttribute&>(stats->Agility);
        attribute.AttributeStat().baseValue = 4.0f;
        const float mana = stats->Intelligence.MaxMana.Value();
        Give({name});
        EXPECT_FLOAT_EQ(attribute.GetBaseValue(), 0.0f) << name;
        EXPECT_EQ(As<ZeroingTrait>(name)->Locked(), type);
        if (type == StatType::Physique) {
            EXPECT_FLOAT_EQ(stats->Strength.MaxHealth.Value(), 8.0f);
        }
        if (type == StatType::Mind) {
            EXPECT_FLOAT_EQ(stats->Intelligence.MaxMana.Value(), mana);  // not recalculated
        }
    }
}

TEST_F(TraitKinds, TheSixWithoutEffectChangeNothing) {
    Raise();
    auto snapshot = [this] {
        return std::vector<float>{stats->Strength.MaxHealth.Value(), stats->Agility.MaxStamina.Value(),
                                  stats->Intelligence.MaxMana.Value(), stats->physicalDamage.Value(),
                                  stats->physicalProtection.Value(), stats->Agility.dodgeChance.Value(),
                                  movement->GetCurentMovementSpeed(), static_cast<float>(Gold())};
    };
    const auto before = snapshot();
    Give({"Jugernaut", "ParryMaster", "Rock", "PassingBy", "WasNotAccepted", "Addicted"});
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(stats->EquipmentTraitReq, nullptr);
    EXPECT_EQ(Holder().Traits.size(), 6u);
}

TEST_F(TraitKinds, TheShippedCatalogueHasFortyOneKindsWithTheirIconsAndGroups) {
    const std::vector<std::string> kinds = {
        "CantShoot", "DoesNotKnowNumbers", "InjuredHands", "Nudist", "EagleEye", "Hunter", "Pyromaniac",
        "Swordsman", "Woodcutter", "Cloak", "Mad", "Clumsy", "Restless", "DwarvenCurse", "Loan", "NoBackPack",
        "BeatenAsAChild", "Concentrated", "ExpandedMind", "FiveHead", "Fragile", "PerfectVision", "Smoker",
        "ThreeHead", "Tough", "Absent", "CoagulationDisorder", "DenseBlood", "Flamingheart", "Immunodeficiency",
        "Lame", "Runner", "Dystrophic", "Idiot", "Retarded", "Jugernaut", "ParryMaster", "Rock", "PassingBy",
        "WasNotAccepted", "Addicted"};
    std::set<int> ids;
    for (const std::string& kind : kinds) {
        Trait* t = T(kind);
        ASSERT_NE(t, nullptr) << kind;
        EXPECT_STREQ(t->KindName(), kind.c_str());
        EXPECT_NE(t->ID, 0);
        EXPECT_TRUE(ids.insert(t->ID).second) << kind;
        EXPECT_EQ(database->GetTraitByID(t->ID), t);
        ASSERT_NE(t->Icon, nullptr) << kind;
        // The shipped texts exist in both languages (a missing key shows the key itself).
        EXPECT_NE(t->Description(), t->NameKey() + "_desc") << kind;
        EXPECT_NE(t->BriefDescription(), t->NameKey() + "_brief_desc") << kind;
    }
    EXPECT_EQ(database->allTraits.size(), kinds.size());
    EXPECT_EQ(database->GetTraitByID(0), nullptr);
    EXPECT_EQ(database->GetTraitByID(9999), nullptr);
    auto sameGroup = [this](std::initializer_list<const char*> names) {
        std::set<Trait::TraitType> groups;
        for (const char* n : names) groups.insert(T(n)->Type);
        return groups.size() == 1;
    };
    EXPECT_TRUE(sameGroup({"CantShoot", "DoesNotKnowNumbers", "InjuredHands", "Nudist"}));
    EXPECT_TRUE(sameGroup({"Dystrophic", "Idiot", "Retarded"}));
    EXPECT_TRUE(sameGroup({"Lame", "Runner"}));
    EXPECT_NE(T("CantShoot")->Type, T("Dystrophic")->Type);
    EXPECT_NE(T("Lame")->Type, T("Dystrophic")->Type);
    EXPECT_EQ(T("Dystrophic")->NameKey(), "Dystrophic");
}

}  // namespace
}  // namespace traitstest
