/*
 * Drives the settings panel as a player would, in a headless world: it opens the panel from its
 * template, works its rows and reads the result from the table, the manager or the input bindings.
 * The panel takes over the time scale and the focus while it is shown, and gives both back when it
 * closes. Setting rows write their value at once, while binding rows first wait for a key. Input
 * is injected and takes effect as frames are stepped, so the order of injection and steps matters
 * throughout.
 */
#include "FlowWorld.h"
#include "core/BindingRow.h"
#include "core/SettingRow.h"
#include "core/SettingsManager.h"
#include "core/SettingsPanel.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTable.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/EventSystem.h"

namespace {

class SettingsPanelFlow : public FlowWorld {
  protected:
    // Builds the panel and steps one frame, so the caller gets it after its first frame has run.
    // The reference is good until the panel closes and its object is destroyed.
    SettingsPanel& Open() {
        engine::LoadError error;
        engine::GameObject* panel =
            engine::Instantiate(engine::TemplateLibrary::Load("interface/SettingsPanel", error));
        EXPECT_NE(panel, nullptr) << error.message;
        hw.Step();
        return *panel->GetComponent<SettingsPanel>();
    }
    // Rows are found by object name across the whole world, so the panel must be open first. T has
    // to be the component that sits on that very object.
    template <typename T>
    T& Row(const char* name) {
        T* row = engine::GameObject::Find(name)->GetComponent<T>();
        EXPECT_NE(row, nullptr) << name;
        return *row;
    }
    // Holds the key down for one frame and releases it in the next, so a later press of the same
    // key counts as a new one.
    void Press(engine::Key key) {
        engine::Input::InjectKey(key, true);
        hw.Step();
        engine::Input::InjectKey(key, false);
        hw.Step();
    }
    engine::SettingsTable& table() { return engine::SettingsTable::Main(); }
};

}  // namespace

