/*
 * Checks the defaults that depend on the platform: settings rows with a separate Android value,
 * and the frame rate used when none is chosen. The settings tests parse small JSON documents into
 * a fresh table and store, then read the values back. The platform name and the frame rates are
 * static and shared by the process, so tests that change them put the old values back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTable.h"

using namespace engine;

namespace {

// Three rows carry an android value; MusicVolume has none and shows what happens without it.
const char* kRows = R"({"settings": [
  {"name": "VSync", "type": "bool", "default": true, "android": false, "description": "v"},
  {"name": "TargetFrameRate", "type": "int", "default": 0, "android": 30, "range": [0, 1000], "description": "f"},
  {"name": "isKeyboardAllowed", "type": "bool", "default": true, "android": false, "description": "k"},
  {"name": "MusicVolume", "type": "float", "default": 1.0, "range": [0, 1], "description": "m"}]})";

// Reads the rows as the given platform would.
struct OnPlatform {
    // The old name is copied before it is replaced, and the destructor restores it. That also
    // works when a failed ASSERT leaves the test early.
    explicit OnPlatform(const char* platform) : saved(SettingsTable::Platform()) {
        SettingsTable::SetPlatform(platform);
    }
    ~OnPlatform() { SettingsTable::SetPlatform(saved); }
    std::string saved;
};

}  // namespace

TEST(PlatformDefaults, ARowsAndroidValueIsTheDefaultOnlyOnAndroid) {
    struct Case {
        const char* platform;
        bool vsync;
        int fps;
        std::string keyboard;
    };
    for (const Case& c : {Case{"desktop", true, 0, "True"}, Case{"android", false, 30, "False"}}) {
        SCOPED_TRACE(c.platform);
        // Comes before the table is made and read, so the rows are read under this platform. It
        // ends with the loop pass, and the next case starts from the original name.
        OnPlatform on(c.platform);
        SettingsStore store;
        SettingsTable table(&store);
        LoadError error;
        ASSERT_TRUE(table.Read(nlohmann::json::parse(kRows), "settings.json", error)) << error.ToString();
        EXPECT_EQ(table.GetBool("VSync"), c.vsync);
        EXPECT_EQ(table.GetInt("TargetFrameRate"), c.fps);
        // The default is compared as text, where a bool is written True or False with a capital
        // letter.
        EXPECT_EQ(SettingDefinition::ToText(table.Find("isKeyboardAllowed")->defaultValue), c.keyboard);
        EXPECT_FLOAT_EQ(table.GetFloat("MusicVolume"), 1.0f) << "a row without one keeps its default";
        // Something stored wins over either default.
        ASSERT_TRUE(table.Set("TargetFrameRate", 144));
        EXPECT_EQ(table.GetInt("TargetFrameRate"), 144);
    }
}

TEST(PlatformDefaults, AnAndroidValueIsCheckedLikeTheDefault) {
    // The default of 0 is valid in both rows, so just the android value can be at fault: the first
    // is text where an int is needed, the second is 99 in a range of 0 to 9.
    const char* bad[] = {
        R"({"settings": [{"name": "F", "type": "int", "default": 0, "android": "fast", "range": [0, 9], "description": "f"}]})",
        R"({"settings": [{"name": "F", "type": "int", "default": 0, "android": 99, "range": [0, 9], "description": "f"}]})"};
    // The platform is not switched here, so the check doesn't wait for a run that sets it to
    // Android.
    for (const char* doc : bad) {
        SettingsStore store;
        SettingsTable table(&store);
        LoadError error;
        EXPECT_FALSE(table.Read(nlohmann::json::parse(doc), "settings.json", error));
        // The error path must point at the android key, so that whoever edits the row knows which
        // of its values to correct.
        EXPECT_NE(error.path.find("android"), std::string::npos) << error.ToString();
    }
}

TEST(PlatformDefaults, ARateOfZeroFollowsTheDisplay) {
    const int savedRate = Application::targetFrameRate, savedRefresh = Application::displayRefreshRate;
    struct Case {
        int target, refresh, paced;
    };
    // A target of 0 or below takes the display's rate, so -1 at 75 Hz gives 75. If the display's
    // rate is 0 as well, 60 is used. A positive target wins over the display: 30 at 144 Hz stays
    // 30.
    for (const Case& c : {Case{0, 144, 144}, Case{0, 0, 60}, Case{-1, 75, 75}, Case{30, 144, 30}}) {
        Application::targetFrameRate = c.target;
        Application::displayRefreshRate = c.refresh;
        EXPECT_EQ(Application::EffectiveFrameRate(), c.paced) << c.target << " at " << c.refresh << " Hz";
    }
    // The loop uses EXPECT, which carries on after a failure, so these lines are still reached. An
    // ASSERT there would return first and leave the changed rates to later tests.
    Application::targetFrameRate = savedRate;
    Application::displayRefreshRate = savedRefresh;
}
