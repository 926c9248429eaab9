#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FakePlayer.h"
#include "core/GPGSManger.h"
#include "core/LevelManager.h"
#include "core/NavigationFocus.h"
#include "core/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessWorld.h"
#include "services/LocalCloudSaves.h"

// The game's real scenes over a fresh data folder, with the managers of the boot list, a local cloud
// and a stand-in adventurer that a player save finds only while a "Player" object exists (as the
// character manager's finder does).
class FlowWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        GPGSManger::Reset();
        SaveManager::SetDataFolder(hw.dataFolder().string());
        cloud = std::make_shared<LocalCloudSaves>((hw.dataFolder() / "cloud").string());
        GPGSManger::SetService(cloud);
        SaveManager::SetPlayerSource([this]() -> const PlayerRecordSource* {
            return engine::GameObject::FindWithTag("Player") ? &player : nullptr;
        });
        ASSERT_TRUE(hw.Boot());
        ASSERT_TRUE(LevelManager::Instance);
    }
    void TearDown() override {
        engine::Time::timeScale = 1.0f;
        SaveManager::SetPlayerSource({});
        SaveManager::SetDataFolder("");
        GPGSManger::Reset();
    }

    LevelManager& levels() { return *LevelManager::Instance; }
    std::string Active() { return engine::SceneManager::GetActiveSceneName(); }
    // Steps until the level manager's load is over (bounded).
    void FinishLoad(int limit = 30) {
        for (int i = 0; i < limit && levels().IsLoading(); ++i) hw.Step();
        ASSERT_FALSE(levels().IsLoading());
    }
    engine::GameObject* MakeAdventurer(engine::Vec3 at = {}) {
        engine::GameObject* go = engine::GameObject::Create("Knight(Clone)");
        go->tag = "Player";
        go->transform().SetPosition(at);
        engine::DontDestroyOnLoad(*go);
        return go;
    }
    bool Exists(const char* file) { return std::filesystem::exists(hw.dataFolder() / file); }

    engine::HeadlessWorld hw;
    std::shared_ptr<LocalCloudSaves> cloud;
    FakePlayer player;
};
