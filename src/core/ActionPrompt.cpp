/*
 * Keeps a button prompt in step with the device used last. Start and Update both go through
 * Refresh, which takes the first binding of the action for that device and stops early when
 * neither has changed. A gamepad binding is turned into a sprite name by GlyphFor; when no sprite
 * results, the text and key cap are shown with the name from BindingRow::ControlName, shortened by
 * ShortName.
 */
#include "core/ActionPrompt.h"

#include <utility>
#include <vector>

#include "core/BindingRow.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActions.h"
#include "engine/render/SpriteLibrary.h"

REGISTER_COMPONENT(ActionPrompt);

void ActionPrompt::Fields(engine::FieldVisitor& v) {
    v("action", action);
    v("keyText", keyText);
    v("keyCap", keyCap);
    v("glyph", glyph);
}

std::string ActionPrompt::GlyphFor(const std::string& binding) {
    if (binding.rfind("Gamepad/", 0) == 0) return "prompts/" + binding.substr(8);
    // Tested before the general stick case, which would turn this one into "prompts/DPadStick".
    if (binding == "GamepadStick/DPad") return "prompts/DPad";
    if (binding.rfind("GamepadStick/", 0) == 0) return "prompts/" + binding.substr(13) + "Stick";
    return {};
}

// A key cap holds a few letters: the long key names in their usual short form.
std::string ActionPrompt::ShortName(const std::string& name) {
    static const std::pair<const char*, const char*> shorter[] = {
        {"Escape", "Esc"},       {"Return", "Enter"},    {"KeypadEnter", "Enter"}, {"Backspace", "Bksp"},
        {"LeftShift", "Shift"},  {"RightShift", "Shift"}, {"LeftControl", "Ctrl"}, {"RightControl", "Ctrl"},
        {"LeftAlt", "Alt"},      {"RightAlt", "Alt"},     {"UpArrow", "Up"},       {"DownArrow", "Down"},
        {"LeftArrow", "Left"},   {"RightArrow", "Right"}, {"Mouse Left", "LMB"},   {"Mouse Right", "RMB"},
        {"Mouse Middle", "MMB"}};
    for (const auto& [from, to] : shorter)
        if (name == from) return to;
    // "Alpha1" has six characters and becomes "1"; a longer name that starts the same way is kept
    // whole.
    if (name.rfind("Alpha", 0) == 0 && name.size() == 6) return name.substr(5);
    return name;
}

void ActionPrompt::Start() {
    Refresh();
}

void ActionPrompt::Update() {
    Refresh();
}

void ActionPrompt::Refresh() {
    const engine::InputScheme scheme = engine::InputActions::lastUsedScheme();
    const std::vector<std::string> bindings = engine::InputActions::Bindings(action, scheme);
    const std::string first = bindings.empty() ? std::string() : bindings.front();
    // _scheme starts at Count, so the first call passes this test for a real scheme even when the
    // action has no binding, and the prompt's parts get hidden.
    if (scheme == _scheme && first == _shown) return;
    _scheme = scheme;
    _shown = first;
    const bool pad = scheme == engine::InputScheme::Gamepad;
    const engine::Sprite* sprite = nullptr;
    if (pad && !first.empty()) sprite = engine::SpriteLibrary::Instance().TryFindSprite(GlyphFor(first), nullptr);
    if (glyph) {
        glyph->sprite = sprite;
        glyph->gameObject().SetActive(sprite != nullptr);
    }
    if (keyText) {
        // A pad binding without a glyph still says its name.
        keyText->text = first.empty() ? std::string() : ShortName(BindingRow::ControlName(first));
        keyText->gameObject().SetActive(!first.empty() && !sprite);
    }
    if (keyCap) keyCap->SetActive(!first.empty() && !sprite);
}
