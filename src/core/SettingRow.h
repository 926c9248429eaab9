#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Slider.h"

/// One row of the settings panel over a setting of the settings table: a slider (a float setting), a
/// toggle (a bool) or a list of choices (an int or string setting stepped through with Next and
/// Previous). The row shows the value by showing one of its labels: off/on for a toggle, one per choice.
/// A change is stored at once.
class SettingRow : public engine::Component {
  public:
    EH_COMPONENT(SettingRow)

    enum class Kind { Slider, Toggle, Choice };

    std::string setting;
    Kind kind = Kind::Toggle;
    engine::Ref<engine::ui::Slider> slider;
    /// The values of a choice row, as the settings store writes them ("30", "en").
    std::vector<std::string> choices;
    /// Toggle: the off and the on label; choice: one label per choice.
    std::vector<engine::Ref<engine::GameObject>> labels;
    /// A player setting of SettingsManager (the keyboard control): changed through it.
    bool playerSetting = false;

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    void Next();
    void Previous();
    void SetValue(float value);
    /// Shows the stored value.
    void Show();

  private:
    void Step(int by);
    void Store(const std::string& text);
    int CurrentChoice() const;
};

template <>
struct engine::EnumNames<SettingRow::Kind> {
    static constexpr std::pair<SettingRow::Kind, std::string_view> values[] = {
        {SettingRow::Kind::Slider, "Slider"}, {SettingRow::Kind::Toggle, "Toggle"}, {SettingRow::Kind::Choice, "Choice"}};
};
