#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/assets/AssetField.h"

namespace engine {

/// Animation controllers in data files by name ("Player" for data/anim/Player.json), null for none.
template <>
struct AssetKind<AnimatorController> {
    static constexpr const char* name = "controller";
};

/// Timelines in data files by name ("Intro" for data/timelines/Intro.json), null for none.
template <>
struct AssetKind<TimelineAsset> {
    static constexpr const char* name = "timeline";
};

}  // namespace engine
