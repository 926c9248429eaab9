/*
 * Tests the settings file on disk: values written through one SettingsStore must come back in a
 * new store over the same path, and a failed save or a damaged file must not lose what was there.
 * AtomicFile is also tested directly. The tests work in a temporary folder made for each one, and
 * count its files to show that no temporary file stays behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/FileSizeLimit.h"
#include "engine/testing/TestPaths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts regular files directly in the folder. Subfolders and their contents are left out.
int FilesIn(const fs::path& dir) {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir)) n += e.is_regular_file();
    return n;
}

class Settings : public ::testing::Test {
  protected:
    void SetUp() override { dir = TestPaths::MakeTempDir("eh-settings"); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

}  // namespace

TEST_F(Settings, SurviveARestart) {
    // The "sub" folder does not exist yet, so Save has to create it.
    const fs::path file = dir / "sub" / "settings.json";
    {
        SettingsStore s(file);
        ASSERT_TRUE(s.Load()) << "a missing file is an empty store";
        s.SetString("isKeyboardAllowed", "True");
        s.SetInt("GameLaunched", 3);
        s.SetString("name", "Ünïcode \"quoted\"");
        EXPECT_TRUE(s.dirty());
        ASSERT_TRUE(s.Save());
        EXPECT_FALSE(s.dirty());
    }
    SettingsStore again(file);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetString("isKeyboardAllowed"), "True");
    EXPECT_EQ(again.GetInt("GameLaunched"), 3);
    EXPECT_EQ(again.GetString("name"), "Ünïcode \"quoted\"");
    // A value of the other type counts as absent and the caller's fallback comes back; nothing is
    // converted.
    EXPECT_EQ(again.GetInt("isKeyboardAllowed", -1), -1) << "a string is no integer";
    EXPECT_EQ(again.GetString("GameLaunched", "none"), "none");
    EXPECT_FALSE(again.HasKey("missing"));
    again.DeleteKey("name");
    ASSERT_TRUE(again.Save());
    SettingsStore third(file);
    third.Load();
    EXPECT_FALSE(third.HasKey("name"));
    EXPECT_EQ(FilesIn(file.parent_path()), 1) << "no temporary file is left";
}

TEST_F(Settings, AFailedWriteKeepsTheOldFileAndTheChanges) {
    const fs::path file = dir / "settings.json";
    SettingsStore s(file);
    s.SetInt("GameLaunched", 1);
    ASSERT_TRUE(s.Save());
    const std::string before = Read(file);

    s.SetString("big", std::string(4096, 'x'));
    {
        // The limit leaves room for the old content plus 16 bytes, far below the 4096-byte value,
        // so the write fails partway. It ends with the block, which lets the later save succeed.
        FileSizeLimit limit(before.size() + 16);
        LogCapture log;
        EXPECT_FALSE(s.Save());
        EXPECT_TRUE(log.Contains("Settings are not saved"));
    }
    EXPECT_EQ(Read(file), before);
    EXPECT_EQ(FilesIn(dir), 1) << "the temporary file is removed";
    EXPECT_TRUE(s.dirty());
    ASSERT_TRUE(s.Save()) << "a later save retries";
    SettingsStore again(file);
    again.Load();
    EXPECT_EQ(again.GetString("big").size(), 4096u);
}

TEST_F(Settings, AnUnreadableFileIsKeptAsideNotOverwritten) {
    const fs::path file = dir / "settings.json";
    // The unnamed stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    std::ofstream(file) << "{\"GameLaunched\": 2,";  // cut short
    SettingsStore s(file);
    LogCapture log;
    EXPECT_FALSE(s.Load());
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_FALSE(s.HasKey("GameLaunched"));
    s.SetInt("GameLaunched", 1);
    ASSERT_TRUE(s.Save());
    // The damaged bytes survive under the ".bad" name, although a new settings.json has been saved
    // since.
    EXPECT_EQ(Read(dir / "settings.json.bad"), "{\"GameLaunched\": 2,");
    SettingsStore again(file);
    EXPECT_TRUE(again.Load());
    EXPECT_EQ(again.GetInt("GameLaunched"), 1);
}

TEST_F(Settings, AtomicWriteReplacesOrLeavesTheFile) {
    const fs::path file = dir / "player.dat";
    ASSERT_TRUE(AtomicFile::Write(file, "first"));
    ASSERT_TRUE(AtomicFile::Write(file, "second"));
    EXPECT_EQ(Read(file), "second");
    std::string error;
    // Write does not create the parent folder, unlike SettingsStore::Save.
    EXPECT_FALSE(AtomicFile::Write(dir / "missing" / "x.dat", "data", &error));
    EXPECT_FALSE(error.empty());
    fs::create_directory(dir / "taken");
    EXPECT_FALSE(AtomicFile::Write(dir / "taken", "data", &error)) << "a folder is not replaced";
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    // Only player.dat is counted, since "taken" is a folder. A temporary file left by the failed
    // write to it would make this 2.
    EXPECT_EQ(FilesIn(dir), 1);
}
