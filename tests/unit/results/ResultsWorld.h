#pragma once
// The end of a run over the game's boot objects (level, account and audio managers, the catalogue, the
// run recorder) and a fresh data folder: a stand-in player interface with its death screen and the
// shipped inventory screen, an adventurer, and contracts held in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/AccountManager.h"
#include "core/LevelManager.h"
#include "core/SaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/CharacterManager.h"
#include "items/Contract.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "items/ItemSlot.h"
#include "results/DiePanel.h"
#include "results/LosePanel.h"
#include "results/RunRecorder.h"
#include "results/VictoryPanel.h"
#include "stats/PlayerStat.h"
#include "stats/StatType.h"
#include "tavern/PlayerContracts.h"

namespace resultstest {

// Contracts put into the adventurer's holder, in holder order.
class Contracts {
  public:
    void Add(int id, int price, int score, int aim,
             Contract::contractType type = Contract::contractType::Regular) {
        auto c = std::make_unique<Contract>();
        c->ID = id;
        c->price = price;
        c->_currentScore = score;
        c->AimScore = aim;
        c->type = type;
        ASSERT_NE(PlayerContracts::Holder().Add(c), nullptr) << "the holder refused contract " << id;
    }
    std::vector<int> Held() const {
        std::vector<int> ids;
        for (const auto& c : PlayerContracts::Holder().Contracts()) ids.push_back(c->ID);
        return ids;
    }
};

class ResultsWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of the test's own, so that a second launch finds what the first one wrote.
        folder = std::filesystem::temp_directory_path() /
                 ("eh-results-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Start();
    }
    void TearDown() override {
        Stop();
        std::filesystem::remove_all(folder);
    }

    void Start() {
        engine::Screen::SetSize(1920, 1080);
        engine::HeadlessWorld::Options options;
        options.loadAssets = true;
        hw = std::make_unique<engine::HeadlessWorld>(options);
        heard = &engine::Audio::UseNullBackend();
        SaveManager::SetDataFolder(folder.string());
        PlayerContracts::Reset();
        ASSERT_TRUE(hw->Boot());
        ASSERT_TRUE(LevelManager::Instance);
        ASSERT_TRUE(RunRecorder::Instance);
        InDungeon("DB3");
        // The part of the player interface the run's end uses: a canvas holding the death screen.
        interfaceRoot = engine::GameObject::Create("PlayerInterface");
        interfaceRoot->AddComponent<engine::ui::RectTransform>();
        interfaceRoot->AddComponent<engine::ui::Canvas>();
        ASSERT_NE(engine::Instantiate(engine::TemplateLibrary::Get("interface/DeathScreen"), &interfaceRoot->transform()),
                  nullptr);
        engine::DontDestroyOnLoad(*interfaceRoot);
        engine::GameObject* screen = engine::Instantiate(engine::TemplateLibrary::Get("interface/InventoryScreen"),
                                                         &interfaceRoot->transform());
        ASSERT_NE(screen, nullptr);
        manager = screen->GetComponent<CharacterManager>();
        engine::GameObject* adventurer = engine::GameObject::Create("Adventurer(Clone)");
        adventurer->tag = "Player";
        engine::DontDestroyOnLoad(*adventurer);
        stats = adventurer->AddComponent<PlayerStat>();
        stats->SetName("Aldric");
        for (StatType type : {StatType::Physique, StatType::Reaction, StatType::Mind}) stats->AddAttributePoint(type, 2);
        stats->SetUpPlayerInfo();
        Step();
        manager->SetStats(stats);
        bag().Clear();
        deathScreen = interfaceRoot->GetComponentInChildren<DiePanel>(true);
    }
    void Stop() {
        engine::Time::timeScale = 1.0f;
        PlayerContracts::Reset();
        hw.reset();
        SaveManager::SetDataFolder("");
    }
    /// A later launch of the game on the same device.
    void Restart() {
        Stop();
        Start();
    }

    void InDungeon(const char* scene) { hw->world().SetActiveScene(hw->world().CreateScene(scene)); }
    void Step(int frames = 1) { hw->Step(frames); }
    void Seconds(float s) { hw->StepSeconds(s); }
    Inventory& bag() { return *manager->Inventory(); }
    Item* Asset(const std::string& name) { return engine::AssetDatabase::Get<Item>("items/" + name); }
    void Carry(const std::string& name, int units) {
        for (int i = 0; i < units; ++i) ASSERT_TRUE(bag().AddItem(Asset(name))) << name;
    }
    int Held(const std::string& name) {
        return static_cast<int>(std::count(bag().Items().begin(), bag().Items().end(), Asset(name)));
    }
    std::string Active() { return engine::SceneManager::GetActiveSceneName(); }
    AccountManager& account() { return *AccountManager::Instance; }

    /// Opens the shipped victory panel as a way out does.
    VictoryPanel* OpenVictory(const std::string& cause = "portal") {
        engine::GameObject* go =
            LevelManager::OpenVictoryPanel(engine::TemplateLibrary::Get("interface/VictoryPanel"), cause);
        return go ? go->GetComponent<VictoryPanel>() : nullptr;
    }
    /// Runs frames until the panel's button is usable (bounded).
    void UntilCounted(VictoryPanel& panel, float limit = 20.0f) {
        for (float t = 0; t < limit && !panel.isFinished; t += hw->frameTime()) Step();
        ASSERT_TRUE(panel.isFinished);
    }
    void UntilLoaded(int limit = 120) {
        for (int i = 0; i < limit && LevelManager::Instance->IsLoading(); ++i) Step();
        ASSERT_FALSE(LevelManager::Instance->IsLoading());
    }
    LosePanel* DefeatPanel() {
        return deathScreen && deathScreen->Results() ? deathScreen->Results()->GetComponent<LosePanel>() : nullptr;
    }
    /// The adventurer dies; the end of its death animation opens the death screen, whose own
    /// animation makes the defeat panel; that one's shows the kills.
    LosePanel* Die(int kills) {
        stats->Kills = kills;
        stats->Die();
        stats->OpenDiePanel();
        for (int i = 0; i < 600 && !DefeatPanel(); ++i) Step();
        LosePanel* panel = DefeatPanel();
        if (!panel) return nullptr;
        for (int i = 0; i < 600 && !(panel->button && panel->button->interactable()); ++i) Step();
        return panel;
    }

    /// The sounds played, to be heard in order.
    std::vector<std::string> Sounds(std::initializer_list<const char*> of) {
        std::vector<std::string> out;
        for (const std::string& clip : heard->Played())
            for (const char* name : of)
                if (clip == name) out.push_back(clip);
        return out;
    }

    std::unique_ptr<engine::HeadlessWorld> hw;
    engine::NullAudioBackend* heard = nullptr;
    std::filesystem::path folder;
    Contracts contracts;
    engine::GameObject* interfaceRoot = nullptr;
    CharacterManager* manager = nullptr;
    PlayerStat* stats = nullptr;
    DiePanel* deathScreen = nullptr;
};

}  // namespace resultstest
