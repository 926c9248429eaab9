/*
 * Keeps each frame's time for the percentiles but only running sums for the phases, so memory
 * grows with the length of the run.
 */
#include "engine/app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

void FrameStats::Add(double frameSeconds, const World::PhaseTimes& phases) {
    _frames.push_back(frameSeconds);
    _sum.input += phases.input;
    _sum.fixedSteps += phases.fixedSteps;
    _sum.update += phases.update;
    _sum.animation += phases.animation;
    _sum.render += phases.render;
}

double FrameStats::Percentile(double share) const {
    if (_frames.empty()) return 0.0;
    std::vector<double> sorted = _frames;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank, counted from 1: a share of 0.5 over 5 frames gives ceil(2.5) = 3, hence index
    // 2. A share of 0 gives rank 0 and takes the fastest frame.
    const double rank = std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(sorted.size()));
    const size_t index = rank < 1.0 ? 0 : static_cast<size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

std::string FrameStats::Report() const {
    // Shares are of the summed phases, not of the wall time, so they add up to 100% apart from
    // rounding.
    const double whole = _sum.input + _sum.fixedSteps + _sum.update + _sum.animation + _sum.render;
    auto share = [whole](double part) { return whole > 0 ? 100.0 * part / whole : 0.0; };
    char line[320];
    std::snprintf(line, sizeof line,
                  "frame stats: frames %zu median %.3f ms p99 %.3f ms worst %.3f ms; input %.1f%% fixed "
                  "%.1f%% update %.1f%% animation %.1f%% render %.1f%%",
                  _frames.size(), Percentile(0.5) * 1e3, Percentile(0.99) * 1e3, Percentile(1.0) * 1e3,
                  share(_sum.input), share(_sum.fixedSteps), share(_sum.update), share(_sum.animation),
                  share(_sum.render));
    return line;
}

}  // namespace engine
