/*
 * Checks the main menu's view of past runs against histories written by the tests themselves.
 * Entries are saved to the data folder, the game is restarted so that they are loaded as on a new
 * launch, and the menu scene supplies the panel. The tests then open it and compare rows, totals
 * and keyboard focus with the entries put in.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ResultsWorld.h"
#include "engine/ui/EventSystem.h"
#include "results/RunHistory.h"
#include "results/RunHistoryPanel.h"

namespace resultstest {
namespace {

class HistoryView : public ResultsWorld {
  protected:
    // The main menu after a launch that found `runs` in the history.
    RunHistoryPanel* Menu(const std::vector<RunEntry>& runs) {
        // Saving has to come before the restart, which keeps the data folder but rebuilds the
        // managers. Entries are appended in the given order, so the last one counts as the newest
        // run.
        RunHistory history;
        for (const RunEntry& run : runs) history.Append(run);
        EXPECT_TRUE(history.Save());
        Restart();
        EXPECT_TRUE(hw->LoadScene("Menu"));
        Step(2);
        auto panels = engine::World::Current()->FindObjectsOfType<RunHistoryPanel>();
        // Anything but exactly one panel in the scene gives null, which the callers assert
        // against.
        return panels.size() == 1 ? panels[0] : nullptr;
    }
    static RunEntry Entry(const char* name, const char* outcome, const char* cause, int deepest, int renown) {
        RunEntry e;
        e.name = name;
        e.outcome = outcome;
        e.cause = cause;
        // Only a defeat gets a kind of cause; other outcomes leave it empty.
        e.causeKind = std::string(outcome) == "defeat" ? "enemy" : "";
        e.deepest = deepest;
        e.renown = renown;
        e.kills = 3;
        e.start = "2026-12-30 20:15:00";
        e.seconds = 125;
        return e;
    }
    // Finds a label by its object's name, inactive ones included. A missing label yields "?", so
    // the comparison fails with a readable value and no null is followed.
    static std::string TextOf(engine::GameObject& row, const char* child) {
        for (auto* label : row.GetComponentsInChildren<engine::ui::Text>(true))
            if (label->gameObject().name == child) return label->text;
        return "?";
    }
};

TEST_F(HistoryView, TheMenuButtonShowsTotalsAndOneRowPerRunNewestFirst) {
    RunHistoryPanel* view = Menu({Entry("Aldric", "victory", "boss", 3, 400), Entry("Brena", "defeat", "enemy_orc", 2, 60),
                                  Entry("Corvin", "abandoned", "exit", 1, 0)});
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->openButton);
    EXPECT_FALSE(view->IsOpen());
    view->openButton->GetComponent<engine::ui::Button>()->OnSubmit();
    ASSERT_TRUE(view->IsOpen());
    EXPECT_FALSE(view->openButton->activeSelf()) << "the book and its opener give way";
    ASSERT_EQ(view->Rows().size(), 3u);
    // Corvin was appended last and so comes first; Aldric, appended first, ends up in row 2.
    EXPECT_EQ(TextOf(*view->Rows()[0].Get(), "Title"), "Corvin, level 1");
    EXPECT_EQ(TextOf(*view->Rows()[1].Get(), "Outcome"), "Died");
    EXPECT_EQ(TextOf(*view->Rows()[1].Get(), "Cause"), "Slain by Orc");
    EXPECT_EQ(TextOf(*view->Rows()[2].Get(), "Cause"), "Beat the boss");
    // The start time loses its seconds, and 125 seconds of play read as 2:05.
    EXPECT_EQ(TextOf(*view->Rows()[2].Get(), "When"), "2026-12-30 20:15  ·  2:05");
    // The abandoned run counts among the 3 runs but is neither a victory nor a death. Renown adds
    // up as 400 + 60 + 0 = 460, and the deepest level comes from Aldric's 3.
    EXPECT_EQ(view->totalRuns->text, "3");
    EXPECT_EQ(view->totalVictories->text, "1");
    EXPECT_EQ(view->totalDeaths->text, "1");
    EXPECT_EQ(view->deepestLevel->text, "DB3");
    EXPECT_EQ(view->renownEarned->text, "460");
    EXPECT_FALSE(view->emptyState->activeSelf());
    auto* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->currentSelectedGameObject(), view->Rows()[0].Get()) << "the focus starts on the newest run";
    // The frame around a row is checked only after a frame has run, both here and after the focus
    // moves.
    Step();
    auto framed = [&](size_t i) { return view->Rows()[i]->transform().Find("Focus")->gameObject().activeSelf(); };
    EXPECT_TRUE(framed(0));
    EXPECT_FALSE(framed(1));
    events->SetSelectedGameObject(view->Rows()[1].Get());
    Step();
    EXPECT_FALSE(framed(0));
    EXPECT_TRUE(framed(1)) << "the frame follows the focus";

    view->closeButton->GetComponent<engine::ui::Button>()->OnSubmit();
    EXPECT_FALSE(view->IsOpen());
    // The opener is checked a frame after closing, when it must be visible again and hold the
    // focus, so that keyboard or gamepad users are not left without a selection.
    Step();
    EXPECT_TRUE(view->openButton->activeSelf());
    EXPECT_EQ(events->currentSelectedGameObject(), view->openButton.Get());
}

TEST_F(HistoryView, NoRunYetShowsTheEmptyState) {
    RunHistoryPanel* view = Menu({});
    ASSERT_NE(view, nullptr);
    // Opened directly this time, as the button's path is covered above.
    view->Open();
    EXPECT_TRUE(view->Rows().empty());
    EXPECT_TRUE(view->emptyState->activeSelf());
    EXPECT_EQ(view->totalRuns->text, "0");
    // With no run there is no deepest level, so a dash stands in place of a level name, while the
    // run count still reads 0.
    EXPECT_EQ(view->deepestLevel->text, "-");
}

}  // namespace
}  // namespace resultstest
