#pragma once
#include <string>

class PlayerStat;

// The adventurer in one log line, written when a recruit is confirmed and again when a stored one has been
// resumed, so the two can be compared: "Adventurer NAME: traits A, B, C; gold G; Strength S, Agility A,
// Intelligence I".
std::string RecruitSummary(const PlayerStat& stats, int gold);
