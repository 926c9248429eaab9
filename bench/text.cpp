// Cost of the localization table: the first lookup reads and parses the whole table, later ones are a
// hash lookup; the comma split stays linear however many quotes a line holds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "text/CSVloader.h"
#include "text/LocalizationSystem.h"

namespace {

// A table shaped like the shipped one: quoted fields, Cyrillic, a comma in some texts.
std::string MakeTable(int rows) {
    std::string table = "\"key\",\"en\",\"ru\"\n";
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        table += "\"Item_Name_" + n + "_desc\",\"A well-balanced blade, forged for a knight " + n +
                 "\",\"Хорошо сбалансированный клинок, выкованный для рыцаря " + n + "\"\n";
    }
    return table;
}

// Puts the table where the resource "localization" is read from, for the life of the object.
class ServedTable {
  public:
    explicit ServedTable(const std::string& table)
        : _dir(std::filesystem::temp_directory_path() / "eh-bench-localization"),
          _data(engine::Resources::DataRoot()),
          _assets(engine::Resources::AssetsRoot()) {
        std::filesystem::create_directories(_dir / "assets");
        std::ofstream(_dir / "assets" / "localization.csv", std::ios::binary) << table;
        engine::Resources::SetContent(_dir / "data", _dir / "assets");
        LocalizationSystem::Unload();
    }
    ~ServedTable() {
        engine::Resources::SetContent(_data, _assets);
        LocalizationSystem::Unload();
        std::filesystem::remove_all(_dir);
    }

  private:
    std::filesystem::path _dir, _data, _assets;
};

void BM_FirstLookup3000Rows(benchmark::State& state) {
    ServedTable served(MakeTable(3000));
    for (auto _ : state) {
        state.PauseTiming();
        LocalizationSystem::Unload();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LocalizationSystem::GetLocalisedValue("Item_Name_1500_desc"));
    }
}
BENCHMARK(BM_FirstLookup3000Rows)->Unit(benchmark::kMillisecond);

void BM_LookupAfterLoad(benchmark::State& state) {
    ServedTable served(MakeTable(3000));
    LocalizationSystem::GetLocalisedValue("warm");
    std::vector<std::string> keys;
    for (int i = 0; i < 64; ++i) keys.push_back("Item_Name_" + std::to_string(i * 37) + "_desc");
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocalizationSystem::GetLocalisedValue(keys[next]));
        next = (next + 1) & 63;
    }
}
BENCHMARK(BM_LookupAfterLoad)->Unit(benchmark::kNanosecond);

// A line of range(0) MiB with three commas: doubled quotes throughout (range(1) = 1) or plain letters.
std::string MakeLine(size_t mebibytes, bool quotes) {
    const size_t size = mebibytes << 20;
    std::string line = "\"key\",\"";
    line.append(size - line.size() - 8, quotes ? '"' : 'a');
    line += "\",\"x\",\"y\"";
    return line;
}

void BM_SplitLongLine(benchmark::State& state) {
    const std::string line = MakeLine(static_cast<size_t>(state.range(0)), state.range(1) == 1);
    for (auto _ : state) benchmark::DoNotOptimize(CSVloader::SplitLine(line));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_SplitLongLine)
    ->ArgNames({"MiB", "quotes"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
