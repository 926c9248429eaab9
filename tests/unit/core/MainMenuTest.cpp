/*
 * Drives the main menu through its scene, its handlers and the record files, and checks which
 * scene follows, what stays on disk and what the account holds. A test first prepares files or
 * cloud data, since Open loads the Menu scene and steps it through start-up. It then calls a
 * handler such as NewGame or ResumeGame and lets FinishLoad complete the scene change before it
 * asks for the active scene. Checks placed before FinishLoad cover what the handler does at once.
 * The account manager and the cloud service are reached through statics, so several tests open the
 * menu twice to see what carries over.
 */
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "FakeFlowLinks.h"
#include "FlowWorld.h"
#include "core/AccountManager.h"
#include "core/ConfirmWindow.h"
#include "core/MainMenu.h"
#include "core/PlayerDataReceiver.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/EventSystem.h"

namespace fs = std::filesystem;

namespace {

// The character manager of a player interface: keeps the record handed to it.
class RecordCatcher : public engine::Component, public PlayerDataReceiver {
  public:
    EH_COMPONENT(RecordCatcher)
    void LoadPlayerData(const PlayerData& record) override { caught.push_back(record.gameObjectName); }
    // Static because the test never holds the instance, which is made from a template while the
    // menu resumes. The list outlives that object and has to be cleared before use.
    static inline std::vector<std::string> caught;
};

}  // namespace

REGISTER_COMPONENT(RecordCatcher);

