// The sound table's lookup: AudioManager.Play among 64 named sounds, on the recording backend.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "audio/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/TestPaths.h"

namespace {

// Used to write the table and to check that it loaded. The last-sound benchmark names "Sound63"
// literally, so it must change along with this number.
constexpr int kSounds = 64;

// A data folder whose table holds 64 sounds over the kit's clips ("Sound0" .. "Sound63").
std::filesystem::path TableOf64() {
    const std::filesystem::path root = engine::TestPaths::MakeTempDir("eh-bench-audio");
    std::filesystem::create_directories(root / "audio");
    const char* clips[] = {"UIclick", "Lock", "LevelUp", "Collect", "Equip", "Buy", "Sell", "Drink"};
    nlohmann::json table{{"sounds", nlohmann::json::array()}};
    // Eight clips are shared by 64 names: Sound0, Sound8 and Sound56 all use "UIclick", and
    // Sound63 uses "Drink".
    for (int i = 0; i < kSounds; ++i)
        table["sounds"].push_back({{"name", "Sound" + std::to_string(i)}, {"clip", clips[i % 8]}, {"volume", 1.0}, {"pitch", 1.0}});
    // The stream is a temporary, closed at the end of this statement, so the table is complete on
    // disk before a world reads it.
    std::ofstream(root / "audio" / "sounds.json") << table.dump(1);
    return root;
}

void Play(benchmark::State& state, const std::string& name) {
    engine::HeadlessWorld::Options options;
    // Must be set before the world is built from these options.
    options.dataRoot = TableOf64();
    engine::HeadlessWorld world(options);
    engine::NullAudioBackend& heard = engine::Audio::UseNullBackend();
    auto* manager = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // A short or empty table would time a different lookup, so the run is skipped with an error.
    if (manager->sounds.size() != kSounds) {
        state.SkipWithError("the table did not load");
        return;
    }
    int64_t n = 0;
    for (auto _ : state) {
        manager->Play(name);
        // The mask gives zero at 1024, 2048 and so on; the clearing is timed, but spread over 1024
        // plays.
        if ((++n & 1023) == 0) heard.ClearRecords();  // the recorder would otherwise grow without end
    }
    std::filesystem::remove_all(options.dataRoot);
}

void BM_AudioManagerPlayFirstOf64(benchmark::State& state) {
    Play(state, "Sound0");
}
void BM_AudioManagerPlayLastOf64(benchmark::State& state) {
    Play(state, "Sound63");
}

}  // namespace

BENCHMARK(BM_AudioManagerPlayFirstOf64);
BENCHMARK(BM_AudioManagerPlayLastOf64);
BENCHMARK_MAIN();
