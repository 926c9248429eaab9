/*
 * Checks how named actions turn keyboard, mouse and gamepad state into presses, values and world
 * points, and how their bindings are loaded, changed, stored and captured. A test injects device
 * state through Input, steps the World with Frame, then reads the actions. Input, InputActions,
 * LoadErrors and the main SettingsStore are static state shared by the tests, so the fixture
 * resets or replaces them. Bindings load on first use and stored rows such as
 * input.Attack.keyboard are laid over them, so a test writes those rows before its first read or
 * unloads the bindings afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "engine/assets/LoadError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/Screen.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestPaths.h"

using namespace engine;

namespace {

// A world reading the game's own bindings, with a settings store in a temporary file.
class Actions : public ::testing::Test {
  protected:
    // The temporary store is put in place before the bindings are unloaded, so the next load takes
    // its stored rows from there and not from the store that was set before.
    void SetUp() override {
        dir = TestPaths::MakeTempDir("eh-actions");
        previous = SettingsStore::SetMain(std::make_unique<SettingsStore>(dir / "settings.json"));
        InputActions::Unload();
        LoadErrors::Reset();
        Input::Reset();
        InputActions::Reset();
    }
    // Unloads first, so that bindings changed by this test do not reach the next one. The earlier
    // store goes back before the directory of the temporary one is removed.
    void TearDown() override {
        InputActions::Unload();
        SettingsStore::SetMain(std::move(previous));
        Input::Reset();
        std::filesystem::remove_all(dir);
    }
    // Injected input reaches the actions through a step, so tests call this between injecting and
    // reading.
    void Frame() { world.Step(0.02f); }
    // The three answers for one action in one frame, compared as a whole. Pressed and released can
    // both be true, as the Roll check with a quick tap shows.
    struct Reading {
        bool pressed, held, released;
        bool operator==(const Reading&) const = default;
    };
    static Reading Read(const char* action) {
        return {InputActions::WasPressed(action), InputActions::IsHeld(action),
                InputActions::WasReleased(action)};
    }

    World world;
    std::filesystem::path dir;
    std::unique_ptr<SettingsStore> previous;
};

// drive(true) pushes a control down and drive(false) lets it up. The action defaults to Attack,
// which all cases but the pad button use.
struct ButtonCase {
    const char* what;
    std::function<void(bool)> drive;
    const char* action = "Attack";
};

}  // namespace

TEST_F(Actions, TheGameBindingsLoadCleanWithEveryActionTheGameReads) {
    InputActions::EnsureLoaded();
    // Counts problems found in the bindings file; the fixture set the count to zero just before.
    EXPECT_EQ(LoadErrors::Count(), 0);
    for (const char* a : {"Move", "Aim", "Attack", "Roll", "Interact", "Talk", "QuickSlot1", "QuickSlot2",
                          "QuickSlot3", "QuickSlot4", "Pause", "Cancel", "Submit", "Navigate", "OpenPanel"}) {
        ASSERT_TRUE(InputActions::Exists(a)) << a;
        // Every action listed must be usable on both devices, so an empty list for either one
        // fails.
        EXPECT_FALSE(InputActions::Bindings(a, InputScheme::KeyboardMouse).empty()) << a;
        EXPECT_FALSE(InputActions::Bindings(a, InputScheme::Gamepad).empty()) << a;
    }
    EXPECT_EQ(InputActions::TypeOf("Move"), InputActions::Type::Value);
    EXPECT_EQ(InputActions::TypeOf("Attack"), InputActions::Type::Button);
}

TEST_F(Actions, EveryKindOfButtonControlPressesHoldsAndReleases) {
    // The trigger rests at 0.2 and not at 0 when let go, so the case also shows that a light pull
    // counts as up while 0.8 counts as down.
    const std::vector<ButtonCase> cases = {
        {"mouse",
         [](bool d) {
             Input::InjectMouseButton(0, d, {10, 10});
         }},
        {"key", [](bool d) { Input::InjectKey(Key::J, d); }},
        {"pad button", [](bool d) { Input::InjectGamepadButton(GamepadButton::X, d); }, "Talk"},
        {"trigger", [](bool d) { Input::InjectGamepadAxis(GamepadAxis::RightTrigger, d ? 0.8f : 0.2f); }},
    };
    for (const auto& c : cases) {
        // Clears what the previous case left behind; the gamepad is then connected again and a
        // frame run, so each case starts from the same idle state.
        Input::Reset();
        InputActions::Reset();
        Input::InjectGamepadConnected(true);
        Frame();
        c.drive(true);
        Frame();
        // Pressed lasts for one frame, held goes on until the control is let go, and released
        // again lasts for one frame.
        EXPECT_EQ(Read(c.action), (Reading{true, true, false})) << c.what;
        Frame();
        EXPECT_EQ(Read(c.action), (Reading{false, true, false})) << c.what;
        c.drive(false);
        Frame();
        EXPECT_EQ(Read(c.action), (Reading{false, false, true})) << c.what;
        Frame();
        EXPECT_EQ(Read(c.action), (Reading{false, false, false})) << c.what;
    }
    // A key pressed and let go between two frames still counts as one press.
    Input::InjectKey(Key::Space, true);
    // Both changes arrive before one step, so that frame reports a press and a release with
    // nothing held.
    Input::InjectKey(Key::Space, false);
    Frame();
    EXPECT_EQ(Read("Roll"), (Reading{true, false, true}));
}

TEST_F(Actions, ValuesTakeTheControlFurthestFromZero) {
    // W gives y = 1 and D gives x = 1. The result (1, 1) has a length of about 1.41, so code that
    // uses it as a direction must limit it itself.
    Input::InjectKey(Key::W, true);
    Input::InjectKey(Key::D, true);
    Frame();
    EXPECT_EQ(InputActions::ReadValue("Move"), (Vec2{1, 1}));  // raw keys: a diagonal is not shortened
    EXPECT_EQ(Read("Move"), (Reading{true, true, false}));
    Input::InjectKey(Key::W, false);
    Input::InjectKey(Key::D, false);
    Input::InjectGamepadConnected(true);
    // With the keys let go the keyboard part is zero, so the stick at (-0.6, 0.5) is further out
    // and is read back unchanged.
    Input::InjectGamepadAxis(GamepadAxis::LeftX, -0.6f);
    Input::InjectGamepadAxis(GamepadAxis::LeftY, 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(InputActions::ReadValue("Move").x, -0.6f);
    EXPECT_FLOAT_EQ(InputActions::ReadValue("Move").y, 0.5f);
    EXPECT_EQ(InputActions::lastUsedScheme(), InputScheme::Gamepad);
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 0.0f);
    Input::InjectGamepadAxis(GamepadAxis::LeftY, 0.0f);
    Frame();
    EXPECT_EQ(InputActions::ReadValue("Move"), Vec2{});
    // A value action has edges too: coming back to zero reports a release, just as leaving zero
    // reported a press.
    EXPECT_EQ(Read("Move"), (Reading{false, false, true}));
    // Asking a button action for a value gives zero.
    EXPECT_EQ(InputActions::ReadValue("Attack"), Vec2{});
    LogCapture log;
    // An unknown action reads as not held. Asking twice shows that the warning is not repeated on
    // each read.
    EXPECT_FALSE(InputActions::IsHeld("Jump"));
    EXPECT_FALSE(InputActions::IsHeld("Jump"));
    EXPECT_EQ(log.Count("Unknown input action 'Jump'"), 1);  // warned once
}

TEST_F(Actions, FocusLossAndAnUnpluggedGamepadLetGoOfEverythingHeld) {
    std::vector<bool> plugged;
    // Subscribed before the first connection, so the list also holds the initial true.
    auto sub = InputActions::gamepadConnectionChanged().Subscribe([&](bool on) { plugged.push_back(on); });
    Input::InjectGamepadConnected(true);
    Input::InjectKey(Key::J, true);
    Input::InjectGamepadButton(GamepadButton::A, true);
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 1.0f);
    Frame();
    ASSERT_TRUE(InputActions::IsHeld("Attack"));
    ASSERT_TRUE(InputActions::IsHeld("Interact"));
    ASSERT_TRUE(InputActions::IsHeld("Move"));
    // The button and the stick are still held at this point. The pad's going must end them with a
    // proper release, or Interact and Move would stay held.
    Input::InjectGamepadConnected(false);
    Frame();
    EXPECT_EQ(Read("Interact"), (Reading{false, false, true}));
    EXPECT_EQ(Read("Move"), (Reading{false, false, true}));
    EXPECT_TRUE(InputActions::IsHeld("Attack"));  // the keyboard is still down
    // Lets go of the keyboard as well. The next frame reports a release, so code waiting for the
    // end of a hold still gets it.
    Input::InjectReleaseAll();
    Frame();
    EXPECT_EQ(Read("Attack"), (Reading{false, false, true}));
    // Plugged in again mid-run, the pad works at once.
    Input::InjectGamepadConnected(true);
    // Has to be pressed anew: unplugging let go of the earlier press.
    Input::InjectGamepadButton(GamepadButton::A, true);
    Frame();
    EXPECT_TRUE(InputActions::WasPressed("Interact"));
    EXPECT_EQ(plugged, (std::vector<bool>{true, false, true}));
}

TEST_F(Actions, RebindingTakesEffectAtOnceAndSurvivesARestart) {
    std::string error;
    // Index 1 is the second binding in the row, Keyboard/J by default. J must stop working and K
    // start without a reload, while Mouse/Left at index 0 stays.
    ASSERT_TRUE(InputActions::Rebind("Attack", InputScheme::KeyboardMouse, 1, "Keyboard/K", &error)) << error;
    ASSERT_TRUE(InputActions::Rebind("Navigate", InputScheme::Gamepad, 1, "GamepadStick/Right", &error)) << error;
    Input::InjectKey(Key::J, true);
    Frame();
    EXPECT_FALSE(InputActions::IsHeld("Attack"));
    Input::InjectKey(Key::K, true);
    Frame();
    EXPECT_TRUE(InputActions::IsHeld("Attack"));

    // A restart: a new store read from the file, the bindings read again.
    auto store = std::make_unique<SettingsStore>(dir / "settings.json");
    // Reads the file that the first store wrote, which shows that Rebind saved its change without
    // a separate call.
    ASSERT_TRUE(store->Load());
    SettingsStore::SetMain(std::move(store));
    // Without this the bindings in memory would answer and the stored rows would not be tested.
    // The new store is already set, so the next read loads from it.
    InputActions::Unload();
    EXPECT_EQ(InputActions::Bindings("Attack", InputScheme::KeyboardMouse),
              (std::vector<std::string>{"Mouse/Left", "Keyboard/K"}));
    EXPECT_EQ(InputActions::Bindings("Navigate", InputScheme::Gamepad),
              (std::vector<std::string>{"GamepadStick/Left", "GamepadStick/Right"}));

    // Goes back to the file's bindings and removes the stored row, while the row for Navigate
    // stays.
    InputActions::ResetBindings("Attack");
    EXPECT_EQ(InputActions::Bindings("Attack", InputScheme::KeyboardMouse),
              (std::vector<std::string>{"Mouse/Left", "Keyboard/J"}));
    EXPECT_FALSE(SettingsStore::Main().HasKey("input.Attack.keyboard"));
    EXPECT_TRUE(SettingsStore::Main().HasKey("input.Navigate.gamepad"));
    // Takes out Mouse/Right, the second default. What is left is stored as the whole row, so the
    // default it removed does not come back.
    ASSERT_TRUE(InputActions::RemoveBinding("Roll", InputScheme::KeyboardMouse, 1));
    EXPECT_EQ(SettingsStore::Main().GetString("input.Roll.keyboard"), "Keyboard/Space");
}

TEST_F(Actions, AControlMayServeOneActionPerContext) {
    // F belongs to Interact in play, the context Attack is in as well. Submit is in the menus, so
    // the same key is free for it.
    EXPECT_EQ(InputActions::ClashingAction("Attack", InputScheme::KeyboardMouse, "Keyboard/F"), "Interact");
    EXPECT_EQ(InputActions::ClashingAction("Submit", InputScheme::KeyboardMouse, "Keyboard/F"), "");
    // A control that does not parse also gives an empty text, so an empty answer does not prove
    // that a binding is valid.
    EXPECT_EQ(InputActions::ClashingAction("Attack", InputScheme::KeyboardMouse, "Keyboard/Nope"), "");
    std::string error;
    // F interacts in play; in the menus it may submit.
    EXPECT_TRUE(InputActions::Rebind("Submit", InputScheme::KeyboardMouse, 0, "Keyboard/F", &error)) << error;
    // Its own other binding is no clash.
    EXPECT_TRUE(InputActions::Rebind("Attack", InputScheme::KeyboardMouse, 0, "Keyboard/J", &error)) << error;
    // The D-pad value reads the four D-pad buttons: in the menus nothing else holds them.
    EXPECT_TRUE(InputActions::Rebind("Navigate", InputScheme::Gamepad, 1, "GamepadStick/DPad", &error)) << error;
}

TEST_F(Actions, AStoredClashPutsThatRowBackAndKeepsTheRest) {
    // Written before the first read, so the clash turns up while the bindings load and not in
    // Rebind.
    SettingsStore::Main().SetString("input.Roll.keyboard", "Keyboard/Q");  // Ability1's key
    SettingsStore::Main().SetString("input.Attack.keyboard", "Keyboard/K");
    LogCapture log;
    EXPECT_EQ(InputActions::Bindings("Roll", InputScheme::KeyboardMouse),
              (std::vector<std::string>{"Keyboard/Space", "Mouse/Right"}));
    // A stored row replaces the whole default list and does not add to it: K stands alone, without
    // Mouse/Left.
    EXPECT_EQ(InputActions::Bindings("Attack", InputScheme::KeyboardMouse), (std::vector<std::string>{"Keyboard/K"}));
    EXPECT_TRUE(log.Contains("input.Roll.keyboard: Keyboard/Q is already bound to Ability1 in play"));
    EXPECT_FALSE(SettingsStore::Main().HasKey("input.Roll.keyboard")) << "the clashing row is forgotten";
}

TEST_F(Actions, RefusedRebindingsSayWhyAndChangeNothing) {
    struct Case {
        const char* action;
        InputScheme scheme;
        size_t index;
        const char* binding;
        const char* why;
    };
    // Each row is refused for one reason: an unknown action or control, the wrong device, the
    // wrong kind of control, an index past the end, or a control taken in the same context.
    const std::vector<Case> cases = {
        {"Leap", InputScheme::KeyboardMouse, 0, "Keyboard/K", "unknown action 'Leap'"},
        {"Attack", InputScheme::KeyboardMouse, 0, "Keyboard/Nope", "unknown key 'Nope'"},
        {"Attack", InputScheme::KeyboardMouse, 0, "Gamepad/A", "not a keyboard control"},
        {"Attack", InputScheme::Gamepad, 0, "GamepadStick/Left",
         "is a value control but the action is a button"},
        {"Move", InputScheme::KeyboardMouse, 0, "Keyboard/W,S,A", "needs four keys"},
        {"Attack", InputScheme::KeyboardMouse, 5, "Keyboard/K", "no binding 5"},
        {"Attack", InputScheme::Gamepad, 0, "Gamepad/Z", "unknown gamepad button 'Z'"},
        {"Attack", InputScheme::KeyboardMouse, 0, "Mouse/Side", "unknown mouse button 'Side'"},
        // A control another action of the same context listens to.
        {"Attack", InputScheme::KeyboardMouse, 0, "Keyboard/F", "Keyboard/F is already bound to Interact in play"},
        {"Attack", InputScheme::KeyboardMouse, 1, "Keyboard/W", "already bound to Move in play"},
        {"Attack", InputScheme::KeyboardMouse, 1, "Mouse/Right", "already bound to Roll in play"},
        {"Attack", InputScheme::Gamepad, 0, "Gamepad/DPadUp", "already bound to QuickSlot1 in play"},
        {"Submit", InputScheme::KeyboardMouse, 0, "Keyboard/Escape", "already bound to Cancel in menus"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputActions::Rebind(c.action, c.scheme, c.index, c.binding, &error)) << c.binding;
        // why is only a fragment of the full message, hence a search and not a comparison.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // After all the refusals Attack still has its defaults and no stored row, so a failed Rebind
    // leaves nothing half done.
    EXPECT_EQ(InputActions::Bindings("Attack", InputScheme::KeyboardMouse),
              (std::vector<std::string>{"Mouse/Left", "Keyboard/J"}));
    EXPECT_FALSE(SettingsStore::Main().HasKey("input.Attack.keyboard"));
}

TEST_F(Actions, AStoredBindingThatDoesNotParseLogsItsKeyAndKeepsTheDefaults) {
    // A semicolon separates the bindings in a row. K is valid but Nope is not, and the row is
    // dropped as a whole, so both defaults come back and K is not kept.
    SettingsStore::Main().SetString("input.Attack.keyboard", "Keyboard/K;Keyboard/Nope");
    // A valid row beside the broken one, which must still be applied.
    SettingsStore::Main().SetString("input.Roll.gamepad", "Gamepad/LeftTrigger");
    LogCapture log;
    EXPECT_EQ(InputActions::Bindings("Attack", InputScheme::KeyboardMouse),
              (std::vector<std::string>{"Mouse/Left", "Keyboard/J"}));
    EXPECT_EQ(InputActions::Bindings("Roll", InputScheme::Gamepad), (std::vector<std::string>{"Gamepad/LeftTrigger"}));
    EXPECT_TRUE(log.Contains("input.Attack.keyboard"));
}

TEST_F(Actions, BadBindingFilesNameTheFileAndThePath) {
    // path leads to the exact place in the JSON: $.actions.Hit.keyboard[1] is the second entry, as
    // lists count from zero.
    struct Case {
        const char* json;
        const char* path;
        const char* message;
    };
    // The misspelt field keybord is deliberate: the loader must report a field it does not know
    // and not pass over it.
    const std::vector<Case> cases = {
        {R"({"actions": {"Hit": {"type": "button", "keyboard": ["Keyboard/J", "Keyboard/Nope"]}}})",
         "$.actions.Hit.keyboard[1]", "unknown key 'Nope'"},
        {R"({"actions": {"Hit": {"type": "button", "gamepad": ["Gamepad/Turbo"]}}})",
         "$.actions.Hit.gamepad[0]", "unknown gamepad button"},
        {R"({"actions": {"Hit": {"type": "button", "keybord": []}}})", "$.actions.Hit.keybord",
         "unknown key"},
        {R"({"actions": {"Hit": {"type": "trigger"}}})", "$.actions.Hit.type",
         "unknown action type 'trigger'"},
        {R"({"actions": {"Go": {"type": "value", "keyboard": ["Keyboard/Space"]}}})",
         "$.actions.Go.keyboard[0]", "is a button control but the action is a value"},
        {R"({"actions": {"Go": {"type": "value", "gamepad": "GamepadStick/Left"}}})", "$.actions.Go.gamepad",
         "expected a list"},
        {R"({"actions": {"Hit": {"type": "button", "keyboard": [3]}}})", "$.actions.Hit.keyboard[0]",
         "expected a binding text"},
        {R"({"actions": []})", "$.actions", "expected an object"},
        {R"({"actions": {"Hit": {"type": "button", "context": 3}}})", "$.actions.Hit.context",
         "expected a context name"},
    };
    const auto file = dir / "bindings.json";
    // Loads the game's bindings first, so the last check in the loop can show that a failed Load
    // leaves them in place.
    InputActions::EnsureLoaded();
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before Load reads it. Opening it again empties the file for the next case.
        std::ofstream(file) << c.json;
        // Makes the count below stand for this case alone.
        LoadErrors::Reset();
        LogCapture quiet;
        EXPECT_FALSE(InputActions::Load(file)) << c.json;
        // Must stop the test on failure, because Last is dereferenced next.
        ASSERT_EQ(LoadErrors::Count(), 1) << c.json;
        const LoadError& e = *LoadErrors::Last();
        EXPECT_EQ(e.file, file.string());
        EXPECT_EQ(e.path, c.path) << c.json;
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
        EXPECT_TRUE(InputActions::Exists("Attack"));  // the loaded actions stay
    }
}

TEST_F(Actions, CapturingAControlForRebinding) {
    Input::InjectGamepadConnected(true);
    Input::InjectKey(Key::Escape, true);
    Frame();
    // Escape was newly pressed in this frame and still gives nothing, so it cannot be captured as
    // a binding.
    EXPECT_EQ(InputActions::CapturePressedControl(InputScheme::KeyboardMouse), std::nullopt);
    Input::InjectKey(Key::G, true);
    // A pull of 0.9 counts as a press and is captured under the trigger's button name. Each scheme
    // reports only its own device, though both were used in the same frame.
    Input::InjectGamepadAxis(GamepadAxis::LeftTrigger, 0.9f);
    Frame();
    EXPECT_EQ(InputActions::CapturePressedControl(InputScheme::KeyboardMouse), "Keyboard/G");
    EXPECT_EQ(InputActions::CapturePressedControl(InputScheme::Gamepad), "Gamepad/LeftTrigger");
    Frame();
    EXPECT_EQ(InputActions::CapturePressedControl(InputScheme::Gamepad),
              std::nullopt);  // still held: no new press
}

TEST_F(Actions, ThePointerBecomesAWorldPointThroughTheCamera) {
    // Both sizes must agree for the pixel maths below, where (960, 540) is the centre of the
    // screen.
    Screen::SetSize(1920, 1080);
    Camera::SetLastScreenSize({1920, 1080});
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<Camera>();
    go->transform().SetPosition({10, 5, -10});
    for (float size : {5.0f, 2.5f}) {
        camera->orthographicSize = size;
        // The centre shows the camera's own x and y, 10 and 5, whatever the orthographic size.
        Input::InjectMouseMove({960, 540});
        Frame();
        Vec3 w = InputActions::PointerWorldPosition();
        EXPECT_NEAR(w.x, 10.0f, 1e-4f);
        EXPECT_NEAR(w.y, 5.0f, 1e-4f);
        Input::InjectMouseMove({960, 1080});  // the top edge, Input's y grows upwards
        Frame();
        w = InputActions::PointerWorldPosition();
        // orthographicSize is half the visible height, so the top edge lies at 5 + 5 = 10 and then
        // at 5 + 2.5 = 7.5.
        EXPECT_NEAR(w.y, 5.0f + size, 1e-3f) << size;
        // Round trip back through the camera to screen pixels (top-left origin).
        const Vec2 s = camera->WorldToScreenPoint({3, 4, 0});
        // The camera counts y from the top and ScreenToWorld from the bottom, hence the flip. At
        // size 5 a world unit is 108 pixels, so (3, 4) is at (204, 648) from the top left and goes
        // in as (204, 432).
        const Vec3 back = InputActions::ScreenToWorld({s.x, 1080 - s.y}, camera);
        EXPECT_NEAR(back.x, 3.0f, 1e-3f);
        EXPECT_NEAR(back.y, 4.0f, 1e-3f);
    }
}
