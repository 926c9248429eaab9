/*
 * Adds the machine-play switches to the engine's command line during static initialisation. A run
 * count is judged by a checker that answers with an empty text when it is fine and with the
 * message otherwise, while rules that join several flags sit in one combined check. The count is
 * parsed a second time when it is asked for.
 */
#include "autoplay/AutoplayFlags.h"

#include <charconv>

namespace {

// Takes digits only and must use up the whole text: "12x" stops at the x and gives none, as does a
// number too big for int. The sign test is needed because from_chars itself would accept a minus.
std::optional<int> WholeNumber(std::string_view text) {
    int n = 0;
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return n;
}

// The refusal text in Register spells this number out, so the two must change together.
constexpr int kMostRuns = 100000;

// The flags are the game's from the first moment, before main parses the line.
[[maybe_unused]] const bool g_registered = (AutoplayFlags::Register(), true);

}  // namespace

void AutoplayFlags::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    using engine::CommandLine;
    CommandLine::RegisterFlag({kAutoplay, "", "the bot plays the run through the controls", {}});
    CommandLine::RegisterFlag({kRunLine, "", "print the run's line (JSON) on standard output when it ends", {}});
    CommandLine::RegisterFlag({kRuns, "N", "play N runs with --autoplay from consecutive seeds, each from a fresh save folder",
                               [](std::string_view v) -> std::string {
                                   auto n = WholeNumber(v);
                                   if (!n || *n < 1 || *n > kMostRuns)
                                       return "'" + std::string(v) + "' is not a number of runs from 1 to 100000";
                                   return {};
                               }});
    CommandLine::RegisterFlag({kRecordInput, "FILE", "write the input fed during the run to FILE as an input script", {}});
    CommandLine::RegisterCheck([](const engine::CommandLineOptions& o) -> std::string {
        if (o.Has(kAutoplay) && !o.inputScript.empty()) return "--autoplay cannot go with --input-script";
        if (o.Has(kRuns) && !o.Has(kAutoplay)) return "--runs needs --autoplay";
        if (o.Has(kRuns) && o.Has(kRecordInput) && o.Value(kRuns) != "1")
            return "--record-input records one run; it cannot go with --runs above 1";
        return {};
    });
}

// Only parses; the range is held by the flag's check in Register.
std::optional<int> AutoplayFlags::Runs(const engine::CommandLineOptions& o) {
    if (!o.Has(kRuns)) return std::nullopt;
    return WholeNumber(o.Value(kRuns));
}
