/*
 * Connects one row of the settings panel to one named entry of the settings table. Button events
 * reach Next and Previous, which go through Step to pick the new text and through Store to convert
 * and save it; Store then calls Show, so the labels follow what the table holds. A slider takes a
 * shorter path: SetValue writes the number to the table without saving.
 */
#include "core/SettingRow.h"

#include <charconv>

#include "core/SettingsManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsTable.h"

REGISTER_COMPONENT(SettingRow);

using engine::SettingsTable;
using engine::SettingType;
using engine::SettingValue;

void SettingRow::Fields(engine::FieldVisitor& v) {
    v("setting", setting);
    v("kind", kind);
    v("slider", slider);
    v("choices", choices);
    v("labels", labels);
    v("playerSetting", playerSetting);
}

void SettingRow::Awake() {
    engine::AnimationEvents::Register(*this, "Next", [this] { Next(); });
    engine::AnimationEvents::Register(*this, "Previous", [this] { Previous(); });
    engine::AnimationEvents::Register(*this, "SetValue",
                                      [this](const engine::AnimationEvent& e) { SetValue(e.floatParameter); });
}

void SettingRow::Start() {
    if (!SettingsTable::Main().Find(setting)) engine::Log::Warning("Settings row for unknown setting '" + setting + "'");
    Show();
}

// Finds the stored value by comparing texts, so a choice must be spelled exactly as ToText writes
// it. A value that is not in the list counts as index 0, and Next then goes to index 1.
int SettingRow::CurrentChoice() const {
    const std::string now = engine::SettingDefinition::ToText(SettingsTable::Main().Get(setting));
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == now) return static_cast<int>(i);
    }
    return 0;
}

void SettingRow::Show() {
    const SettingsTable& table = SettingsTable::Main();
    if (!table.Find(setting)) return;
    int shown = 0;
    switch (kind) {
        case Kind::Slider:
            // Setting the slider without notifying keeps a mere display of the value from coming
            // back as a change.
            if (slider) slider->SetValueWithoutNotify(table.GetFloat(setting));
            return;
        case Kind::Toggle:
            shown = table.GetBool(setting) ? 1 : 0;
            break;
        case Kind::Choice:
            shown = CurrentChoice();
            break;
    }
    // Exactly the label at the shown index is active: a toggle that is on gives 1, so label 0 is
    // hidden and label 1 shown.
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i]) labels[i]->SetActive(static_cast<int>(i) == shown);
    }
}

void SettingRow::Store(const std::string& text) {
    const engine::SettingDefinition* row = SettingsTable::Main().Find(setting);
    if (!row) return;
    if (playerSetting && SettingsManager::instance) {
        // The player's own settings are kept by their manager, which saves them at once.
        for (SettingsManager::SettingsKeys key : {SettingsManager::SettingsKeys::isKeyboardAllowed}) {
            if (setting == SettingsManager::KeyName(key)) SettingsManager::instance->ChangeSetting(key, text);
        }
    } else {
        // A string setting keeps the text as it is; the branches below replace it for the other
        // types.
        SettingValue value = text;
        if (row->type == SettingType::Bool) {
            // Only the exact text "True" means true; "true" or "1" would store false.
            value = text == "True";
        } else if (row->type == SettingType::Int || row->type == SettingType::Float) {
            double number = 0;
            const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
            // The whole text must be a number: "30x" parses as 30 but stops before the "x", so it
            // is refused and the old value stays.
            if (fault != std::errc() || end != text.data() + text.size()) {
                engine::Log::Warning("Settings row '" + setting + "': '" + text + "' is not a number");
                return;
            }
            if (row->type == SettingType::Int) {
                // The cast drops the fraction, so "2.9" becomes 2.
                value = static_cast<int>(number);
            } else {
                value = static_cast<float>(number);
            }
        }
        // Set refuses (with a warning) what lies outside the row's limits.
        if (SettingsTable::Main().Set(setting, value)) SettingsTable::Main().Save();
    }
    Show();
}

void SettingRow::Step(int by) {
    if (kind == Kind::Toggle) {
        Store(SettingsTable::Main().GetBool(setting) ? "False" : "True");
        return;
    }
    if (kind != Kind::Choice || choices.empty()) return;
    const int n = static_cast<int>(choices.size());
    // Adding n before the second remainder wraps backwards steps, since % keeps the sign in C++:
    // with 3 choices, Previous at index 0 gives -1 % 3 = -1, then -1 + 3 = 2, the last choice.
    Store(choices[static_cast<size_t>(((CurrentChoice() + by) % n + n) % n)]);
}

void SettingRow::Next() {
    Step(1);
}

void SettingRow::Previous() {
    Step(-1);
}

void SettingRow::SetValue(float value) {
    if (kind != Kind::Slider || !SettingsTable::Main().Find(setting)) return;
    // Saved when the panel closes rather than at every step of a drag.
    SettingsTable::Main().Set(setting, value);
}
