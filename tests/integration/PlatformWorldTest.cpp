/*
 * Exercises screenshots, settings and address opening through a headless world. The window size,
 * capture hook and settings table are reached through static members, so the tests set, restore or
 * fetch them again as needed.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/SettingsTable.h"
#include "engine/render/Image.h"
#include "engine/testing/HeadlessWorld.h"

using namespace engine;

TEST(PlatformWorld, ScreenshotsAtAnyStep) {
    HeadlessWorld hw;
    ASSERT_TRUE(hw.LoadScene("Sandbox"));
    Application::windowWidth = 80;
    Application::windowHeight = 60;
    // The same world carries on between passes, so the second Step adds to the first.
    for (int step : {1, 30}) {
        hw.Step(step);
        const auto file = hw.dataFolder() / ("step" + std::to_string(step) + ".png");
        std::string error;
        ASSERT_TRUE(hw.Screenshot(file, 0, 0, &error)) << error;
        Image shot;
        ASSERT_TRUE(Image::LoadPng(file, shot, &error)) << error;
        EXPECT_EQ(shot.width(), 80) << "the window size by default";
        EXPECT_EQ(shot.height(), 60);
    }
    std::string error;
    EXPECT_FALSE(hw.Screenshot(hw.dataFolder() / "too-big.png", 20000, 10, &error));
    EXPECT_FALSE(error.empty());

    // SetCapture returns the previous hook, which is put back at the end. The checks in between
    // are EXPECTs, so a failure cannot skip that restore.
    auto capture = ScreenCapture::SetCapture(nullptr);
    EXPECT_FALSE(hw.Screenshot(hw.dataFolder() / "none.png", 8, 8, &error));
    EXPECT_NE(error.find("no renderer"), std::string::npos);
    ScreenCapture::SetCapture(capture);
}

TEST(PlatformWorld, TheGamesSettingsAndAddressesInATestWorld) {
    HeadlessWorld hw;
    SettingsTable& settings = SettingsTable::Main();
    ASSERT_NE(settings.Find("MusicVolume"), nullptr) << "the test world reads the game's table";
    EXPECT_FLOAT_EQ(settings.GetFloat("MusicVolume"), 1.0f);
    // Moves the value away from 1.0; otherwise the last check could not tell a fresh store from a
    // shared one.
    ASSERT_TRUE(settings.Set("MusicVolume", 0.4f));
    EXPECT_TRUE(Application::OpenURL("https://example.org/game"));
    EXPECT_FALSE(Application::OpenURL("steam://run/1"));
    // The refused address must leave no trace in the recorded list.
    EXPECT_EQ(hw.urls().opened(), (std::vector<std::string>{"https://example.org/game"}));

    HeadlessWorld next;  // every test world starts from a fresh store
    // Main() is called again because `settings` was obtained before the second world existed.
    EXPECT_FLOAT_EQ(SettingsTable::Main().GetFloat("MusicVolume"), 1.0f);
}
