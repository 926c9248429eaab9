#pragma once
#include <vector>

#include "audio/Wave.h"

namespace artgen {

/// Interface, character, weapon and area sounds.
void BuildSoundEffects(std::vector<NamedSound>& out);
/// Ambient loops and music loops.
void BuildLoops(std::vector<NamedSound>& out);

}  // namespace artgen
