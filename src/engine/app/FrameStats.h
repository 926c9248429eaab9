#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

/// The frame times of a run (--frame-stats): each frame's wall time and the time of its phases, reported
/// at exit as the median, 99th percentile and worst frame and each phase's share of the whole.
class FrameStats {
  public:
    /// One frame: its whole wall time and its phases.
    void Add(double frameSeconds, const World::PhaseTimes& phases);
    size_t count() const { return _frames.size(); }
    /// The value below which `share` (0 to 1) of the frames lie, nearest rank; 0 without frames.
    double Percentile(double share) const;
    /// "frames N median X ms p99 Y ms worst Z ms; input a% fixed b% update c% animation d% render e%"
    std::string Report() const;

  private:
    std::vector<double> _frames;
    World::PhaseTimes _sum;
};

}  // namespace engine
