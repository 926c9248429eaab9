#include "dungeon/CombatMusicLink.h"

#include "audio/DungeonMusic.h"

void CombatMusicLink::FightStarted() {
    if (auto* link = Current()) link->TurnTheCombatMusic();
    else if (DungeonMusic* music = DungeonMusic::Instance.Get()) music->TurnTheCombatMusic();
}

void CombatMusicLink::FightEnded() {
    if (auto* link = Current()) link->TurnTheCombatMusicOFF();
    else if (DungeonMusic* music = DungeonMusic::Instance.Get()) music->TurnTheCombatMusicOFF();
}