TEST_F(SettingsPanelFlow, TimeStandsStillWhileItIsShownAndCancelClosesIt) {
    ASSERT_TRUE(hw.LoadScene("Menu"));
    hw.Step();
    auto* events = engine::ui::EventSystem::current();
    engine::GameObject* menuButton = engine::GameObject::Find("NewGame");
    // Selects a menu button beforehand, so there is a known focus for the panel to take away and
    // give back.
    events->SetSelectedGameObject(menuButton);
    SettingsPanel& panel = Open();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    ASSERT_NE(events->currentSelectedGameObject(), nullptr);
    EXPECT_TRUE(events->currentSelectedGameObject()->transform().IsChildOf(&panel.transform()))
        << "the focus moves into the panel";
    EXPECT_TRUE(engine::ui::EventSystem::current()->sendNavigationEvents);
    engine::InputActions::InjectTap("Cancel");
    hw.Step(2);
    EXPECT_EQ(engine::GameObject::Find("SettingsPanel(Clone)"), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(events->currentSelectedGameObject(), menuButton) << "and back to the menu";

    // Opened from the pause panel, time stays stopped after it closes.
    engine::Time::timeScale = 0.0f;
    // The scale put back is the one found at opening, not a fixed 1: it was 1 in the first half
    // and is 0 here. A fixed 1 would set the game running behind the pause panel.
    Open().Close();
    hw.Step();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
}

// Each row stores its value at once and the values are read back by the next run of the game.
TEST_F(SettingsPanelFlow, RowsChangeTheSettingsAndTheyAreKeptOverARestart) {
    SettingsPanel& panel = Open();
    EXPECT_FALSE(table().GetBool("Fullscreen"));
    Row<SettingRow>("Fullscreen").Next();
    EXPECT_TRUE(table().GetBool("Fullscreen"));
    EXPECT_TRUE(engine::GameObject::Find("Fullscreen")->transform().Find("Value/On")->gameObject().activeSelf());

    auto& rate = Row<SettingRow>("FrameRate");
    EXPECT_EQ(table().GetInt("TargetFrameRate"), 0) << "the display's refresh on a desktop";
    rate.Next();
    EXPECT_EQ(table().GetInt("TargetFrameRate"), 30);
    // One step back undoes Next, from 30 to 0; the second goes from the first choice to the last,
    // 144.
    rate.Previous();
    rate.Previous();
    EXPECT_EQ(table().GetInt("TargetFrameRate"), 144) << "steps wrap round";

    auto& language = Row<SettingRow>("Language");
    language.Next();
    EXPECT_EQ(table().GetString("Language"), "en");

    Row<SettingRow>("Shake").SetValue(0.25f);
    EXPECT_FLOAT_EQ(table().GetFloat("ShakeStrength"), 0.25f);
    Row<SettingRow>("Shake").SetValue(3.0f);  // outside the row's range: refused
    EXPECT_FLOAT_EQ(table().GetFloat("ShakeStrength"), 0.25f);

    ASSERT_TRUE(SettingsManager::instance);
    EXPECT_EQ(SettingsManager::instance->GetSetting(SettingsManager::SettingsKeys::isKeyboardAllowed), "True")
        << "a desktop allows the keyboard unless told otherwise";
    // The keyboard row goes through the settings manager, so its value is the text "True" or
    // "False" and is read there, not from the table.
    Row<SettingRow>("Keyboard").Next();
    EXPECT_EQ(SettingsManager::instance->GetSetting(SettingsManager::SettingsKeys::isKeyboardAllowed), "False");

    panel.Close();
    hw.Step();
    // A second store reads the file the game has just written, and a table is laid over it.
    // Nothing is taken from the main store's memory, so these checks fail if a row changed its
    // value without saving it.
    engine::SettingsStore next(engine::PersistentData::SettingsFile());
    next.Load();
    engine::SettingsTable restarted(&next);
    ASSERT_TRUE(restarted.Load());
    EXPECT_TRUE(restarted.GetBool("Fullscreen"));
    EXPECT_EQ(restarted.GetInt("TargetFrameRate"), 144);
    EXPECT_EQ(restarted.GetString("Language"), "en");
    EXPECT_FLOAT_EQ(restarted.GetFloat("ShakeStrength"), 0.25f);
    // Read from the store directly, under the key and in the text form the manager uses.
    EXPECT_EQ(next.GetString("isKeyboardAllowed"), "False");
}

TEST_F(SettingsPanelFlow, ABindingRowTakesTheNextKeyAndResetBringsTheFileBack) {
    SettingsPanel& panel = Open();
    auto& interact = Row<BindingRow>("Interact");
    EXPECT_EQ(interact.valueText->text, "F");
    // Rebind only starts the wait; the key arrives in the frames stepped by Press. Until then
    // capturing() is true and the waiting object is shown.
    interact.Rebind();
    EXPECT_TRUE(interact.capturing());
    EXPECT_TRUE(interact.waiting->activeSelf());
    Press(engine::Key::G);
    EXPECT_FALSE(interact.capturing());
    EXPECT_EQ(engine::InputActions::Bindings("Interact", engine::InputScheme::KeyboardMouse).front(), "Keyboard/G");
    EXPECT_EQ(interact.valueText->text, "G");

    // Escape ends the wait and keeps the binding; the panel stays open.
    interact.Rebind();
    Press(engine::Key::Escape);
    EXPECT_FALSE(interact.capturing());
    EXPECT_EQ(interact.valueText->text, "G");
    EXPECT_NE(engine::GameObject::Find("SettingsPanel(Clone)"), nullptr);

    // No frame is stepped before the checks, so the reset must restore the binding and refresh the
    // row's label within the call.
    panel.ResetBindings();
    EXPECT_EQ(interact.valueText->text, "F");
    EXPECT_EQ(engine::InputActions::Bindings("Interact", engine::InputScheme::KeyboardMouse).front(), "Keyboard/F");
}

TEST_F(SettingsPanelFlow, AKeyTakenInTheSameContextIsRefusedByNameAndARowResetsAlone) {
    Open();
    auto& attack = Row<BindingRow>("Attack");
    auto& roll = Row<BindingRow>("Roll");
    // Stops the test here if the row has no notice, since its text is read below.
    ASSERT_TRUE(attack.notice);
    attack.Rebind();
    // A refused key ends the wait just as an accepted one does, so attack needs a new Rebind
    // further down before it can take K.
    Press(engine::Key::F);  // Interact's key
    EXPECT_FALSE(attack.capturing());
    EXPECT_EQ(attack.valueText->text, "Mouse Left") << "refused: nothing changes";
    EXPECT_NE(attack.notice->text.find("F"), std::string::npos) << attack.notice->text;
    EXPECT_NE(attack.notice->text.find("Interact"), std::string::npos) << "names the other action: " << attack.notice->text;

    roll.Rebind();
    Press(engine::Key::G);
    EXPECT_EQ(roll.valueText->text, "G");
    // The notice is read through attack although roll took the key: a success in one row clears
    // the message another row caused.
    EXPECT_TRUE(attack.notice->text.empty()) << "a good key clears the notice";
    attack.Rebind();
    Press(engine::Key::K);
    // Both rows hold changed keys at this point, G and K, so a reset that reached beyond its own
    // row would show in attack.
    roll.ResetRow();
    EXPECT_EQ(roll.valueText->text, "Space");
    EXPECT_EQ(attack.valueText->text, "K") << "a row's reset leaves the others";
}
