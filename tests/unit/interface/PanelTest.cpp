/*
 * Checks how the player panel, the quick panel, the pause menu and the adventurer's death share
 * one display and one static clock scale. Some tests call the manager and its buttons directly,
 * while those on the Actions fixture inject input and step a frame for it to be read. The
 * interface has to be built first, because the character manager and the interface link are
 * reached through static accessors.
 */
#include <string>
#include <vector>

#include "core/PauseMenu.h"
#include "engine/input/InputActions.h"
#include "engine/ui/EventSystem.h"
#include "interface/InteractionUI.h"
#include "InterfaceWorld.h"
#include "interface/NavigatorButton.h"
#include "interface/PlayerButtonCallBack.h"
#include "engine/core/Transform.h"
#include "items/CharacterManager.h"
#include "items/Inventory.h"
#include "items/ItemSlot.h"
#include "stats/InterfaceLink.h"

namespace {

// Finds a navigator button by the window it stands for, or gives null when the panel has none of
// that type.
NavigatorButton* Button(PlayerPanelManager& panel, WindowType type) {
    for (const auto& b : panel.navigatorButtons())
        if (b->windowType == type) return b.Get();
    return nullptr;
}

// Counts the four windows that can show, so a switch that leaves the old one open gives 2 instead
// of 1.
int WindowsShown(PlayerPanelManager& p) {
    int n = 0;
    for (auto* w : {p.inventoryPanel.Get(), p.statsPanel.Get(), p.skillsPanel.Get(), p.questPanel.Get()})
        n += p.WindowShown(w) ? 1 : 0;
    return n;
}

TEST_F(InterfaceWorld, SwitchingWindowsLightsOneButtonAndShowsOneWindow) {
    InterfaceManager& m = Interface();
    PlayerPanelManager& panel = *m.playerPanelManager;
    // ReturnOption is among the five; it shows no window and closes the panel instead.
    ASSERT_EQ(panel.navigatorButtons().size(), 5u);
    EXPECT_EQ(WindowsShown(panel), 0) << "the set-up hid every window again";
    m.ShowPlayerPanel();
    EXPECT_EQ(panel.currentWindowType(), WindowType::Inventory) << "the panel opens on the bag";
    NavigatorButton* stats = Button(panel, WindowType::Stats);
    NavigatorButton* skills = Button(panel, WindowType::SkillTree);
    stats->Press();
    EXPECT_TRUE(panel.WindowShown(panel.statsPanel.Get()));
    EXPECT_EQ(WindowsShown(panel), 1);
    // The selected button is drawn at 1.1 of its size in its selected colour. Once another is
    // pressed it must return to 1.0 and the unselected colour.
    EXPECT_FLOAT_EQ(stats->transform().localScale().x, 1.1f);
    EXPECT_EQ(stats->_image->color, stats->_selectedColor);
    skills->Press();
    EXPECT_TRUE(panel.WindowShown(panel.skillsPanel.Get()));
    EXPECT_EQ(WindowsShown(panel), 1);
    EXPECT_FLOAT_EQ(stats->transform().localScale().x, 1.0f);
    EXPECT_EQ(stats->_image->color, stats->_unselectedColor);
    EXPECT_FLOAT_EQ(skills->transform().localScale().y, 1.1f);
    EXPECT_EQ(panel.currentNavigatorButton(), skills);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);

