// Scene changes through the level manager, from the request until the load screen hides: "Tavern" (a
// counted tavern load) and "DB1" (with the autosave of both records before it).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <memory>

#include "core/LevelManager.h"
#include "core/PlayerRecordSource.h"
#include "core/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

// A full adventurer for the autosave.
class BenchPlayer : public PlayerRecordSource {
  public:
    // Matches the name of the hero object created for the benchmark below.
    std::string GameObjectName() const override { return "Knight(Clone)"; }
    float CurrentHealth() const override { return 120; }
    float CurrentMana() const override { return 40; }
    float CurrentStamina() const override { return 60; }
    // The attribute index is ignored: each attribute has the same base value.
    float AttributeBaseValue(int) const override { return 10; }
    int32_t Level() const override { return 12; }
    int32_t Xp() const override { return 300; }
    int32_t StatPoints() const override { return 1; }
    int32_t SkillPoints() const override { return 2; }
    std::string CharacterName() const override { return "Bram"; }
    int32_t SkinIndex() const override { return 2; }
    std::vector<int32_t> TraitIds() const override { return {11, 12, 13}; }
    int32_t Gold() const override { return 950; }
    std::vector<SlotItem> InventorySlots() const override {
        std::vector<SlotItem> slots(24);
        // Fills the even slots: slot 0 holds {100, 3}, slot 2 {102, 3}, up to slot 22 with {122,
        // 3}. The twelve odd slots keep their default value, so the record has both kinds.
        for (size_t i = 0; i < slots.size(); i += 2) slots[i] = std::array<int32_t, 2>{100 + int32_t(i), 3};
        return slots;
    }
    std::vector<SlotItem> QuickSlots() const override { return std::vector<SlotItem>(4); }
    std::vector<std::array<int32_t, 2>> Contracts() const override { return {{901, 3}}; }
    // The gap in the middle makes the record carry an empty quick slot between two used ones.
    std::vector<std::optional<int32_t>> AbilityQuickSlots() const override { return {1005, std::nullopt, 1012}; }
    std::vector<int32_t> UnlockedAbilities() const override { return {1001, 1005, 1012}; }
    std::vector<std::optional<int32_t>> EquipmentSlots() const override { return std::vector<std::optional<int32_t>>(7); }
};

// `memoryFolder`: the save files go to /dev/shm, which shows what the load costs without the disk's
// flushes (each record is written atomically: file and folder flushed before the rename counts).
void LoadThroughLevelManager(benchmark::State& state, const char* scene, bool memoryFolder = false) {
    engine::HeadlessWorld hw;
    BenchPlayer player;
    std::filesystem::path folder = hw.dataFolder();
    if (memoryFolder) {
        folder = std::filesystem::path("/dev/shm") / ("eh-bench-flow-" + std::to_string(::getpid()));
        std::error_code ec;
        // create_directories also returns false when the folder already exists, so only a set
        // error code counts as failure.
        if (!std::filesystem::create_directories(folder, ec) && ec) {
            state.SkipWithError("no /dev/shm");
            return;
        }
    }
    SaveManager::SetDataFolder(folder.string());
    // The source hands out a pointer to the local player, so it is cleared after the loop, before
    // that object goes away.
    SaveManager::SetPlayerSource([&]() -> const PlayerRecordSource* { return &player; });
    if (!hw.Boot() || !LevelManager::Instance) {
        state.SkipWithError("no level manager");
        return;
    }
    engine::GameObject* hero = engine::GameObject::Create("Knight(Clone)");
    hero->tag = "Player";
    // The hero must survive the scene changes, or it would be gone after the first load.
    engine::DontDestroyOnLoad(*hero);
    hw.LoadScene("Menu");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A refused request ends the loop, since no load would follow to be timed.
        if (!LevelManager::Instance->LoadScene(std::string(scene), {})) {
            state.SkipWithError("load refused");
            break;
        }
        int frames = 0;
        // Loading advances with the world's frames, so the world is stepped until the manager
        // reports it done. The cap of 100 frames keeps a load that does not finish from hanging
        // the benchmark.
        while (LevelManager::Instance->IsLoading() && frames < 100) {
            hw.Step();
            ++frames;
        }
        // The time runs from before the request to the end of the last step, covering all frames
        // of the load.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        // Goes straight through the world rather than the level manager, after the round's time
        // has already been set.
        hw.LoadScene("Menu");  // the next round starts where a player would
        state.ResumeTiming();
    }
    SaveManager::SetPlayerSource({});
    SaveManager::SetDataFolder("");
    // Only the folder made here is deleted; the default one is the world's own data folder.
    if (memoryFolder) std::filesystem::remove_all(folder);
}

void BM_LoadTavern(benchmark::State& state) {
    LoadThroughLevelManager(state, "Tavern");
}
BENCHMARK(BM_LoadTavern)->UseManualTime()->Unit(benchmark::kMillisecond);

// The save files go to the world's own data folder, so disk flushes are included. Comparing it
// with the in-memory variant below shows their share.
void BM_LoadDB1WithAutosave(benchmark::State& state) {
    LoadThroughLevelManager(state, "DB1");
}
BENCHMARK(BM_LoadDB1WithAutosave)->UseManualTime()->Unit(benchmark::kMillisecond);

// Same scene and same record as above; the last argument moves just the save files into memory.
void BM_LoadDB1WithAutosaveInMemory(benchmark::State& state) {
    LoadThroughLevelManager(state, "DB1", true);
}
BENCHMARK(BM_LoadDB1WithAutosaveInMemory)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
