/*
 * Runs the pause menu inside loaded game scenes and checks the clock, who gets the keys, and what
 * an exit leaves on disk and in the world. A test enters a scene, calls the menu's buttons or
 * injects input, then steps the world so that delayed work can happen. The time scale, the
 * settings table and the manager instances are reached through static access, so the order of
 * steps matters: a changed setting is put back, and old save files are removed before each exit.
 */
#include "FlowWorld.h"
#include "audio/AudioManager.h"
#include "core/PauseMenu.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/platform/SettingsTable.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/EventSystem.h"

namespace {

class PauseFlow : public FlowWorld {
  protected:
    // The scene must hold a PauseMenu, because the result is dereferenced. The two steps give the
    // loaded objects frames to run before the lookup.
    PauseMenu& Enter(const char* scene) {
        EXPECT_TRUE(hw.LoadScene(scene));
        hw.Step(2);
        PauseMenu* pause = hw.world().FindObjectOfType<PauseMenu>();
        EXPECT_NE(pause, nullptr);
        return *pause;
    }
    // The survivors a resumed game makes in the menu.
    void MakeSurvivors() {
        MakeAdventurer();
        // The exit test looks these up by the same names. Marked to outlive a scene load, they
        // would still be there in the menu unless the exit destroys them itself.
        for (const char* name : {"PlayerInterface(Clone)", "AudioManager", "PlayerCamera"})
            engine::DontDestroyOnLoad(*engine::GameObject::Create(name));
    }
};

}  // namespace

