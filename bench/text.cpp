// Cost of the localization table: the first lookup parses the whole table, later ones are a hash lookup.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "text/LocalizationSystem.h"
#include "text/TextAssetSource.h"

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

void Serve(const std::string& table) {
    TextAssetSource::SetLoader(
        [&table](const std::string&, std::string&) { return std::optional<std::string>(table); });
}

void BM_FirstLookup3000Rows(benchmark::State& state) {
    const std::string table = MakeTable(3000);
    Serve(table);
    for (auto _ : state) {
        state.PauseTiming();
        LocalizationSystem::Unload();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LocalizationSystem::GetLocalisedValue("Item_Name_1500_desc"));
    }
    TextAssetSource::SetLoader({});
    LocalizationSystem::Unload();
}
BENCHMARK(BM_FirstLookup3000Rows)->Unit(benchmark::kMillisecond);

void BM_LookupAfterLoad(benchmark::State& state) {
    const std::string table = MakeTable(3000);
    Serve(table);
    LocalizationSystem::Unload();
    LocalizationSystem::GetLocalisedValue("warm");
    std::vector<std::string> keys;
    for (int i = 0; i < 64; ++i) keys.push_back("Item_Name_" + std::to_string(i * 37) + "_desc");
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocalizationSystem::GetLocalisedValue(keys[next]));
        next = (next + 1) & 63;
    }
    TextAssetSource::SetLoader({});
    LocalizationSystem::Unload();
}
BENCHMARK(BM_LookupAfterLoad)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
