#pragma once
#include <string>
#include <vector>

#include "art/Humanoid.h"

namespace artgen {

struct AnimPoses {
    std::string name;
    float fps;
    bool loop;
    std::vector<Pose> poses;
};

/// The adventurer's body animations in frame-index order: idle, walk, swing, draw, cast, roll, hurt, death.
std::vector<AnimPoses> AdventurerAnimations();

/// Walking and idling poses shared by every person of the game.
std::vector<Pose> IdlePoses(int n);
std::vector<Pose> WalkPoses(int n, float stride = 3.0f, float armSwing = 26.0f);

}  // namespace artgen