TEST_F(PauseFlow, TimeStopsAFterTheOpeningAndAResumeInsideTheDelayCancelsIt) {
    PauseMenu& pause = Enter("DB1");
    auto* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    EXPECT_FALSE(events->sendNavigationEvents) << "in play the keys steer the adventurer";
    EXPECT_TRUE(NavigationFocus::GameplayInputAllowed());

    pause.PauseButton();
    // The stop comes between two samples: at 0.2 s the clock still runs, at 0.4 s it must stand.
    hw.StepSeconds(0.2f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the panel opens at normal speed";
    EXPECT_TRUE(events->sendNavigationEvents);
    EXPECT_FALSE(NavigationFocus::GameplayInputAllowed());
    hw.StepSeconds(0.2f);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    ASSERT_NE(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(events->currentSelectedGameObject()->name, "Resume") << "Return resumes at once";

    pause.ResumeButton();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    hw.StepSeconds(0.5f);
    EXPECT_FALSE(events->sendNavigationEvents);
    EXPECT_TRUE(NavigationFocus::GameplayInputAllowed());

    pause.PauseButton();
    // 0.1 s lies inside the delay. The 0.5 s after the resume then passes the moment at which an
    // uncancelled pause would have stopped the clock.
    hw.StepSeconds(0.1f);
    pause.ResumeButton();
    hw.StepSeconds(0.5f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the pending pause went with the resume";
}

TEST_F(PauseFlow, ThePauseActionPressesTheButtonAndCancelResumes) {
    PauseMenu& pause = Enter("Tavern");
    engine::InputActions::InjectTap("Pause");
    hw.Step(2);
    // The paused flag is set well before the clock stops, so it is checked here and the time scale
    // only after the delay.
    EXPECT_TRUE(pause.paused());
    hw.StepSeconds(0.5f);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    // The clock stands at this point, so the menu has to notice Cancel without relying on scaled
    // time.
    engine::InputActions::InjectTap("Cancel");
    hw.Step(2);
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(PauseFlow, LosingTheWindowFocusPausesUnlessTheSettingIsOff) {
    PauseMenu& pause = Enter("DB1");
    engine::Input::InjectFocus(true);
    EXPECT_FALSE(pause.paused()) << "gaining the focus does nothing";
    // No step runs between the injection and the check: the menu must react during the call
    // itself.
    engine::Input::InjectFocus(false);
    EXPECT_TRUE(pause.paused());
    hw.StepSeconds(0.5f);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    pause.ResumeButton();

    engine::SettingsTable::Main().Set("PauseOnFocusLoss", false);
    engine::Input::InjectFocus(false);
    EXPECT_FALSE(pause.paused());
    // Must be on again before the next check, or that one would pass because of the setting and
    // not because of the hidden button.
    engine::SettingsTable::Main().Set("PauseOnFocusLoss", true);

    // With the pause button hidden (a run-ending panel, a load) there is nothing to pause.
    pause.pauseButton->SetActive(false);
    engine::Input::InjectFocus(false);
    EXPECT_FALSE(pause.paused());
}

// Exit to the menu: saves only from a tavern, always ends the survivors, and loads "Menu" directly.
TEST_F(PauseFlow, ExitSavesOnlyFromTavernsAndDestroysTheSurvivors) {
    struct Case {
        const char* scene;
        bool adventurer;
        // Whether account.dat and player.dat must exist after the exit.
        bool account, playerFile;
    };
    const Case cases[] = {{"DB2", true, false, false},
                          {"Tavern", true, true, true},
                          {"TutorialTavern", true, true, true},
                          // Before a recruit there is no adventurer, so no player file is written.
                          {"StartTavern", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // With the files of the previous round gone, a file found after the exit was written by
        // this exit.
        std::filesystem::remove(hw.dataFolder() / "account.dat");
        std::filesystem::remove(hw.dataFolder() / "player.dat");
        // The StartTavern round makes no adventurer and relies on the exit of the round before
        // having destroyed the last one.
        if (c.adventurer) MakeSurvivors();
        LevelManager* manager = LevelManager::Instance.Get();
        PauseMenu* pause = nullptr;
        if (std::string(c.scene) == "TutorialTavern") {
            // The intro has no pause panel of its own; one made there acts the same.
            ASSERT_TRUE(hw.LoadScene(c.scene));
            engine::LoadError error;
            engine::GameObject* panel = engine::Instantiate(engine::TemplateLibrary::Load("interface/PauseMenu", error));
            ASSERT_NE(panel, nullptr) << error.message;
            pause = panel->GetComponent<PauseMenu>();
            hw.Step();
        } else {
            pause = &Enter(c.scene);
        }
        pause->PauseButton();
        // Long enough for the clock to stop, so the time scale of 1 expected straight after
        // ExitButton shows that the exit restarts it, before any step.
        hw.StepSeconds(0.5f);
        // A load through the level manager would show in this value; it must be the same after the
        // exit.
        const int before = levels().levelLoaded();
        pause->ExitButton();
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        hw.Step(2);
        EXPECT_EQ(Active(), "Menu");
        EXPECT_EQ(Exists("account.dat"), c.account);
        EXPECT_EQ(Exists("player.dat"), c.playerFile);
        EXPECT_EQ(engine::GameObject::FindWithTag("Player"), nullptr);
        EXPECT_EQ(engine::GameObject::Find("PlayerInterface(Clone)"), nullptr);
        ASSERT_NE(AudioManager::Instance.Get(), nullptr);
        // Comparing addresses tells the two objects of this name apart; finding just any
        // "AudioManager" would prove nothing.
        EXPECT_EQ(engine::GameObject::Find("AudioManager"), &AudioManager::Instance->gameObject())
            << "the survivor went; the sound table of the managers stays with them";
        EXPECT_EQ(engine::GameObject::Find("PlayerCamera"), nullptr);
        EXPECT_EQ(LevelManager::Instance.Get(), manager) << "the managers stay";
        EXPECT_FALSE(levels().LoadScreen->activeSelf()) << "not through the level manager";
        EXPECT_EQ(levels().levelLoaded(), before);
    }
}

TEST_F(PauseFlow, CancelClosesTheSettingsPanelFirstThenResumes) {
    PauseMenu& pause = Enter("DB1");
    pause.PauseButton();
    // The clock has to be stopped before the settings open, so that the later check shows that
    // closing them did not restart it.
    hw.StepSeconds(0.5f);
    pause.SettingsButton();
    hw.Step();
    ASSERT_NE(engine::GameObject::Find("SettingsPanel(Clone)"), nullptr);
    engine::InputActions::InjectTap("Cancel");
    hw.Step(2);
    EXPECT_EQ(engine::GameObject::Find("SettingsPanel(Clone)"), nullptr);
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "back to the pause panel, time still stopped";
    engine::InputActions::InjectTap("Cancel");
    hw.Step(2);
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}
