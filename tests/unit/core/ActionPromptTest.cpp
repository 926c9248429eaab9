// Button prompts: the key's name for the keyboard, the button's glyph for a gamepad, switching with the
// device used last and following a rebinding.
#include "FlowWorld.h"
#include "core/ActionPrompt.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"

namespace {

// Gives these tests a suite name of their own on top of the booted game world of FlowWorld.
class Prompts : public FlowWorld {};

}  // namespace

TEST(ActionPromptNames, GlyphsAndShortKeyNames) {
    // An empty frame means that there is no glyph and the prompt falls back on text. Stick names
    // change their order: "GamepadStick/Left" becomes "prompts/LeftStick", while
    // "GamepadStick/DPad" keeps its last part.
    const std::pair<const char*, const char*> glyphs[] = {
        {"Gamepad/A", "prompts/A"},           {"Gamepad/Start", "prompts/Start"},
        {"Gamepad/LeftTrigger", "prompts/LeftTrigger"}, {"GamepadStick/Left", "prompts/LeftStick"},
        {"GamepadStick/DPad", "prompts/DPad"}, {"Keyboard/F", ""},
        {"Mouse/Left", ""}};
    for (const auto& [binding, frame] : glyphs) EXPECT_EQ(ActionPrompt::GlyphFor(binding), frame) << binding;
    const std::pair<const char*, const char*> keys[] = {
        {"Escape", "Esc"}, {"Alpha1", "1"}, {"Mouse Left", "LMB"}, {"F", "F"}, {"Space", "Space"}};
    for (const auto& [name, shown] : keys) EXPECT_EQ(ActionPrompt::ShortName(name), shown) << name;
}

TEST_F(Prompts, FollowTheDeviceUsedLastAndARebinding) {
    engine::LoadError error;
    engine::GameObject* pause = engine::Instantiate(engine::TemplateLibrary::Load("interface/PauseMenu", error));
    ASSERT_NE(pause, nullptr) << error.message;
    ActionPrompt* prompt = pause->GetComponentInChildren<ActionPrompt>(true);
    ASSERT_NE(prompt, nullptr);
    prompt->Refresh();
    ASSERT_TRUE(prompt->keyText && prompt->glyph && prompt->keyCap);
    // The key cap and the glyph exclude each other: here the cap shows and the glyph hides, and on
    // the gamepad it is the other way round.
    EXPECT_EQ(prompt->keyText->text, "Esc");
    EXPECT_TRUE(prompt->keyCap->activeSelf());
    EXPECT_FALSE(prompt->glyph->gameObject().activeSelf());

    engine::Input::InjectGamepadConnected(true);
    // The press serves to make the gamepad the device used last. It is held over two frames so
    // that the input system sees it before the release.
    engine::Input::InjectGamepadButton(engine::GamepadButton::X, true);
    hw.Step(2);
    engine::Input::InjectGamepadButton(engine::GamepadButton::X, false);
    prompt->Refresh();
    ASSERT_EQ(engine::InputActions::lastUsedScheme(), engine::InputScheme::Gamepad);
    EXPECT_TRUE(prompt->glyph->gameObject().activeSelf());
    ASSERT_NE(prompt->glyph->sprite, nullptr) << "the B glyph of the prompts sheet";
    EXPECT_FALSE(prompt->keyCap->activeSelf());

    // A key press brings the keyboard scheme back, since the prompt follows the last device and
    // not the connected ones.
    engine::Input::InjectKey(engine::Key::F, true);
    hw.Step(2);
    engine::Input::InjectKey(engine::Key::F, false);
    std::string why;
    ASSERT_TRUE(engine::InputActions::Rebind("Cancel", engine::InputScheme::KeyboardMouse, 0, "Keyboard/Backspace", &why))
        << why;
    prompt->Refresh();
    EXPECT_EQ(prompt->keyText->text, "Bksp") << "back on the keyboard, with the new key";
    // Bindings are static and outlive this test's world, so the default is put back for the tests
    // that follow.
    engine::InputActions::ResetBindings("Cancel");
}
