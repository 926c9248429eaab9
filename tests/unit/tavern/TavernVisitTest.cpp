// A tavern visit played from the menu over stored records: the keeper's trade, the master's contract window
// and its upgrade driven by the scripted keys and clicks, told by the run's info lines.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/AccountManager.h"
#include "core/GPGSManger.h"
#include "core/NavigationFocus.h"
#include "core/RecordJson.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/TestPaths.h"

using namespace engine;

namespace {

// Plays one scripted visit to the tavern from stored records and judges it by what the run logged.
// Store turns two JSON records into the binary player and account files, and this has to happen
// before Boot and the Menu scene. The input script then drives the world for a fixed stretch of
// game time, after which Lines picks out the messages of one subsystem by their prefix, in the
// order they were logged. Because whole lists are compared, an extra, missing or reordered action
// fails the test as surely as a wrong amount.
std::vector<std::string> Lines(const LogCapture& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
        if (line.text.rfind(prefix, 0) == 0) out.push_back(line.text);
    return out;
}

void Store(const std::filesystem::path& folder, const char* record, const char* file) {
    std::ifstream in(TestPaths::SourceRoot() / "tests/scenarios" / record);
    const std::string json{std::istreambuf_iterator<char>(in), {}};
    std::vector<uint8_t> bytes;
    std::string error;
    // A failed assertion returns from Store alone: the file is not written, and the calling test
    // carries on with the failure recorded.
    ASSERT_TRUE(RecordJson::JsonToStream(json, bytes, error)) << error;
    // The stream is a temporary, so the file is flushed and closed before Store returns. Binary
    // mode keeps the bytes from being altered as line ends.
    std::ofstream(folder / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(TavernVisit, TheScriptBuysSellsTakesAndGivesBackAContractAndUpgradesTheMaster) {
    HeadlessWorld::Options options;
    options.loadAssets = true;
    const int width = Screen::width(), height = Screen::height();
    HeadlessWorld hw(options);
    Screen::SetSize(1920, 1080);  // the script's pointer positions
    GPGSManger::Reset();
    SaveManager::SetDataFolder(hw.dataFolder().string());
    Store(hw.dataFolder(), "tavern_player.json", "player.dat");
    Store(hw.dataFolder(), "tavern_account.json", "account.dat");
    ASSERT_TRUE(hw.Boot());
    ASSERT_TRUE(hw.LoadScene("Menu"));
    std::string error;
    auto script = InputScript::Load(TestPaths::SourceRoot() / "tests/integration/data/scripts/tavern.txt", error);
    ASSERT_TRUE(script) << error;
    InputScript::Play(std::move(*script));
    hw.StepSeconds(11.6f);
    InputScript::StopPlaying();
    // Keys or buttons the script still held when playback stopped would otherwise stay down.
    Input::InjectReleaseAll();

    // The record holds the Archer Contract at 4 of 10: the first held slot gives it back with its count.
    EXPECT_EQ(Lines(hw.log(), "Contracts: "),
              (std::vector<std::string>{"Contracts: took Cutthroat Contract (2 held)",
                                        "Contracts: gave up Archer Contract at 4/10"}));
    const std::vector<std::string> trades = Lines(hw.log(), "Trade: ");
    // The amounts chain from a purse of 120: two potions at 20 leave 80, and the bow brings it to
    // 90.
    EXPECT_EQ(trades, (std::vector<std::string>{"Trade: bought Health Potion for 20 gold, 100 left",
                                                "Trade: bought Health Potion for 20 gold, 80 left",
                                                "Trade: sold Short Bow for 10 gold, 90 now"}));
    EXPECT_EQ(Lines(hw.log(), "Upgrade: "), (std::vector<std::string>{"Upgrade: master to level 2, renown 5000"}));
    EXPECT_EQ(NavigationFocus::Shown(), 0) << "a window is still open";
    ASSERT_TRUE(AccountManager::Instance);
    EXPECT_EQ(AccountManager::Instance->MasterLevel(), 2);
    // The data folder, screen size, input and time scale are static and outlive this world, so
    // later tests would inherit them.
    SaveManager::SetDataFolder("");
    Screen::SetSize(width, height);
    Input::Reset();
    Time::timeScale = 1.0f;  // as the flow tests leave it
}
