// The player panel's traits panel and combat statistics, from the shipped templates.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "traits/StatUI.h"
#include "traits/TraitSlotUI.h"
#include "TraitsWorld.h"

namespace traitstest {
namespace {

using Panels = TraitsWorld;

// Checks two panels of the shipped templates against the fixture's adventurer. The traits panel
// fills its slots when it is shown, so a trait gained later appears after hiding and showing it
// again. The combat statistics instead listen for the change callback and update while visible.
TEST_F(Panels, TheTraitsPanelShowsTheAdventurersTraitsInChildOrderEachTimeItShows) {
    Give({"Idiot", "Tough"});
    engine::GameObject* panel = Make("traits/TraitsPanel");
    hw->Step();
    // The slot objects outlast the hiding and showing below, so these pointers stay good.
    auto slots = panel->GetComponentsInChildren<TraitSlotUI>(true);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->traitName->text, T("Idiot")->Name());
    EXPECT_EQ(slots[0]->briefDescription->text, T("Idiot")->BriefDescription());
    EXPECT_EQ(slots[1]->traitName->text, T("Tough")->Name());
    EXPECT_EQ(slots[2]->traitName->text, "");
    EXPECT_FALSE(slots[2]->icon->enabled());
    Give({"Runner"});
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(slots[2]->traitName->text, T("Runner")->Name());
    EXPECT_TRUE(slots[2]->icon->enabled());
}

TEST_F(Panels, TheCombatStatisticsFollowEveryChange) {
    engine::GameObject* panel = Make("traits/CombatStats");
    hw->StepSeconds(0.1f);
    auto* ui = panel->GetComponent<StatUI>();
    EXPECT_EQ(ui->Name->text, "Adventurer");
    EXPECT_EQ(ui->MovementSpeed->text, "3.5");
    Give({"Runner"});
    stats->physicalDamage.baseValue = 12.5f;
    // Writing baseValue tells nobody, so the callback has to be raised by hand.
    stats->onChangeCallback();
    EXPECT_EQ(ui->physicalDamagePoints->text, "12.5");
    // With Runner the speed is 2.25 times the 3.5 shown before.
    EXPECT_EQ(ui->MovementSpeed->text, "7.875");
    EXPECT_EQ(ui->Level->text, "1");
}

}  // namespace
}  // namespace traitstest
