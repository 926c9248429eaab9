/*
 * Checks how keyboard, stick and gamepad focus moves over a grid of nine buttons, and what submit
 * and cancel do with the focused one. The fixture builds the grid, records clicks by button name
 * and keeps the event system, which the tests then drive. Most of them call its methods directly,
 * while the last one injects keys and pad buttons and lets the frame loop turn them into moves.
 * Results are read back as the name of the selected object, with an empty string for no selection.
 * Time scale, injected input and loaded bindings outlive a fixture, so the tests that change them
 * put them back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/Key.h"
#include "engine/testing/TestPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

// Three ways to make a button unusable: its own flag, its inactive object, or a canvas group over
// it. Navigation has to treat them alike, so the move table runs once with each.
enum class Off { Interactable, Inactive, Group };

// A 3×3 grid of buttons 200 apart; "B<row><col>", row 0 at the top.
class Focus : public UiFixture {
  protected:
    // The base set-up runs first because Element needs the canvas it makes. With y up, B00 lands
    // at (-200, 200), B11 at (0, 0) and B22 at (200, -200).
    void SetUp() override {
        UiFixture::SetUp();
        panel = Element("Panel", {}, {800, 800});
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                const std::string name = "B" + std::to_string(r) + std::to_string(c);
                GameObject* go =
                    Element(name, {-200.0f + 200.0f * c, 200.0f - 200.0f * r}, {100, 100}, panel);
                Button* b = go->AddComponent<Button>();
                // The name is captured by value because the loop variable is gone by the time a
                // click arrives.
                b->onClick.Add([this, name] { clicked.push_back(name); });
                buttons.push_back(b);
            }
        }
        Frame();
        es = &UiSystem::Of(world)->eventSystem();
    }
    // Looks through the grid buttons alone, so an element added by a test is not found here. A
    // name outside the grid gives null, and the callers use the result without a check.
    Button* At(const std::string& name) {
        for (Button* b : buttons) {
            if (b->gameObject().name == name) return b;
        }
        return nullptr;
    }
    void Disable(const std::string& name, Off how) {
        Button* b = At(name);
        switch (how) {
            case Off::Interactable:
                b->SetInteractable(false);
                break;
            case Off::Inactive:
                b->gameObject().SetActive(false);
                break;
            case Off::Group:
                // The group sits on the button's own object, so its neighbours under the panel
                // stay usable.
                b->gameObject().AddComponent<CanvasGroup>()->interactable = false;
                break;
        }
    }
    // No selection reads as an empty string, which no element here uses as its name.
    std::string Selected() const {
        GameObject* go = es->currentSelectedGameObject();
        return go ? go->name : "";
    }

    GameObject* panel = nullptr;
    std::vector<Button*> buttons;
    std::vector<std::string> clicked;
    EventSystem* es = nullptr;
};

// One row of the move table: the buttons in off are disabled first, then the focus is put on
// start, and after all the moves it must be on end.
struct MoveCase {
    const char* start;
    std::vector<std::string> off;
    std::vector<MoveDirection> moves;
    const char* end;
};

using L = MoveDirection;
// Where the straight line is used up, distance decides. From B20 at (-200, -200) with B21 and B22
// off, a move right finds B11 at (0, 0), about 283 away, before B12 or B01, both about 447 away.
const MoveCase kMoves[] = {
    {"B11", {}, {L::Right}, "B12"},
    {"B11", {}, {L::Up, L::Left}, "B00"},
    {"B00", {}, {L::Right, L::Right, L::Down, L::Down}, "B22"},
    {"B12", {}, {L::Right}, "B12"},  // the edge keeps the focus
    {"B22", {}, {L::Down, L::Right}, "B22"},
    {"B10", {"B11"}, {L::Right}, "B12"},  // the row goes on past a disabled cell
    {"B01", {"B11"}, {L::Down}, "B21"},
    {"B20", {"B21", "B22"}, {L::Right}, "B11"},  // nothing further in the row: the nearest ahead
    {"B00", {"B10", "B20"}, {L::Down}, "B11"},
};

class FocusMoves : public Focus, public ::testing::WithParamInterface<std::tuple<MoveCase, Off>> {};

}  // namespace

TEST_P(FocusMoves, MovesToTheNearestUsableButtonInTheDirection) {
    // The parameter is a pair of a table row and a way of disabling. The reference binds to the
    // stored tuple, so nothing is copied.
    const auto& [c, how] = GetParam();
    for (const std::string& name : c.off) Disable(name, how);
    Frame();
    es->SetSelectedGameObject(&At(c.start)->gameObject());
    for (MoveDirection m : c.moves) es->Navigate(m);
    EXPECT_EQ(Selected(), c.end);
    // The button's own state is checked as well as the event system's record, since the two could
    // drift apart.
    EXPECT_EQ(At(c.end)->currentState(), Selectable::State::Selected);
}

// Nine rows times three ways make 27 tests. Rows with an empty off list run the same steps three
// times.
INSTANTIATE_TEST_SUITE_P(Grid, FocusMoves,
                         ::testing::Combine(::testing::ValuesIn(kMoves),
                                            ::testing::Values(Off::Interactable, Off::Inactive, Off::Group)));

// With nothing selected, a move places the focus and does not travel: Down gives B01, the first
// usable button of the top row, and not something below it.
TEST_F(Focus, FirstMoveSelectsTheChosenStartOrTheTopLeftUsableButton) {
    Disable("B00", Off::Interactable);
    EXPECT_TRUE(es->Navigate(MoveDirection::Down));
    EXPECT_EQ(Selected(), "B01");

    es->SetSelectedGameObject(nullptr);
    // The chosen start wins over the top-left rule, and Left lands on B11 itself, not on its
    // neighbour B10.
    es->firstSelectedGameObject = &At("B11")->gameObject();
    es->Navigate(MoveDirection::Left);
    EXPECT_EQ(Selected(), "B11");

    // The selection turned unusable: the next move starts over instead of staying stuck.
    At("B11")->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    // B11 is still the chosen start but is now unusable, so the choice falls back to the top-left
    // rule, where B00 is off and B01 is next.
    es->Navigate(MoveDirection::Left);
    EXPECT_EQ(Selected(), "B01");
}

TEST_F(Focus, NavigationNoneAndExplicitTargets) {
    At("B11")->navigation = NavigationMode::None;
    es->SetSelectedGameObject(&At("B10")->gameObject());
    es->Navigate(MoveDirection::Right);
    EXPECT_EQ(Selected(), "B12");  // B11 cannot be reached by moves

    Button* b = At("B12");
    b->navigation = NavigationMode::Explicit;
    // The named target lies to the left of B12, so a move right that reaches it can't have come
    // from the positions.
    b->selectOnRight = At("B10");  // wrap around
    es->Navigate(MoveDirection::Right);
    EXPECT_EQ(Selected(), "B10");
    es->SetSelectedGameObject(&b->gameObject());
    // B02 stands right above B12. An explicit button doesn't fall back to the nearest neighbour
    // when a direction has no target.
    es->Navigate(MoveDirection::Up);  // no target named: stays
    EXPECT_EQ(Selected(), "B12");
}

namespace {
// Counts the cancels that reach it. It is put on the panel, the parent of the buttons, to show
// that a cancel climbs from the selected button to a handler above it.
class Closer : public Component, public ICancelHandler {
  public:
    int cancels = 0;
    void OnCancel() override { ++cancels; }
};
}  // namespace

TEST_F(Focus, SubmitClicksTheSelectedButtonAndCancelGoesToThePanel) {
    EXPECT_FALSE(es->Submit());  // nothing selected
    es->SetSelectedGameObject(&At("B02")->gameObject());
    EXPECT_TRUE(es->Submit());
    EXPECT_EQ(clicked, std::vector<std::string>{"B02"});

    At("B02")->SetInteractable(false);  // deselects it
    EXPECT_FALSE(es->Submit());
    EXPECT_EQ(clicked.size(), 1u);

    int unhandled = 0;
    es->onCancel.Add([&] { ++unhandled; });
    es->SetSelectedGameObject(&At("B11")->gameObject());
    // A false result means no handler took the cancel, and the onCancel event fires in that case.
    EXPECT_FALSE(es->Cancel());
    EXPECT_EQ(unhandled, 1);
    auto* closer = panel->AddComponent<Closer>();
    // Now the panel takes the cancel, so the result is true and the count of unhandled ones stays
    // at 1.
    EXPECT_TRUE(es->Cancel());
    EXPECT_EQ(closer->cancels, 1);
    EXPECT_EQ(unhandled, 1);
}

TEST_F(Focus, AHeldStickMovesOnceThenRepeatsAfterTheDelay) {
    es->SetSelectedGameObject(&At("B00")->gameObject());
    Time::timeScale = 0.0f;  // a pause menu: repeats run on real time
    int moves = 0;
    for (int frame = 0; frame < 40; ++frame) {  // 0.8 s held right at 50 frames a second
        // The larger part of the stick decides, so (0.9, 0.2) is a move right. The result is true
        // when a move is sent, even if the edge then holds the focus: four moves are counted here,
        // though only the first two change the selection, B00 to B01 to B02.
        if (es->NavigateAxis({0.9f, 0.2f})) ++moves;
        Frame();
    }
    Time::timeScale = 1.0f;
    // Once at once, then after 0.5 s every 0.1 s: t = 0.5, 0.6, 0.7 (0.8 is the next frame).
    EXPECT_EQ(moves, 4);
    EXPECT_EQ(Selected(), "B02");                   // the edge stops it
    EXPECT_FALSE(es->NavigateAxis({0.3f, -0.2f}));  // inside the dead zone: released
    // Having passed through the dead zone, the stick moves at once again instead of waiting for
    // the repeat delay. Negative y is down.
    EXPECT_TRUE(es->NavigateAxis({0.0f, -1.0f}));
    EXPECT_EQ(Selected(), "B12");
}

TEST_F(Focus, ASliderTakesMovesAlongItsAxisAndPassesTheOthersOn) {
    // The slider stands at (400, 0), one step to the right of B12, so moves can enter it from the
    // grid and leave it again.
    GameObject* go = Element("Volume", {400, 0}, {200, 40}, panel);
    auto* s = go->AddComponent<Slider>();
    s->SetValue(0.5f);
    Frame();
    es->SetSelectedGameObject(go);
    es->Navigate(MoveDirection::Right);
    // A move along the axis changes the value by 0.1 and keeps the focus: 0.5 goes to 0.6, then
    // two moves left bring it to 0.4.
    EXPECT_FLOAT_EQ(s->value(), 0.6f);
    es->Navigate(MoveDirection::Left);
    es->Navigate(MoveDirection::Left);
    EXPECT_FLOAT_EQ(s->value(), 0.4f);
    EXPECT_EQ(Selected(), "Volume");
    // Up is across the axis, so it goes on to navigation, and B02 at (200, 200) is the nearest
    // button above.
    es->Navigate(MoveDirection::Up);
    EXPECT_EQ(Selected(), "B02");
    // Down from B02 gives B12, and right from there returns to the slider.
    es->Navigate(MoveDirection::Down);
    es->Navigate(MoveDirection::Right);
    EXPECT_EQ(Selected(), "Volume");
}

TEST_F(Focus, TheBoundKeysAndGamepadDriveTheFocusButNotWhileATextFieldIsEdited) {
    ASSERT_TRUE(InputActions::Load(TestPaths::SourceRoot() / "data" / "input" / "bindings.json"));
    // Press and release get a frame each, so the frame loop sees the key go down and then up
    // before the next press of the same key.
    auto press = [&](Key k) {
        Input::InjectKey(k, true);
        Frame();
        Input::InjectKey(k, false);
        Frame();
    };
    press(Key::DownArrow);  // nothing selected: the first move picks the top-left button
    EXPECT_EQ(Selected(), "B00");
    press(Key::RightArrow);
    press(Key::DownArrow);
    EXPECT_EQ(Selected(), "B11");
    press(Key::Return);
    EXPECT_EQ(clicked, std::vector<std::string>{"B11"});

    // The pad is connected before its buttons are used, and it carries on from B11, where the keys
    // left the focus: both devices share one selection.
    Input::InjectGamepadConnected(true);
    Input::InjectGamepadButton(GamepadButton::DPadRight, true);
    Frame();
    Input::InjectGamepadButton(GamepadButton::DPadRight, false);
    Frame();
    EXPECT_EQ(Selected(), "B12");
    Input::InjectGamepadButton(GamepadButton::A, true);
    Frame();
    Input::InjectGamepadButton(GamepadButton::A, false);
    Frame();
    EXPECT_EQ(clicked, (std::vector<std::string>{"B11", "B12"}));

    int unhandled = 0;
    es->onCancel.Add([&] { ++unhandled; });
    // No component here handles a cancel, so the key shows up through the onCancel event.
    press(Key::Escape);
    EXPECT_EQ(unhandled, 1);

    // Off while the arrows steer the adventurer.
    es->sendNavigationEvents = false;
    press(Key::LeftArrow);
    EXPECT_EQ(Selected(), "B12");
    es->sendNavigationEvents = true;

    // A field being edited keeps its arrows and its Return, which ends the edit (and lets the field go)
    // without submitting it into another one.
    GameObject* box = Element("Name", {400, -200}, {200, 40}, panel);
    box->AddComponent<Text>();
    auto* field = box->AddComponent<InputField>();
    // The field shows its text through a separate component, which has to be linked before editing
    // starts.
    field->textComponent = box->GetComponent<Text>();
    Frame();
    es->SetSelectedGameObject(box);
    // Selecting the box and starting the edit are two steps. The frame after it lets the edit
    // begin before the check.
    field->ActivateInputField();
    Frame();
    ASSERT_TRUE(field->isFocused());
    // If the arrow also reached navigation, the focus would go to B22 at (200, -200), level with
    // the field on its left.
    press(Key::LeftArrow);
    EXPECT_EQ(Selected(), "Name");
    press(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Selected(), "");
    // The pad and the bindings are global, so they are taken away again for the tests that follow.
    Input::InjectGamepadConnected(false);
    InputActions::Unload();
}
