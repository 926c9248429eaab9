// The attribute-point panel in both modes, and the numbers it shows.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "traits/NumberText.h"
#include "traits/PointsManager.h"
#include "traits/TraitsGenerator.h"
#include "TraitsWorld.h"

namespace traitstest {
namespace {

// Checks number formatting and the attribute-point panel, which works on a preview until
// SaveChanges writes it to the adventurer. On the recruitment page the panel gets its traits and
// its adventurer from a generator and starts at zero with three points. In the stats window it
// starts from the adventurer's own values and points, and cannot go below them. Traits that hold
// an attribute at zero lock it in both modes and show its chain.
TEST(ShortNumber, SevenSignificantDigitsAtMostAndNoTrailingZeros) {
    struct Case {
        double value;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {0.6f * 100.0f, "60"}, {0.1f * 100.0f, "10"}, {2.5, "2.5"}, {4.6f, "4.6"},    {0.0, "0"},
        {-0.0, "0"},           {7.875, "7.875"},      {1234567.8, "1234568"},       {12345678.0, "12345678"},
        {0.0000001, "0.0000001"}, {-3.25, "-3.25"},   {1.0 / 3.0, "0.3333333"},
    };
    // The limit of seven digits rounds 1234567.8 to 1234568 but never cuts whole digits, so
    // 12345678 keeps its eight. Tiny values are written out without an exponent, and minus zero
    // loses its sign.
    for (const Case& c : cases) EXPECT_EQ(ShortNumber(c.value), c.shown) << c.value;
}

// Offers the panel in its two modes, built on the adventurer that the base fixture provides as
// stats.
class Points : public TraitsWorld {
  protected:
    // The recruitment page: a generator whose recruit is the fixture's adventurer.
    PointsManager* Recruitment(std::vector<Trait*> drawn = {}) {
        auto* gen = engine::GameObject::Create("Book")->AddComponent<TraitsGenerator>();
        gen->EnsureDrawn();  // empty lists draw nothing; then the traits the test wants
        // Assigned after the draw, so the draw cannot replace them. By default the list is empty,
        // which gives a recruit with nothing locked.
        gen->OutcomeTraits = std::move(drawn);
        gen->characterStat = stats;
        auto* page = engine::GameObject::Create("Page");
        chain = engine::GameObject::Create("IntChain", &page->transform());
        // The chain starts hidden, so finding it active later proves that the panel showed it.
        chain->SetActive(false);
        auto* panel = page->AddComponent<PointsManager>();
        panel->generator = gen;
        panel->IntChain = chain;
        // The generator and the chain are in place before the panel's first frame, when it takes
        // them up.
        hw->Step();
        return panel;
    }
    // The stats window of the shipped template, following the fixture's adventurer.
    PointsManager* Window() {
        window = Make("interface/StatsWindow");
        auto* panel = window->GetComponent<PointsManager>();
        hw->Step();
        return panel;
    }
    // Takes a pointer to the label field, so a test can name it briefly; an unset label reads as
    // "(none)" and fails the comparison instead of crashing.
    std::string Shown(PointsManager* panel, engine::Ref<engine::ui::Text> PointsManager::*field) {
        engine::ui::Text* t = (panel->*field).Get();
        return t ? t->text : "(none)";
    }
    engine::GameObject* chain = nullptr;
    engine::GameObject* window = nullptr;
};

TEST_F(Points, RecruitmentSpendsThreePointsWithFloorZeroAndTheSaveMakesTheRecruitEqualToThePreview) {
    PointsManager* panel = Recruitment();
    struct Step {
        void (PointsManager::*action)();
        int points;
        float strength;
    };
    // The steps run on one panel, and points and strength always add up to 3. The first decrease
    // is refused at the floor of zero, and the fifth step is refused because no points are left.
    const std::vector<Step> steps = {
        {&PointsManager::DecStrength, 3, 0},       {&PointsManager::IncrementStrength, 2, 1},
        {&PointsManager::IncrementStrength, 1, 2}, {&PointsManager::IncrementStrength, 0, 3},
        {&PointsManager::IncrementStrength, 0, 3}, {&PointsManager::DecStrength, 1, 2},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        (panel->*steps[i].action)();
        EXPECT_EQ(panel->PointsAvailable, steps[i].points) << "step " << i;
        EXPECT_FLOAT_EQ(panel->PreviewValue(StatType::Physique), steps[i].strength) << "step " << i;
    }
    // Whatever the recruit had before, the save makes it the preview's.
    stats->AddAttributePoint(StatType::Physique, 5);
    stats->AddAttributePoint(StatType::Mind, 1);
    panel->IncrementAgility();
    panel->SaveChanges();
    // The save sets the values and does not add to them: Strength becomes 2, not 5 plus 2, and the
    // point in Mind goes back to 0. Agility took the last point, so none remain for the recruit.
    EXPECT_FLOAT_EQ(stats->Strength.GetBaseValue(), 2.0f);
    EXPECT_FLOAT_EQ(stats->Agility.GetBaseValue(), 1.0f);
    EXPECT_FLOAT_EQ(stats->Intelligence.GetBaseValue(), 0.0f);
    EXPECT_EQ(stats->StatPoints(), 0);
}

TEST_F(Points, AZeroingTraitLocksItsAttributeAndShowsTheChain) {
    // Of these three traits, the test expects only Idiot to lock an attribute, and that is Mind.
    PointsManager* panel = Recruitment({T("Tough"), T("Idiot"), T("Lame")});
    EXPECT_TRUE(panel->IsLocked(StatType::Mind));
    EXPECT_FALSE(panel->IsLocked(StatType::Physique));
    EXPECT_TRUE(chain->activeSelf());
    panel->IncrementIntelligence();
    EXPECT_FLOAT_EQ(panel->PreviewValue(StatType::Mind), 0.0f);
    // A refused raise must not cost a point, so the three are still there.
    EXPECT_EQ(panel->PointsAvailable, 3);
}

TEST_F(Points, TheStatsWindowFloorsAtTheAdventurersValuesAndKeepsPointsGainedMeanwhile) {
    stats->AddAttributePoint(StatType::Physique, 4);
    stats->StatPoints(2);
    PointsManager* panel = Window();
    EXPECT_EQ(panel->PointsAvailable, 2);  // the adventurer's, from the first opening on
    // Points are waiting but nothing has been raised yet, so there is nothing to save.
    EXPECT_FALSE(panel->SaveBtn->interactable());
    panel->DecStrength();  // below the adventurer's 4: refused
    EXPECT_FLOAT_EQ(panel->PreviewValue(StatType::Physique), 4.0f);
    EXPECT_EQ(panel->PointsAvailable, 2);
    panel->IncrementStrength();
    panel->IncrementStrength();
    EXPECT_TRUE(panel->SaveBtn->interactable());
    panel->DecStrength();
    EXPECT_FLOAT_EQ(panel->PreviewValue(StatType::Physique), 5.0f);
    // Two raises and one taken back leave a net cost of one point, and the floor stays at the
    // adventurer's 4, not at the last preview.
    EXPECT_EQ(panel->PointsAvailable, 1);
    stats->StatPoints(stats->StatPoints() + 1);  // a level gained while the window is open
    panel->SaveChanges();
    EXPECT_FLOAT_EQ(stats->Strength.GetBaseValue(), 5.0f);
    // The save charges what was spent against the adventurer's present points: 2 and the 1 gained
    // make 3, less 1 spent leaves 2. Writing back the panel's own count of 1 would lose the new
    // point.
    EXPECT_EQ(stats->StatPoints(), 2);
    EXPECT_EQ(panel->PointsAvailable, 2);  // the window starts again from the adventurer
    // Closed and opened again, unsaved raises are gone.
    panel->IncrementAgility();
    // Showing the window again reloads the preview from the adventurer, so the raise in Agility
    // disappears and its point returns.
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_FLOAT_EQ(panel->PreviewValue(StatType::Reaction), stats->Agility.GetBaseValue());
    EXPECT_EQ(panel->PointsAvailable, 2);
}

TEST_F(Points, TheStatsWindowLocksFollowTheAdventurersTraits) {
    struct Case {
        std::vector<const char*> traits;
        bool strength, intelligence, agility;
    };
    const std::vector<Case> cases = {
        {{"Idiot", "Tough", "Lame"}, false, true, false},
        {{"Tough", "Dystrophic", "Retarded"}, true, false, true},
        {{"Tough", "Lame", "Rock"}, false, false, false},
    };
    for (const Case& c : cases) {
        // A new adventurer for each case, so that the traits of the last one do not add their
        // locks.
        NewAdventurer();
        for (const char* t : c.traits) Holder().AddTrait(T(t));
        stats->StatPoints(3);
        PointsManager* panel = Window();
        EXPECT_EQ(panel->IsLocked(StatType::Physique), c.strength) << c.traits[0];
        EXPECT_EQ(panel->IsLocked(StatType::Mind), c.intelligence) << c.traits[0];
        EXPECT_EQ(panel->IsLocked(StatType::Reaction), c.agility) << c.traits[0];
        // The chains must agree with the locks, hidden as well as shown.
        EXPECT_EQ(panel->IntChain->activeSelf(), c.intelligence);
        EXPECT_EQ(panel->StrengthChain->activeSelf(), c.strength);
        // Removed at once, so the next case does not meet the old window.
        engine::DestroyImmediate(window);
    }
}

TEST_F(Points, TheDisplayShowsShortNumbersAndPercentages) {
    stats->AddAttributePoint(StatType::Physique, 5);  // bleed resistance 0.1
    stats->AddAttributePoint(StatType::Reaction, 2);
    PointsManager* panel = Window();
    EXPECT_EQ(Shown(panel, &PointsManager::StrengthPoint), "5");
    EXPECT_EQ(Shown(panel, &PointsManager::MaxHP), "38");
    // Resistances and critical chances are kept as fractions and shown times a hundred, so 0.1
    // reads as 10%.
    EXPECT_EQ(Shown(panel, &PointsManager::PhResistance), "10%");
    // Rounding comes before the percentage: 0.975 becomes 1.0 and then 100%, where the reverse
    // order would show 97.5%.
    EXPECT_EQ(Shown(panel, &PointsManager::PhysicalCrit), "100%");  // 0.975, kept to one decimal
    EXPECT_EQ(Shown(panel, &PointsManager::MagicalCrit), "60%");
    EXPECT_EQ(Shown(panel, &PointsManager::SPRegen), "5.2");
    EXPECT_EQ(Shown(panel, &PointsManager::MaxSP), "22");
    // Attribute points added directly do not grant points to spend, so the counter stays at zero.
    EXPECT_EQ(Shown(panel, &PointsManager::Points), "0");
}

}  // namespace
}  // namespace traitstest
