#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/TestPaths.h"
#include "player/PlayerEquipment.h"

using namespace engine;

namespace {

// The display's "Interface: <what>; window W; time scale T; bars ..." lines, in order.
std::vector<std::string> InterfaceLines(const LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
        if (line.text.rfind("Interface: ", 0) == 0) out.push_back(line.text.substr(11));
    return out;
}

bool Has(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

}  // namespace

// The shipped HUD script over the preview scene: the panel opened from the keyboard, its tabs walked with
// the arrows, closed by its return button, opened and closed again from a gamepad, then the quick panel.
TEST(HudPreview, TheScriptedPanelWalkLogsWindowsTimeScaleAndBars) {
    HeadlessWorld::Options options;
    options.loadAssets = true;
    HeadlessWorld hw(options);
    Screen::SetSize(1920, 1080);  // as a headless run lays the screen out, which the pointer positions are for
    Log::SetLevel(LogLevel::Trace);
    ASSERT_TRUE(hw.LoadScene("HudPreview")) << (hw.lastError() ? hw.lastError()->ToString() : "");
    std::string error;
    auto script = InputScript::Load(TestPaths::SourceRoot() / "tests/integration/data/scripts/hud.txt", error);
    ASSERT_TRUE(script) << error;
    InputScript::Play(std::move(*script));
    hw.StepSeconds(4.5f);
    InputScript::StopPlaying();
    Input::InjectReleaseAll();
    Log::SetLevel(LogLevel::Info);
    // The preview's character manager handed its weapon slot to the player's seam; it goes with the world.
    PlayerEquipment::Reset();

    const std::vector<std::string> lines = InterfaceLines(hw.log());
    std::vector<std::string> opened;
    for (const std::string& l : lines)
        if (Has(l, "window changed") || Has(l, "player panel ")) opened.push_back(l);
    ASSERT_GE(opened.size(), 9u);
    EXPECT_TRUE(Has(opened[1], "player panel open; window Inventory; time scale 0.00")) << opened[1];
    EXPECT_TRUE(Has(opened[2], "window Stats")) << opened[2];
    EXPECT_TRUE(Has(opened[3], "window SkillTree")) << opened[3];
    EXPECT_TRUE(Has(opened[4], "window QuestBook")) << opened[4];
    EXPECT_TRUE(Has(opened[5], "player panel closed; window None; time scale 1.00")) << opened[5];
    EXPECT_TRUE(Has(opened[7], "player panel open")) << "the gamepad's Back opens it again: " << opened[7];
    EXPECT_TRUE(Has(opened[8], "player panel closed")) << "and B closes it: " << opened[8];
    bool quickOpen = false, quickClosed = false;
    for (const std::string& l : lines) {
        quickOpen = quickOpen || Has(l, "quick panel open; window None; time scale 0.00");
        quickClosed = quickClosed || Has(l, "quick panel closed; window None; time scale 1.00");
    }
    EXPECT_TRUE(quickOpen);
    EXPECT_TRUE(quickClosed);
    ASSERT_GE(opened.size(), 12u) << "the mouse opens the panel and its return button closes it";
    EXPECT_TRUE(Has(opened[10], "player panel open")) << opened[10];
    EXPECT_TRUE(Has(opened[11], "player panel closed")) << opened[11];
    // The preview's adventurer is hurt: the health bar shows less than its maximum, as "n/max".
    EXPECT_TRUE(Has(opened[1], "HealthBar ")) << opened[1];
    EXPECT_FALSE(Has(opened[1], "HealthBar 20/20")) << opened[1];
    EXPECT_TRUE(Has(opened[1], "/20 ManaBar ")) << opened[1];
}
