/*
 * Checks how SaveManager writes, reads and guards the player file and the account file. The
 * fixture points it at a temporary folder and connects it to a fake player, a dialog list and a
 * live AccountManager; a save pulls its values from these, and a load gives back a record, nothing
 * or an error. Folder and sources are static state, so they are installed before each test and
 * cleared after it. The tests also cover saves started during a save, damaged files and writes
 * that fail half-way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FakePlayer.h"
#include "core/AccountManager.h"
#include "core/GPGSManger.h"
#include "core/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/testing/FileSizeLimit.h"
#include "engine/testing/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Gives an empty vector when the file cannot be opened, so a missing file and an empty one look
// the same here.
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file when the function returns. Existing content is replaced.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SaveFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = engine::TestPaths::MakeTempDir("eh-save");
        SaveManager::SetDataFolder(dir.string());
        // The lambda is asked when a save needs the player, so a test can flip havePlayer or
        // change the fake at any time without installing the source again.
        SaveManager::SetPlayerSource(
            [this]() -> const PlayerRecordSource* { return havePlayer ? &player : nullptr; });
        // Returns a copy of the list as it is at the time of the save; assigning `dialog` in a
        // test is enough to change what gets written.
        SaveManager::SetDialogIndexSource([this] { return dialog; });
        GPGSManger::Reset();
        account = engine::GameObject::Create("Account")->AddComponent<AccountManager>();
    }
    void TearDown() override {
        // Both lambdas installed in SetUp hold `this`, so they must be gone before the fixture is
        // destroyed.
        SaveManager::SetPlayerSource({});
        SaveManager::SetDialogIndexSource({});
        SaveManager::SetDataFolder("");
        GPGSManger::Reset();
        fs::remove_all(dir);
    }

    engine::World world;
    fs::path dir;
    FakePlayer player;
    // False makes the player source return null, as when no player is alive.
    bool havePlayer = true;
    std::vector<int32_t> dialog = {3, 1, 4, 1, 5, 9};
    // Not owned here: the component belongs to its game object, and one test destroys that object
    // early.
    AccountManager* account = nullptr;
};

}  // namespace

TEST_F(SaveFiles, SavesAndLoadsBothRecords) {
    player.inventory[3] = std::array<int32_t, 2>{501, 5};
    account->SetRenown(275.5f);
    account->IncreaseSmithLevel();

    // Despite its name this call writes both files when a player is alive.
    SaveManager::AccountAutoSave();
    EXPECT_EQ(SaveManager::PlayerPath(), dir.string() + "/player.dat");
    ASSERT_TRUE(SaveManager::PlayerFileExists());
    ASSERT_TRUE(SaveManager::AccountFileExists());
    // Counts the folder's entries: exactly the two save files may be there.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "no temporary left";
    EXPECT_FALSE(SaveManager::IsSaving());
    EXPECT_FALSE(SaveManager::IsSavingAccount());

    const auto loadedPlayer = SaveManager::LoadPlayer();
    ASSERT_TRUE(loadedPlayer.record) << loadedPlayer.error;
    EXPECT_EQ(loadedPlayer.record->inventoryData[3], (std::array<int32_t, 2>{501, 5}));

    const auto loadedAccount = SaveManager::LoadAccount();
    ASSERT_TRUE(loadedAccount.record) << loadedAccount.error;
    EXPECT_EQ(loadedAccount.record->renown, 275.5f);
    // The level starts at 1 and was raised once.
    EXPECT_EQ(loadedAccount.record->smith_lvl, 2);
    EXPECT_EQ(loadedAccount.record->dialogIndexes, dialog);

    SaveManager::DeletePlayer();
    EXPECT_FALSE(SaveManager::PlayerFileExists());
    const auto none = SaveManager::LoadPlayer();
    // A load has three outcomes: a record, an error, or neither when there is no file. Callers
    // must not take a missing record alone for a failure.
    EXPECT_FALSE(none.record);
    EXPECT_FALSE(none.Failed()) << "a missing file is not an error";
    // The capture starts after the first delete, so it sees only the delete of the absent file.
    engine::LogCapture log;
    SaveManager::DeletePlayer();
    EXPECT_TRUE(log.Lines().empty()) << "deleting an absent file is quiet";
}

// Every member from live values that are all different, so a member saved from the wrong source, or
// two members swapped, shows; the expected values are written out, not rebuilt by the code under test.
TEST_F(SaveFiles, EveryMemberIsSavedFromItsOwnSource) {
    player.objectName = "Rogue(Clone)";
    player.hp = 81.5f;
    player.mp = 22.25f;
    player.sp = 33.75f;
    player.attributes = {12.5f, 9.75f, 4.25f};
    player.level = 7;
    player.xp = 140;
    player.statPoints = 2;
    player.skillPoints = 5;
    player.name = "Bram";
    player.skin = 3;
    player.traits = {11, 12, 13};
    player.gold = 950;
    // Empty slots between full ones show that positions are kept: each is saved as {0, 0}, so the
    // stack from slot 3 is again in row 3.
    player.inventory = {std::array<int32_t, 2>{201, 6}, std::nullopt, std::nullopt,
                        std::array<int32_t, 2>{501, 9}, std::nullopt};
    player.quick = {std::nullopt, std::array<int32_t, 2>{302, 8}, std::nullopt, std::array<int32_t, 2>{303, 10}};
    player.contracts = {{901, 15}, {902, 16}};
    player.abilitySlots = {44, std::nullopt, 45};
    player.unlocked = {41, 42, 43};
    player.equipment = {71, std::nullopt, 73, std::nullopt, 75};
    dialog = {60, 61, 62, 63, 64, 65};
    account->SetRenown(275.5f);
    account->SetKeeperLevel(2);
    account->SetSwithLevel(3);
    account->SetMasterLevel(4);

    SaveManager::AccountAutoSave();

    const auto loaded = SaveManager::LoadPlayer();
    ASSERT_TRUE(loaded.record) << loaded.error;
    const PlayerData& p = *loaded.record;
    EXPECT_EQ(p.currentHP, 81.5f);
    // The three maximum values are written as 0 and not taken from the live player.
    EXPECT_EQ(p.maxHP, 0.0f);
    EXPECT_EQ(p.currentMP, 22.25f);
    EXPECT_EQ(p.maxMP, 0.0f);
    EXPECT_EQ(p.currentSP, 33.75f);
    EXPECT_EQ(p.maxSP, 0.0f);
    EXPECT_EQ(p.xp, 140);
    EXPECT_EQ(p.level, 7);
    EXPECT_EQ(p.statPoints, 2);
    EXPECT_EQ(p.gold, 950);
    EXPECT_EQ(p.gameObjectName, "Rogue(Clone)");
    EXPECT_EQ(p.avatarName, "Bram");
    EXPECT_EQ(p.avatarSkinID, 3);
    EXPECT_EQ(p.inventoryData, (Int32Rows{{201, 6}, {0, 0}, {0, 0}, {501, 9}, {0, 0}}));
    // An empty equipment slot becomes 0, again without moving the ones after it.
    EXPECT_EQ(p.equipmentData, (std::vector<int32_t>{71, 0, 73, 0, 75}));
    EXPECT_EQ(p.quickSlotsData, (Int32Rows{{0, 0}, {302, 8}, {0, 0}, {303, 10}}));
    EXPECT_EQ(p.traitsData, (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(p.contractsData, (Int32Rows{{901, 15}, {902, 16}}));
    EXPECT_EQ(p.statsData, (std::vector<float>{12.5f, 9.75f, 4.25f}));
    EXPECT_EQ(p.abilityPoints, 5);
    EXPECT_EQ(p.abillities, (std::vector<int32_t>{41, 42, 43}));
    EXPECT_EQ(p.quickSlotAbilities, (std::vector<int32_t>{44, 0, 45}));

    const auto saved = SaveManager::LoadAccount();
    ASSERT_TRUE(saved.record) << saved.error;
    EXPECT_EQ(saved.record->renown, 275.5f);
    EXPECT_EQ(saved.record->keeper_lvl, 2);
    EXPECT_EQ(saved.record->smith_lvl, 3);
    EXPECT_EQ(saved.record->master_lvl, 4);
    EXPECT_EQ(saved.record->dialogIndexes, (std::vector<int32_t>{60, 61, 62, 63, 64, 65}));
}

TEST_F(SaveFiles, PlayerSaveNeedsALivePlayerAndIgnoresASaveDuringASave) {
    havePlayer = false;
    SaveManager::SavePlayer();
    // With no player the automatic save skips the player file but still writes the account.
    SaveManager::AccountAutoSave();
    EXPECT_FALSE(SaveManager::PlayerFileExists());
    EXPECT_TRUE(SaveManager::AccountFileExists());

    havePlayer = true;
    int nested = 0;
    // Runs while the outer save is reading the player, which is the moment to ask for a second
    // save. No file may exist yet at that point, because the outer save reads before it writes.
    player.onRead = [&] {
        EXPECT_TRUE(SaveManager::IsSaving());
        player.onRead = nullptr;
        SaveManager::SavePlayer();
        EXPECT_FALSE(SaveManager::PlayerFileExists()) << "the nested save wrote";
        ++nested;
    };
    SaveManager::SavePlayer();
    // Proves that the hook ran at all; without this, the checks inside it could be skipped
    // unnoticed.
    EXPECT_EQ(nested, 1);
    EXPECT_FALSE(SaveManager::IsSaving());
    EXPECT_TRUE(SaveManager::PlayerFileExists());

    // Same for the account: a save asked while one is being written does nothing.
    int accountSaves = 0;
    SaveManager::SetDialogIndexSource([&] {
        EXPECT_TRUE(SaveManager::IsSavingAccount());
        // The condition asks for a nested save once, so that a broken guard gives a count of 2 and
        // not an endless recursion. With the guard working, the source is asked a single time.
        if (++accountSaves == 1) SaveManager::SaveAccount();
        return dialog;
    });
    SaveManager::SaveAccount();
    EXPECT_EQ(accountSaves, 1);
    EXPECT_FALSE(SaveManager::IsSavingAccount());
}

TEST_F(SaveFiles, AccountSaveWithoutAnAccountKeepsTheFile) {
    SaveManager::SaveAccount();
    const auto before = FileBytes(SaveManager::AccountPath());
    // From here on there is no account to read, and neither the local save nor the cloud save may
    // replace the good file with defaults.
    world.DestroyImmediate(&account->gameObject());
    engine::LogCapture log;
    SaveManager::SaveAccount();
    SaveManager::SaveAccountToCloud();
    EXPECT_EQ(FileBytes(SaveManager::AccountPath()), before);
    EXPECT_TRUE(log.Contains("no account manager"));
}

TEST_F(SaveFiles, LoadsThatFailLeaveTheFileAsItWas) {
    SaveManager::SavePlayer();
    const auto good = FileBytes(SaveManager::PlayerPath());
    // A good record padded with zeros to one byte over the limit, so the expected refusal is about
    // the size and not about the first bytes.
    std::vector<uint8_t> big(SaveManager::kMaxRecordBytes + 1, 0);
    std::copy(good.begin(), good.end(), big.begin());
    // The start is intact and only the last 20 bytes are gone, so the error has to come from
    // reaching the end.
    std::vector<uint8_t> cut(good.begin(), good.end() - 20);

    struct Case {
        const char* name;
        std::vector<uint8_t> content;
        const char* error;  // empty: none comes back without an error
    };
    const std::vector<Case> cases = {
        {"garbage", {1, 2, 3}, "cannot decode"},
        {"cut short", cut, "stream ends early"},
        {"over 1 MiB", big, "larger than 1 MiB"},
        {"an account in the player file", AccountData().Encode(), ""},
    };
    for (const auto& c : cases) {
        WriteBytes(SaveManager::PlayerPath(), c.content);
        engine::LogCapture log;
        const auto loaded = SaveManager::LoadPlayer();
        EXPECT_FALSE(loaded.record) << c.name;
        if (*c.error) {
            EXPECT_NE(loaded.error.find(c.error), std::string::npos) << c.name << ": " << loaded.error;
            // One failed load gives exactly one log line.
            EXPECT_EQ(log.Count("Could not load save"), 1) << c.name;
        } else {
            EXPECT_FALSE(loaded.Failed()) << c.name << ": " << loaded.error;
        }
        EXPECT_EQ(FileBytes(SaveManager::PlayerPath()), c.content) << c.name << ": loading never rewrites";
    }

    fs::remove(SaveManager::PlayerPath());
    // A directory in the file's place exists but cannot be read as a file. Unlike removed
    // permissions, this also fails for a privileged user.
    fs::create_directory(SaveManager::PlayerPath());
    engine::LogCapture log;
    EXPECT_TRUE(SaveManager::LoadPlayer().Failed()) << "an unreadable file is an error, not a missing one";
}

TEST_F(SaveFiles, AFailedWriteKeepsTheOldFile) {
    // The amounts 10 and 20 make the two saves differ, so equal bytes later can only mean that the
    // first file survived.
    player.gold = 10;
    SaveManager::SavePlayer();
    const auto old = FileBytes(SaveManager::PlayerPath());
    player.gold = 20;

    // The disk fills part-way through the new file.
    {
        engine::LogCapture log;  // not echoed: stderr may be a file under the same limit
        {
            // The new record needs more than 64 bytes, so the write starts and then fails. The
            // inner scope ends the limit before the log is checked.
            engine::FileSizeLimit full(64);
            SaveManager::SavePlayer();
        }
        EXPECT_TRUE(log.Contains("Could not save " + SaveManager::PlayerPath()));
    }
    EXPECT_EQ(FileBytes(SaveManager::PlayerPath()), old);
    // Only player.dat may remain; this test never saves the account.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary left";
    EXPECT_FALSE(SaveManager::IsSaving());

    // The temporary file cannot be made at all (the folder is gone).
    SaveManager::SetDataFolder((dir / "gone").string());
    {
        engine::LogCapture log;
        // Saving does not create the missing folder; it logs the failure and clears the saving
        // flag.
        SaveManager::SavePlayer();
        EXPECT_TRUE(log.Contains("cannot create"));
    }
    EXPECT_FALSE(SaveManager::IsSaving());
    SaveManager::SetDataFolder(dir.string());
    EXPECT_EQ(FileBytes(SaveManager::PlayerPath()), old);

    // If a failed save had left the saving flag set, this one would be ignored as a nested save
    // and the gold would still be 10.
    SaveManager::SavePlayer();
    EXPECT_EQ(SaveManager::LoadPlayer().record->gold, 20) << "the next save goes through";
}
