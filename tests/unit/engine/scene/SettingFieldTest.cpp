/*
 * Checks that a field naming a setting is validated when its template loads. One settings row and
 * three templates go into a scratch folder: the correct name gives an object whose setting can be
 * read, while a misspelt name and a number give no template and an error that tells the file and
 * the JSON path.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/platform/SettingName.h"
#include "engine/platform/SettingsTable.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"

using namespace engine;

namespace {

/// A volume control bound to a setting by name, as an audio group or a slider is.
class VolumeKnob : public Component {
  public:
    EH_COMPONENT(VolumeKnob)
    SettingName setting;
    // The member's type selects the check: a SettingName has to match a row of the table, which a
    // plain string would not.
    void Fields(FieldVisitor& v) override { v("setting", setting); }
};
REGISTER_COMPONENT(VolumeKnob);

}  // namespace

TEST(SettingField, NamesARowOfTheTableOrFailsToLoad) {
    DataFolder data;
    data.Write("settings.json", R"({"settings": [{"name": "MusicVolume", "type": "float", "default": 1,
                                    "range": [0, 1], "description": "music"}]})");
    data.Write("templates/Knob.json",
               R"({"components": [{"type": "VolumeKnob", "fields": {"setting": "MusicVolume"}}]})");
    data.Write("templates/Typo.json",
               R"({"components": [{"type": "VolumeKnob", "fields": {"setting": "MusicVolme"}}]})");
    data.Write("templates/Number.json",
               R"({"components": [{"type": "VolumeKnob", "fields": {"setting": 3}}]})");
    HeadlessWorld::Options o;
    o.dataRoot = data.root();
    HeadlessWorld hw(o);
    GameObject* knob = Instantiate(TemplateLibrary::Get("Knob"));
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->GetComponent<VolumeKnob>()->setting.name, "MusicVolume");
    // No value has been set, so this is the default of 1 from the row.
    EXPECT_FLOAT_EQ(SettingsTable::Main().GetFloat(knob->GetComponent<VolumeKnob>()->setting.name), 1.0f);

    for (const char* bad : {"Typo", "Number"}) {
        SCOPED_TRACE(bad);
        // A bad field fails the whole template; Get does not return one with the field left blank.
        EXPECT_EQ(TemplateLibrary::Get(bad), nullptr);
        ASSERT_NE(hw.lastError(), nullptr);
        EXPECT_EQ(hw.lastError()->file, (data.root() / "templates" / (std::string(bad) + ".json")).string());
        EXPECT_EQ(hw.lastError()->path, "$.components[0].fields.setting");
    }
    // The last error still belongs to Number, the second name in the loop.
    EXPECT_NE(hw.lastError()->message.find("expected the name of a setting"), std::string::npos);
    // Asking again makes Typo's error the last one. This relies on a failed load being reported
    // anew on each request.
    TemplateLibrary::Get("Typo");
    EXPECT_NE(hw.lastError()->message.find("unknown setting 'MusicVolme'"), std::string::npos);
}
