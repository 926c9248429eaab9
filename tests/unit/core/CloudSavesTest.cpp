/*
 * Exercises cloud saving from GPGSManger down to files in a temporary folder, and the copy of the
 * account that SaveManager fetches at start-up. A test signs in, writes or reads, and then steps
 * the world, since the answers for a signed-in player arrive on later frames. SpyCloud stands in
 * between, counting opens and commits and failing the next one on demand. StartProcess renews the
 * manager's static state but keeps the folder, so one test can play several runs of the game in a
 * row.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SpyCloud.h"
#include "core/AccountManager.h"
#include "core/GPGSManger.h"
#include "core/PlayerData.h"
#include "core/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/TestPaths.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Status = GPGSManger::Status;

namespace {

const std::string kSave = GPGSManger::DEFAULT_SAVE_NAME;

// The view leaves out the terminating zero, so Bytes("x") is a single byte and comparisons with
// stored data are exact.
std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

class CloudSaves : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = engine::TestPaths::MakeTempDir("eh-cloud");
        // Set before anything can load or save, so that account files land in the temporary
        // folder.
        SaveManager::SetDataFolder(dir.string());
        account = engine::GameObject::Create("Account")->AddComponent<AccountManager>();
        StartProcess();
    }
    void TearDown() override {
        // The manager lets go of its service before the folder that the service works on is
        // removed.
        GPGSManger::Reset();
        SaveManager::SetDataFolder("");
        fs::remove_all(dir);
    }

    // What a new run of the game starts with: a fresh manager over the same cloud folder.
    void StartProcess() {
        // The order matters: Reset drops the earlier service, and Initialize would choose the
        // default one if none were set by then. The new spy also starts its counts at zero.
        GPGSManger::Reset();
        spy = std::make_shared<SpyCloud>((dir / "cloud").string());
        GPGSManger::SetService(spy);
        // The clock reads the fixture's field at each call, so a test moves time by changing now.
        GPGSManger::SetClock([this] { return now; });
        GPGSManger::Initialize();
    }
    void Frames(int n = 4) {
        for (int i = 0; i < n; ++i) world.Step(0.02f);
    }
    void SignIn() {
        bool ok = false;
        GPGSManger::Auth([&](bool success) { ok = success; });
        Frames();
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(ok);
    }
    // The cloud copy as a reader sees it.
    std::vector<uint8_t> CloudCopy() {
        std::vector<uint8_t> out;
        bool read = false;
        GPGSManger::ReadSaveData(kSave, [&](Status s, const std::vector<uint8_t>* bytes) {
            // The bytes are null when the read fails. They are copied inside the callback, so no
            // pointer is kept beyond it.
            read = s == Status::Success && bytes;
            if (read) out = *bytes;
        });
        Frames();
        // Without this check a failed read would look like an empty cloud copy.
        EXPECT_TRUE(read);
        return out;
    }
    // Plants a stored file with a chosen save time: a version line, a line of JSON, then the raw
    // data. Binary mode keeps each line end a single byte, so the data starts where the reader
    // expects it.
    void WriteStored(const std::string& file, int64_t modifiedMs, std::string_view data) {
        fs::create_directories(dir / "cloud");
        std::ofstream(dir / "cloud" / file, std::ios::binary)
            << "EHCLOUD 1\n{\"description\":\"x\",\"modifiedMs\":" << modifiedMs << ",\"playedMs\":5}\n"
            << data;
    }

    engine::World world;
    fs::path dir;
    std::shared_ptr<SpyCloud> spy;
    // Starting 1000 hours in leaves room for a test to move the clock back.
    GPGSManger::Clock::time_point now = GPGSManger::Clock::time_point(1000h);
    AccountManager* account = nullptr;
};

}  // namespace

TEST_F(CloudSaves, AnswersComeLaterAndNeedASignedInPlayer) {
    bool answered = false;
    GPGSManger::Auth([&](bool) { answered = true; });
    EXPECT_FALSE(answered) << "never inside the call";
    Frames(1);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(GPGSManger::IsAuthenticated());

    StartProcess();
    // Must follow StartProcess, which replaces the spy.
    spy->local->SetSignedIn(false);
    // Starts as the opposite of the expected answer, so that a callback that never comes fails the
    // test.
    bool signedIn = true;
    GPGSManger::Auth([&](bool ok) { signedIn = ok; });
    Frames();
    EXPECT_FALSE(signedIn);
    EXPECT_FALSE(GPGSManger::IsAuthenticated());

    // Not signed in: reads answer at once with the not-signed-in status; writes are skipped.
    Status status = Status::Success;
    // The pointer starts out non-null, so finding null afterwards proves that the callback ran and
    // passed null. The metadata below works the same way.
    const std::vector<uint8_t> sentinel = Bytes("x");
    const std::vector<uint8_t>* data = &sentinel;
    GPGSManger::ReadSaveData(kSave, [&](Status s, const std::vector<uint8_t>* d) { status = s, data = d; });
    // No frame is stepped before this check, so the answer has to come within the call itself.
    EXPECT_EQ(status, Status::AuthenticationError);
    EXPECT_EQ(data, nullptr);
    const GPGSManger::Metadata none;
    const GPGSManger::Metadata* metadata = &none;
    GPGSManger::OpenSaveData(kSave,
                             [&](Status s, const GPGSManger::Metadata* m) { status = s, metadata = m; });
    EXPECT_EQ(metadata, nullptr);
    GPGSManger::WriteSaveData(Bytes("account"));
    bool firstTime = false;
    SaveManager::SyncAccountFromCloud([&] { firstTime = true; });
    Frames();
    EXPECT_EQ(spy->opens + spy->commits, 0);
    EXPECT_FALSE(firstTime) << "the start-up read is not attempted";
    // Being signed out is not the same as failing to read an existing copy: later commits stay
    // allowed.
    EXPECT_FALSE(GPGSManger::CommitsSuspended());
}

TEST_F(CloudSaves, WritesOpenOnceThenCommitAndReadBack) {
    SignIn();
    GPGSManger::WriteSaveData({});
    Frames();
    EXPECT_EQ(spy->opens, 0) << "no bytes, no write";

    GPGSManger::WriteSaveData(Bytes("first"));
    // These frames let the first write finish opening, so the second one finds the saved game open
    // and commits directly: one open, two commits. Without them both writes would open it.
    Frames();
    GPGSManger::WriteSaveData(Bytes("second"));
    Frames();
    EXPECT_EQ(spy->opens, 1);
    EXPECT_EQ(spy->commits, 2);
    ASSERT_EQ(spy->updates.size(), 2u);
    // rfind with position 0 tests for a prefix. The next check makes sure that something follows
    // it.
    EXPECT_EQ(spy->updates[1].description.rfind("Saved game at ", 0), 0u) << spy->updates[1].description;
    EXPECT_GT(spy->updates[1].description.size(), std::string("Saved game at ").size());
    EXPECT_TRUE(fs::exists(dir / "cloud" / (kSave + ".cloud")));
    EXPECT_EQ(CloudCopy(), Bytes("second"));
}

TEST_F(CloudSaves, PlayedTimeCountsOnAMonotonicClock) {
    SignIn();
    now += 100s;
    GPGSManger::WriteSaveData(Bytes("a"));
    GPGSManger::WriteSaveData(Bytes("b"));  // both open the saved game: the time must not count twice
    Frames();
    ASSERT_EQ(spy->updates.size(), 2u);
    // 100 s on the test clock is 100000 ms, and both commits carry the same total, not 100000 and
    // then 200000.
    EXPECT_EQ(spy->updates[0].playedTimeMs, 100000);
    EXPECT_EQ(spy->updates[1].playedTimeMs, 100000);

    now += 50s;
    GPGSManger::WriteSaveData(Bytes("c"));
    Frames();
    EXPECT_EQ(spy->updates.back().playedTimeMs, 150000);

    now -= 30s;  // a clock that went back adds nothing
    GPGSManger::WriteSaveData(Bytes("d"));
    Frames();
    EXPECT_EQ(spy->updates.back().playedTimeMs, 150000);

    // The next run adds to the total the service holds.
    StartProcess();
    SignIn();
    // The new run reads 150000 ms from the stored copy and adds its own 20 s, giving 170000.
    now += 20s;
    GPGSManger::WriteSaveData(Bytes("e"));
    Frames();
    EXPECT_EQ(spy->updates.back().playedTimeMs, 170000);
}

TEST_F(CloudSaves, FailedOpensAndCommits) {
    SignIn();
    engine::LogCapture log;
    // The flag fails one open and is then spent, so it is set again for the read below.
    spy->failNextOpen = true;
    GPGSManger::WriteSaveData(Bytes("dropped"));
    Frames();
    EXPECT_EQ(spy->commits, 0) << "a failed open drops the write";
    EXPECT_TRUE(log.Contains("Cloud save dropped"));

    spy->failNextOpen = true;
    bool read = false;
    Status openStatus = Status::Success;
    // The third argument hears of a failed open; the second one is for reads that got past
    // opening.
    GPGSManger::ReadSaveData(
        kSave, [&](Status, const std::vector<uint8_t>*) { read = true; }, [&](Status s) { openStatus = s; });
    Frames();
    EXPECT_FALSE(read) << "a failed open delivers no read";
    EXPECT_EQ(openStatus, Status::TimeoutError);

    GPGSManger::WriteSaveData(Bytes("one"));  // opens (the read above failed to)
    Frames();
    spy->failNextCommit = true;
    GPGSManger::WriteSaveData(Bytes("two"));
    Frames();
    EXPECT_TRUE(log.Contains("Cloud save failed"));
    // Taken after the failed commit, so the difference below counts just the reopening for
    // "three". CloudCopy comes later because its own read could open the saved game too.
    const int opens = spy->opens;
    GPGSManger::WriteSaveData(Bytes("three"));
    Frames();
    EXPECT_EQ(spy->opens, opens + 1) << "a failed commit makes the next write reopen";
    EXPECT_EQ(CloudCopy(), Bytes("three"));
}

TEST_F(CloudSaves, TheMostRecentlySavedVersionWinsAConflict) {
    // The first three names belong to one saved game, and the one with time 2000 must win over
    // 1000 and 1500. The fourth has the latest time, 9000, but another name, so it must neither
    // win nor be removed.
    WriteStored(kSave + ".cloud", 1000, "older");
    WriteStored(kSave + ".sync-conflict-20240101-1.cloud", 2000, "newer");
    WriteStored(kSave + " (1).cloud", 1500, "middle");
    WriteStored("com.other.save.cloud", 9000, "another saved game");
    SignIn();
    EXPECT_EQ(CloudCopy(), Bytes("newer"));
    // The side files go, even the one that held the winning data. The second run below proves that
    // this data was stored again and not merely held in memory.
    EXPECT_FALSE(fs::exists(dir / "cloud" / (kSave + ".sync-conflict-20240101-1.cloud")));
    EXPECT_FALSE(fs::exists(dir / "cloud" / (kSave + " (1).cloud")));
    EXPECT_TRUE(fs::exists(dir / "cloud" / "com.other.save.cloud"));

    StartProcess();
    SignIn();
    EXPECT_EQ(CloudCopy(), Bytes("newer")) << "the winner was kept";
}

TEST_F(CloudSaves, StartUpCopiesTheCloudAccountToAFreshDevice) {
    SignIn();
    AccountData cloud;
    cloud.renown = 350;
    cloud.master_lvl = 4;
    GPGSManger::WriteSaveData(cloud.Encode());
    Frames();

    // The first run wrote to the cloud but saved no account file, so to this run the device is a
    // fresh one.
    StartProcess();
    float heard = -1;
    account->OnRenownChanged.Add([&](float r) { heard = r; });
    bool firstTime = false;
    SaveManager::SyncAccountFromCloud([&] { firstTime = true; });
    Frames(8);
    EXPECT_FALSE(firstTime);
    EXPECT_EQ(heard, 350);
    EXPECT_EQ(account->MasterLevel(), 4);
    const auto saved = SaveManager::LoadAccount();
    ASSERT_TRUE(saved.record);
    EXPECT_EQ(saved.record->renown, 350);

    // With an account file on the device the cloud is not read.
    StartProcess();
    SaveManager::SyncAccountFromCloud([&] { firstTime = true; });
    Frames(8);
    EXPECT_EQ(spy->opens, 0);
}

TEST_F(CloudSaves, StartUpWithAnEmptyCloudIsAFirstTime) {
    bool firstTime = false;
    // No SignIn comes first: the sync signs in by itself, and the test allows 8 frames for that
    // and the read.
    SaveManager::SyncAccountFromCloud([&] { firstTime = true; });
    Frames(8);
    EXPECT_TRUE(firstTime);
    // The sync creates no file for a first-time player, and commits stay allowed so that the first
    // save can reach the empty cloud.
    EXPECT_FALSE(SaveManager::AccountFileExists());
    EXPECT_FALSE(GPGSManger::CommitsSuspended());
}

TEST_F(CloudSaves, AnUnreadCloudCopyIsNeverOverwritten) {
    struct Case {
        const char* name;
        std::vector<uint8_t> cloud;
        bool failOpen;
        const char* logged;
    };
    PlayerData player;
    // Three ways for a start-up read to fail: bytes that do not decode, a valid record of another
    // type, and a good record whose open fails.
    const std::vector<Case> cases = {
        {"undecodable", Bytes("not a record"), false,
         "Could not load the cloud saved game com.copperwillowgate.emberhollow.save: cannot decode"},
        {"another record", player.Encode(), false, "does not hold an AccountData"},
        {"open fails", AccountData().Encode(), true, "could not be opened"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir / "cloud");
        StartProcess();
        SignIn();
        // The copy is written through the normal path by an earlier run, so the file around it is
        // well formed and just its content varies.
        GPGSManger::WriteSaveData(c.cloud);
        Frames();

        StartProcess();
        // A value of its own marks the account, so a sync that applied anything would show.
        account->SetRenown(5);
        spy->failNextOpen = c.failOpen;
        engine::LogCapture log;
        bool firstTime = false;
        SaveManager::SyncAccountFromCloud([&] { firstTime = true; });
        Frames(8);
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        EXPECT_EQ(log.Count("Cloud saves are off for this session"), 1) << c.name;
        // An unread copy must not pass for an empty cloud, or the player would be treated as new
        // while a saved game exists.
        EXPECT_FALSE(firstTime) << c.name;
        EXPECT_EQ(account->Renown(), 5) << c.name;
        EXPECT_FALSE(SaveManager::AccountFileExists()) << c.name;

        const int commits = spy->commits;
        // Both ways to the cloud are tried, through SaveManager and directly, and neither may add
        // a commit.
        SaveManager::SaveAccountToCloud();
        GPGSManger::WriteSaveData(AccountData().Encode());
        Frames();
        EXPECT_EQ(spy->commits, commits) << c.name;
        EXPECT_EQ(log.Count("Cloud saves are off"), 1) << c.name << ": one line, not one per skipped save";
        GPGSManger::Reset();
        spy->local->SetSignedIn(true);
        GPGSManger::SetService(spy);
        GPGSManger::Initialize();
        SignIn();
        // Read through a renewed manager, the stored bytes must be exactly those the first run
        // wrote.
        EXPECT_EQ(CloudCopy(), c.cloud) << c.name;
    }
}

TEST_F(CloudSaves, TheDefaultServiceFollowsTheSettingAndTheOfflineFlag) {
    struct Case {
        int setting;  // -1: absent
        bool offline;
        bool signedIn;
    };
    // An absent setting counts as signed in, 0 as signed out, and the offline flag wins over a
    // setting of 1.
    for (const Case& c :
         {Case{-1, false, true}, Case{1, false, true}, Case{0, false, false}, Case{1, true, false}}) {
        engine::SettingsStore::Main().DeleteKey(LocalCloudSaves::kSignedInSetting);
        if (c.setting >= 0)
            engine::SettingsStore::Main().SetInt(LocalCloudSaves::kSignedInSetting, c.setting);
        engine::Application::SetOffline(c.offline);
        // No service is set after this Reset, so Initialize has to create the default one, which
        // is what makes the cast below valid.
        GPGSManger::Reset();
        GPGSManger::Initialize();
        bool ok = !c.signedIn;
        GPGSManger::Auth([&](bool success) { ok = success; });
        Frames();
        EXPECT_EQ(ok, c.signedIn) << c.setting << " " << c.offline;
        EXPECT_EQ(static_cast<LocalCloudSaves*>(GPGSManger::Service())->Folder(), (dir / "cloud").string());
    }
    // The flag and the setting outlive the fixture, so both are put back for later tests.
    engine::Application::SetOffline(false);
    engine::SettingsStore::Main().DeleteKey(LocalCloudSaves::kSignedInSetting);
}
