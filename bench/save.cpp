// Encode and decode of a full player record, with the reference serializer (mono, when installed)
// timed in the same run on the same record, since absolute times vary from run to run.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/PlayerData.h"

namespace {

// A level-20 adventurer with a full inventory, traits, contracts and abilities.
PlayerData FullPlayer() {
    PlayerData p;
    p.currentHP = 187.5f;
    p.currentMP = 92.25f;
    p.currentSP = 64.0f;
    p.xp = 1530;
    p.level = 20;
    p.statPoints = 3;
    p.gold = 48215;
    p.gameObjectName = "Berserker(Clone)";
    p.avatarName = "Hilda Ironhand";
    p.avatarSkinID = 4;
    // Ids run from 100 to 123 and counts cycle through 1 to 5, so i = 7 gives {107, 3}.
    for (int i = 0; i < 24; ++i) p.inventoryData.push_back({100 + i, i % 5 + 1});
    p.equipmentData = {201, 0, 305, 412, 518, 0, 733};
    p.quickSlotsData = {{601, 5}, {602, 3}, {0, 0}, {604, 1}};
    p.traitsData = {11, 27, 43};
    p.contractsData = {{901, 3}, {904, 0}, {907, 12}};
    p.statsData = {24.5f, 18.0f, 9.75f};
    p.abilityPoints = 2;
    p.abillities = {1001, 1002, 1005, 1007, 1011, 1012, 1013, 1020};
    p.quickSlotAbilities = {1005, 0, 1012};
    return p;
}

void BM_EncodePlayer(benchmark::State& state) {
    const PlayerData p = FullPlayer();
    for (auto _ : state) {
        // The byte buffer is new in each iteration, so its allocation is part of the figure.
        auto bytes = p.Encode();
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_EncodePlayer);

void BM_DecodePlayer(benchmark::State& state) {
    const auto bytes = FullPlayer().Encode();
    std::string error;
    for (auto _ : state) {
        // A new record each time keeps one decode from reusing the storage of the last;
        // constructing and destroying it is timed too.
        PlayerData out;
        auto match = PlayerData::Decode(bytes, out, error);
        benchmark::DoNotOptimize(match);
        benchmark::DoNotOptimize(out.inventoryData.data());
    }
}
BENCHMARK(BM_DecodePlayer);

// A file of another writer (here: our bytes under another library name) takes the general reader.
void BM_DecodePlayerGeneral(benchmark::State& state) {
    // Changing one letter's case keeps the length, so the rest of the encoding stays valid while
    // the library name no longer matches. The text searched for has to equal what Encode writes,
    // version included.
    auto bytes = FullPlayer().Encode();
    const std::string lib = "EmberHollow, Version=1.0.0.0";
    auto at = std::search(bytes.begin(), bytes.end(), lib.begin(), lib.end());
    at[0] = 'e';
    std::string error;
    for (auto _ : state) {
        PlayerData out;
        auto match = PlayerData::Decode(bytes, out, error);
        benchmark::DoNotOptimize(match);
        benchmark::DoNotOptimize(out.inventoryData.data());
    }
}
BENCHMARK(BM_DecodePlayerGeneral);

// Prints the usual console table and also keeps each benchmark's time by function name, for main
// to compare once the runs are over.
class Capture : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> ns;
    void ReportRuns(const std::vector<Run>& runs) override {
        // One figure per benchmark: the mean when repeated, else the run itself.
        for (const auto& r : runs) {
            // Repetitions overwrite one another and the mean, reported after them, replaces the
            // last. The time is in the benchmark's own unit, so the map holds nanoseconds only
            // while the benchmarks are registered without another Unit.
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "mean")
                ns[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Returns what the command prints, or an empty string when it cannot be started or exits with an
// error. Lines longer than the buffer arrive in pieces and are joined again.
std::string Run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p)) out += buf;
        if (pclose(p) != 0) out.clear();
    }
    return out;
}

// ns per encode and decode by the reference serializer, or false when mono is not there.
bool Reference(double& encode, double& decode) {
    if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0) return false;
    // The process id keeps runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("eh-bench-save-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string exe = (dir / "EmberHollow.exe").string();
    const std::string record = (dir / "player.dat").string();
    const auto bytes = FullPlayer().Encode();
    std::ofstream(record, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const std::string source = std::string(EH_SOURCE_DIR) + "/tests/interop/NrbfPeer.cs";
    // A successful compile may print nothing, which Run() could not tell from a failure, so the
    // echo supplies output when the compiler succeeds.
    bool ok = !Run("mcs -nologo -out:'" + exe + "' '" + source + "' && echo built").empty();
    const std::string out = ok ? Run("mono '" + exe + "' bench '" + record + "' 20000") : "";
    std::filesystem::remove_all(dir);
    // Both figures must be read for a true result. If the build or the run failed, the text is
    // empty and sscanf returns EOF, so the caller treats it like a missing mono.
    return std::sscanf(out.c_str(), "encode_ns %lf decode_ns %lf", &encode, &decode) == 2;
}

}  // namespace

// Written out in place of BENCHMARK_MAIN because the comparison needs the collected times after
// the benchmarks have run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Capture reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // A benchmark excluded by a command-line filter has no entry, and operator[] then yields 0.
    const double ourEncode = reporter.ns["BM_EncodePlayer"];
    const double ourDecode = reporter.ns["BM_DecodePlayer"];
    const double ourGeneral = reporter.ns["BM_DecodePlayerGeneral"];
    std::printf("\nFull PlayerData, %zu bytes (targets: encode <= 1000 ns, decode <= 2000 ns)\n",
                FullPlayer().Encode().size());
    double refEncode = 0, refDecode = 0;
    // The reference is optional: without it our own figures are printed and the exit code is still
    // 0.
    if (!Reference(refEncode, refDecode)) {
        std::printf(
            "  ours: encode %.0f ns, decode %.0f ns (general reader %.0f ns); reference serializer not "
            "available (mono)\n",
            ourEncode, ourDecode, ourGeneral);
        return 0;
    }
    std::printf("  %-8s %12s %16s %8s\n", "", "ours", "reference (mono)", "ratio");
    // The ratio is reference time over ours, so 5000 ns against 500 ns prints 10x and values above
    // 1 mean ours is faster.
    std::printf("  %-8s %9.0f ns %13.0f ns %7.0fx\n", "encode", ourEncode, refEncode, refEncode / ourEncode);
    std::printf("  %-8s %9.0f ns %13.0f ns %7.0fx\n", "decode", ourDecode, refDecode, refDecode / ourDecode);
    std::printf("  %-8s %9.0f ns %13.0f ns %7.0fx  (general reader: a file of another writer)\n", "decode",
                ourGeneral, refDecode, refDecode / ourGeneral);
    return 0;
}