    // Returning has to undo everything the open panel did: the window, the selected button with
    // its scale, the stopped clock and the hidden face elements.
    Button(panel, WindowType::ReturnOption)->Press();
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(WindowsShown(panel), 0);
    EXPECT_EQ(panel.currentNavigatorButton(), nullptr);
    EXPECT_FLOAT_EQ(skills->transform().localScale().x, 1.0f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(m.faceElements->activeSelf());
}

TEST_F(InterfaceWorld, ClosingThePanelClosesEveryTooltip) {
    InterfaceManager& m = Interface();
    CharacterManager* characters = CharacterManager::Instance.Get();
    ASSERT_NE(characters, nullptr) << "the bag's manager lives in the panel";
    m.ShowPlayerPanel();
    hw->Step(1);
    // Without an inventory this is null, and the assertion below ends the test before a tooltip is
    // asked for.
    ItemSlot* slot = characters->inventory ? characters->inventory->ItemSlots().front().Get() : nullptr;
    ASSERT_NE(slot, nullptr);
    characters->AddTooltip(slot);
    EXPECT_EQ(characters->OpenedTooltips().size(), 1u);
    m.HidePlayerPanel();
    EXPECT_TRUE(characters->OpenedTooltips().empty());
}

TEST_F(InterfaceWorld, TheBagsManagerKeepsRunningWhileThePanelIsClosed) {
    Interface();
    hw->Step(5);
    CharacterManager* characters = CharacterManager::Instance.Get();
    ASSERT_NE(characters, nullptr);
    // This is false if the object or a parent of it is inactive, so the panel must close without
    // deactivating the object the manager lives on.
    EXPECT_TRUE(characters->isActiveAndEnabled()) << "its loads wait on coroutines";
}

TEST_F(InterfaceWorld, LevelUpPointsOutlineBothButtonsAndOpeningRestartsThePulse) {
    InterfaceManager& m = Interface();
    PlayerPanelManager& panel = *m.playerPanelManager;
    InterfaceLink* link = InterfaceLink::Current();
    ASSERT_NE(link, nullptr);
    // The link is called as a level-up would call it; the outlines must appear on the panel's
    // buttons even though the panel is still closed.
    link->HighlightStatsButton();
    link->HighlightSkillTreeButton();
    link->HighlightNavButton();
    EXPECT_TRUE(panel.stats->OutlineShown());
    EXPECT_TRUE(panel.skills->OutlineShown());
    EXPECT_TRUE(m.playerButton->OutlineShown());
    EXPECT_TRUE(panel.stats->animator->GetBool("Outline"));
    m.playerButton->ChangeState();
    EXPECT_FALSE(m.playerButton->OutlineShown()) << "pressing the player button turns its outline off";
    // Checked again after opening, since the animator's flag must be on while the panel shows.
    // OutlineShown alone would not prove that the pulse runs.
    EXPECT_TRUE(panel.stats->animator->GetBool("Outline"));
    panel.stats->Press();
    EXPECT_FALSE(panel.stats->OutlineShown());
    EXPECT_FALSE(panel.stats->animator->GetBool("Outline"));
    EXPECT_TRUE(panel.skills->OutlineShown()) << "only the pressed button's outline goes";
}

TEST_F(InterfaceWorld, ALevelUpToThreeOutlinesBothButtonsAndADeathHidesTheFace) {
    InterfaceManager& m = Interface();
    m.HideTavernUI();
    PlayerStat& p = Player();
    hw->Step(2);
    // Each gain is one point more than the level asks for, so two of them lead from level 1 to
    // level 3. No highlight is called by hand here; the outlines must follow from the levels
    // alone.
    p.GainXP(p.GetXPToNextLevel(1) + 1);
    p.GainXP(p.GetXPToNextLevel(2) + 1);
    EXPECT_EQ(p.Level(), 3);
    EXPECT_TRUE(m.playerPanelManager->stats->OutlineShown());
    EXPECT_TRUE(m.playerPanelManager->skills->OutlineShown());
    // Takes away exactly the health that is left: at 100 the change is -100, which starts the
    // death.
    p.ModifyHealth(-p.CurrentHealth());
    EXPECT_TRUE(p.IsDeathStarted());
    p.OpenDiePanel();  // the death animation's end
    EXPECT_FALSE(m.faceElements->activeSelf());
}

class Actions : public InterfaceWorld {
  protected:
    // The injected tap is acted on in the next frame, so the step belongs to it; a check made
    // before the step would see the old state.
    void Tap(const char* action) {
        engine::InputActions::InjectTap(action);
        hw->Step(1);
    }
};

TEST_F(Actions, OpenPanelPressesThePlayerButtonAndClosesThePanelAgain) {
    InterfaceManager& m = Interface();
    m.HideTavernUI();
    Tap("OpenPanel");
    EXPECT_TRUE(m.PlayerPanelShown());
    Tap("OpenPanel");
    EXPECT_FALSE(m.PlayerPanelShown());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    Tap("QuickPanel");
    EXPECT_TRUE(m.QuickPanelShown());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    Tap("QuickPanel");
    EXPECT_FALSE(m.QuickPanelShown());
}

TEST_F(Actions, TabsMoveByNavigate) {
    InterfaceManager& m = Interface();
    Tap("OpenPanel");
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    // Opening the panel also selects the bag's tab in the event system, which gives Navigate a
    // place to start from.
    EXPECT_EQ(events->currentSelectedGameObject(), &Button(*m.playerPanelManager, WindowType::Inventory)->gameObject());
    // One frame of downward input moves the selection from Inventory to Stats. Setting the value
    // back to zero ends the movement, so the selection does not run on to the next tab.
    engine::InputActions::InjectValue("Navigate", {0, -1});
    hw->Step(1);
    engine::InputActions::InjectValue("Navigate", {0, 0});
    hw->Step(1);
    EXPECT_EQ(events->currentSelectedGameObject(), &Button(*m.playerPanelManager, WindowType::Stats)->gameObject());
    // Navigate moves the selection only; it takes Submit to press the tab and switch the window.
    Tap("Submit");
    EXPECT_EQ(m.playerPanelManager->currentWindowType(), WindowType::Stats);
}

TEST_F(Actions, NothingActsWhilePausedOrOnceDeathHasStarted) {
    InterfaceManager& m = Interface();
    m.HideTavernUI();
    engine::GameObject* pause = engine::Instantiate(engine::TemplateLibrary::Get("interface/PauseMenu"));
    hw->Step(2);
    pause->GetComponent<PauseMenu>()->PauseButton();
    // Half a second passes before the taps, so they meet a pause that has settled.
    hw->StepSeconds(0.5f);
    for (const char* action : {"OpenPanel", "QuickPanel", "OpenMap"}) {
        Tap(action);
        EXPECT_FALSE(m.PlayerPanelShown()) << action << " while paused";
        EXPECT_FALSE(m.QuickPanelShown()) << action << " while paused";
        EXPECT_FALSE(m.mapView->activeSelf()) << action << " while paused";
    }
    pause->GetComponent<PauseMenu>()->ResumeButton();
    hw->StepSeconds(0.5f);
    // Shows that the taps do work when nothing blocks them, so the checks above cannot pass merely
    // because input is dead. The second tap closes the panel again before the death part begins.
    Tap("QuickPanel");
    ASSERT_TRUE(m.QuickPanelShown()) << "resumed, the actions act again";
    Tap("QuickPanel");
    // The adventurer is created only now, so the paused half of the test runs without one.
    PlayerStat& p = Player();
    hw->Step(1);
    p.ModifyHealth(-p.CurrentHealth());
    ASSERT_TRUE(p.IsDeathStarted());
    m.ShowFaceElements();  // even with the face back, a dying adventurer opens nothing
    for (const char* action : {"OpenPanel", "QuickPanel", "OpenMap"}) {
        Tap(action);
        EXPECT_FALSE(m.PlayerPanelShown()) << action << " while dying";
        EXPECT_FALSE(m.QuickPanelShown()) << action << " while dying";
    }
}

}  // namespace

namespace {

TEST_F(InterfaceWorld, APauseResumedOverTheOpenPanelLeavesTheClockStopped) {
    InterfaceManager& m = Interface();
    engine::GameObject* pause = engine::Instantiate(engine::TemplateLibrary::Get("interface/PauseMenu"));
    hw->Step(2);
    // The panel and the pause menu both set the clock scale. The panel is opened first, so the
    // resume happens while it still wants the clock stopped.
    m.ShowPlayerPanel();
    pause->GetComponent<PauseMenu>()->PauseButton();
    hw->StepSeconds(0.5f);
    pause->GetComponent<PauseMenu>()->ResumeButton();
    // Read before any frame is stepped, so it sees the value the menu has just set. The following
    // step gives the open panel the chance to put its own scale back.
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the pause menu sets the clock going";
    hw->Step(1);
    EXPECT_EQ(engine::Time::timeScale, m.panelTimeScale) << "the open panel stops it again";
    m.HidePlayerPanel();
    // With the panel closed, a further frame must leave the clock running.
    hw->Step(1);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