namespace {

class Menu : public FlowWorld {
  protected:
    // Uses EXPECT because ASSERT needs a function that returns void. The menu belongs to the scene
    // just loaded, so take the result anew after each load.
    MainMenu& Open() {
        EXPECT_TRUE(hw.LoadScene("Menu"));
        hw.Step(6);  // start-up, then the cloud's answers
        MainMenu* menu = hw.world().FindObjectOfType<MainMenu>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // Writes a matching pair of files. The object name decides which character template a resume
    // looks for; the renown of 120 and the six indexes are the values the resume test expects
    // back.
    void StoreGame(const std::string& objectName = "Adventurer(Clone)") {
        player.objectName = objectName;
        PlayerData record(player);
        Write("player.dat", record.Encode());
        AccountData account;
        account.renown = 120;
        account.dialogIndexes = {1, 2, 3, 4, 5, 6};
        Write("account.dat", account.Encode());
    }
    // Opening for output empties an existing file, so a second call replaces the content. The
    // stream is a temporary and closes at the end of the statement, which puts the bytes on disk
    // before the next line runs.
    void Write(const char* file, const std::vector<uint8_t>& bytes) {
        std::ofstream(hw.dataFolder() / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<char> Read(const char* file) {
        std::ifstream in(hw.dataFolder() / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

}  // namespace

// A first start: signed in with an empty cloud leads to the intro; without sign-in to the starting tavern.
TEST_F(Menu, ANewGameOnAFreshDeviceGoesToTheIntroOnlyWhenTheCloudSaysFirstTime) {
    for (bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn ? "signed in" : "offline");
        cloud->SetSignedIn(signedIn);
        MainMenu& menu = Open();
        EXPECT_TRUE(engine::ui::EventSystem::current()->sendNavigationEvents) << "the menu takes the keys";
        EXPECT_EQ(menu.firstTime(), signedIn);
        // No player record has been written in either pass, so there is nothing to resume.
        EXPECT_FALSE(menu.resumeButton->interactable());
        menu.NewGame();
        FinishLoad();
        EXPECT_EQ(Active(), signedIn ? "TutorialTavern" : "StartTavern");
    }
}

TEST_F(Menu, StartUpCopiesTheCloudAccountAndStartsTheServiceOncePerProcess) {
    AccountData stored;
    stored.renown = 350;
    stored.keeper_lvl = 2;
    fs::create_directories(hw.dataFolder() / "cloud");
    // Written the way a previous run's commit leaves it.
    cloud->Activate();
    bool signedIn = false;
    // The callback sets the flag through a reference; the two steps give the answer time to arrive
    // before the save is written.
    GPGSManger::Auth([&](bool ok) { signedIn = ok; });
    hw.Step(2);
    ASSERT_TRUE(signedIn);
    GPGSManger::WriteSaveData(stored.Encode());
    hw.Step(4);

    auto now = GPGSManger::Clock::time_point(std::chrono::hours(10));
    // The lambda reads the variable by reference, so adding to it moves the service's clock
    // without real waiting.
    GPGSManger::SetClock([&] { return now; });
    Open();
    EXPECT_EQ(AccountManager::Instance->Renown(), 350);
    EXPECT_EQ(AccountManager::Instance->KeeperLevel(), 2);
    // The cloud account must also reach the local file, not just the manager in memory.
    EXPECT_TRUE(Exists("account.dat"));

    now += std::chrono::seconds(30);
    // Taken after the clock has moved 30 seconds, so a second start that reset the count would
    // show up as a smaller value.
    const int64_t before = GPGSManger::PlayedTimeMs();
    Open();  // back to the menu: the play time counted so far is kept
    EXPECT_GE(GPGSManger::PlayedTimeMs(), before);
}

TEST_F(Menu, ACloudAnswerAfterTheMenuIsGoneOrAfterAnAccountWasWrittenChangesNothing) {
    AccountData stored;
    stored.renown = 999;
    cloud->Activate();
    GPGSManger::Auth([](bool) {});
    hw.Step(2);
    GPGSManger::WriteSaveData(stored.Encode());
    hw.Step(4);
    // Drops the service's static state but hands back the same fake cloud, so the menu has to sign
    // in and fetch the 999 by itself.
    GPGSManger::Reset();
    GPGSManger::SetService(cloud);

    ASSERT_TRUE(hw.LoadScene("Menu"));
    hw.Step();  // the menu asked; the answers are still on their way
    AccountManager::Instance->SetRenown(5);
    SaveManager::SaveAccount();  // an account written meanwhile is the newer one
    ASSERT_TRUE(hw.LoadScene("Tavern"));  // and the menu is gone
    // Time enough for the late answers to arrive. Renown must then still be 5, both in memory and
    // in the file, and not the cloud's 999.
    hw.Step(8);
    EXPECT_EQ(AccountManager::Instance->Renown(), 5);
    const auto saved = SaveManager::LoadAccount();
    ASSERT_TRUE(saved.record);
    EXPECT_EQ(saved.record->renown, 5);
}

TEST_F(Menu, ResumeLoadsBothRecordsMakesTheMatchingAdventurerAndHandsItTheRecord) {
    StoreGame();
    FakeFlowLinks links;
    RecordCatcher::caught.clear();
    // A player interface whose character manager sits below its root.
    nlohmann::json ui = {{"name", "PlayerInterface"},
                         {"children", {{{"name", "Characters"}, {"components", {{{"type", "RecordCatcher"}}}}}}}};
    engine::LoadError error;
    const engine::Template* playerInterface = engine::TemplateLibrary::Add("test/CatchingInterface", ui, error);
    ASSERT_NE(playerInterface, nullptr) << error.message;
    MainMenu& menu = Open();
    // Set after Open, because the field belongs to the menu of the loaded scene, and before
    // ResumeGame, which makes the interface from it.
    menu.playerInterface = playerInterface;
    EXPECT_TRUE(menu.resumeButton->interactable());
    EXPECT_FALSE(menu.canStartNewGame());
    menu.ResumeGame();
    // Checked before FinishLoad: the account, the dialogue indexes and the player record are all
    // handed over inside ResumeGame, ahead of the scene change.
    EXPECT_EQ(AccountManager::Instance->Renown(), 120);
    ASSERT_EQ(links.dialogLoads.size(), 1u);
    EXPECT_EQ(links.dialogLoads[0], (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(RecordCatcher::caught, (std::vector<std::string>{"Adventurer(Clone)"}));
    FinishLoad();
    EXPECT_EQ(Active(), "Tavern");
    engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name, "Adventurer(Clone)");
    EXPECT_EQ(hero->scene(), &hw.world().PersistentScene()) << "made in the menu, it survives the load";
    EXPECT_NE(engine::GameObject::Find("PlayerInterface(Clone)"), nullptr);
}

TEST_F(Menu, ResumeWithoutAMatchingTemplateOrWithoutRecords) {
    StoreGame("Paladin(Clone)");
    MainMenu& menu = Open();
    menu.ResumeGame();
    FinishLoad();
    EXPECT_EQ(Active(), "Tavern");
    EXPECT_EQ(engine::GameObject::FindWithTag("Player"), nullptr) << "no template made it";
    EXPECT_TRUE(hw.log().Contains("No character template matches 'Paladin(Clone)'"));

    // No files: to the starting tavern, and the dialogue and account keep what they had.
    fs::remove(hw.dataFolder() / "player.dat");
    fs::remove(hw.dataFolder() / "account.dat");
    FakeFlowLinks links;
    // 42 differs from the 120 that StoreGame writes, so a value taken from that file would be
    // noticed.
    AccountManager::Instance->SetRenown(42);
    MainMenu& again = Open();
    again.ResumeGame();
    FinishLoad();
    EXPECT_EQ(Active(), "StartTavern");
    EXPECT_TRUE(links.dialogLoads.empty()) << "no account record: the dialogue keeps its places";
    EXPECT_EQ(AccountManager::Instance->Renown(), 42);
}

// A stored adventurer is never deleted unasked, even without an account file.
TEST_F(Menu, NewGameOverAStoredAdventurerAsksFirst) {
    for (bool withAccount : {true, false}) {
        SCOPED_TRACE(withAccount ? "both files" : "a lone player file");
        StoreGame();
        if (!withAccount) fs::remove(hw.dataFolder() / "account.dat");
        MainMenu& menu = Open();
        menu.NewGame();
        // Asking swaps the menu panel for the window and does nothing else: the file stays and no
        // load begins.
        EXPECT_TRUE(menu.confirmWindow->activeSelf());
        EXPECT_FALSE(menu.mainMenuPanel->activeSelf());
        EXPECT_TRUE(Exists("player.dat"));
        EXPECT_FALSE(levels().IsLoading());

        menu.OpenBook();  // the cancel
        EXPECT_FALSE(menu.confirmWindow->activeSelf());
        EXPECT_TRUE(menu.mainMenuPanel->activeSelf());
        menu.NewGame();
        menu.confirmWindow->GetComponent<ConfirmWindow>()->StartNewGame();
        // The file is gone as soon as the confirmation returns, before the next scene has loaded.
        EXPECT_FALSE(Exists("player.dat"));
        FinishLoad();
        EXPECT_EQ(Active(), "StartTavern");
    }
}

TEST_F(Menu, AnUndecodableRecordStopsTheActionIsNamedAndStaysOnDisk) {
    for (const char* file : {"player.dat", "account.dat"}) {
        SCOPED_TRACE(file);
        StoreGame();
        // Damages one file and leaves the other readable, so either one alone must stop the
        // resume. Seven bytes cannot even hold the stream header, which takes 17: a record byte
        // and four 32-bit numbers.
        Write(file, {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF});
        const std::vector<char> bytes = Read(file);
        MainMenu& menu = Open();
        menu.ResumeGame();
        // Plain steps instead of FinishLoad, since no load may have started.
        hw.Step(3);
        EXPECT_EQ(Active(), "Menu");
        EXPECT_FALSE(levels().IsLoading());
        EXPECT_TRUE(menu.recordErrorLine->activeSelf());
        const std::string path = (hw.dataFolder() / file).string();
        EXPECT_EQ(menu.recordErrorFile->text, path);
        EXPECT_TRUE(hw.log().Contains("Could not read " + path));
        EXPECT_EQ(Read(file), bytes) << "left as it was";
        EXPECT_EQ(engine::GameObject::FindWithTag("Player"), nullptr);
    }
}
