/*
 * Checks that the settings manager keeps its values as text, that they outlast a run of the game,
 * and that one manager stays in force when a second is created. The fixture gives each test a
 * temporary folder and a new world. Restart stands for quitting and starting again, so a value
 * seen after it has come back from the file and not from memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/SettingsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/TestPaths.h"

namespace fs = std::filesystem;
using Keys = SettingsManager::SettingsKeys;

namespace {

class PlayerSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = engine::TestPaths::MakeTempDir("eh-settings");
        Restart();
    }
    void TearDown() override {
        world.reset();
        // Replaces the main store with one that has no path, so the test's store is gone before
        // its folder is deleted.
        engine::SettingsStore::SetMain(std::make_unique<engine::SettingsStore>());
        fs::remove_all(dir);
    }
    // A new run of the game: the store reads its file again and a new world starts.
    void Restart() {
        // The old world goes first, while the store its objects have been using is still the main
        // one.
        world.reset();
        auto store = std::make_unique<engine::SettingsStore>(dir / "settings.json");
        store->Load();
        engine::SettingsStore::SetMain(std::move(store));
        world = std::make_unique<engine::World>();
    }
    SettingsManager* Create() {
        return engine::GameObject::Create("Settings")->AddComponent<SettingsManager>();
    }

    fs::path dir;
    std::unique_ptr<engine::World> world;
};

}  // namespace

TEST_F(PlayerSettings, FirstStartReadsFalseAndAChangeSurvivesARestart) {
    engine::LogCapture log;
    SettingsManager* settings = Create();
    EXPECT_EQ(SettingsManager::instance.Get(), settings)
        << "the instance at creation, for readers in the same frame";
    EXPECT_EQ(settings->GetSetting(Keys::isKeyboardAllowed), "False");
    EXPECT_TRUE(log.Contains("Settings have been loaded."));
    EXPECT_EQ(settings->gameObject().scene(), &world->PersistentScene());

    settings->ChangeSetting(Keys::isKeyboardAllowed, true);
    EXPECT_TRUE(log.Contains("Settings have been saved."));
    EXPECT_EQ(settings->GetSetting(Keys::isKeyboardAllowed), "True");
    EXPECT_EQ(engine::SettingsStore::Main().GetString("isKeyboardAllowed"), "True");

    Restart();
    EXPECT_EQ(Create()->GetSetting(Keys::isKeyboardAllowed), "True");

    // Two writes to one key, from a bool and then from a string: the later one wins, and no check
    // asks whether "Maybe" reads as a bool.
    SettingsManager::instance->ChangeSetting(std::make_pair(Keys::isKeyboardAllowed, false));
    SettingsManager::instance->ChangeSetting(std::make_pair(Keys::isKeyboardAllowed, std::string("Maybe")));
    Restart();
    EXPECT_EQ(Create()->GetSetting(Keys::isKeyboardAllowed), "Maybe") << "values are text";
}

TEST_F(PlayerSettings, ASecondManagerRemovesItself) {
    SettingsManager* first = Create();
    engine::LogCapture log;
    SettingsManager* second = Create();
    EXPECT_TRUE(log.Contains("Error while creating \"SettingsManager\" object. It's already exists!"));
    EXPECT_EQ(SettingsManager::instance.Get(), first);
    // The Ref is taken while the second object still exists and turns false once it is destroyed.
    // The removal shows after a step, so Create still returns a usable pointer.
    engine::Ref<engine::GameObject> gone(&second->gameObject());
    world->Step(0.02f);
    EXPECT_FALSE(gone);
    EXPECT_EQ(SettingsManager::instance.Get(), first);
}
