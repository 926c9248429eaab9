/*
 * Sends the start and end of a fight to one music target, never to both: the registered link if
 * there is one, else the level's music. The target is looked up anew at each call, so nothing is
 * held between fights.
 */
#include "dungeon/CombatMusicLink.h"

#include "audio/DungeonMusic.h"
#include "engine/core/Log.h"

void CombatMusicLink::FightStarted() {
    engine::Log::Trace("CombatMusicLink: a fight starts; the combat music rises");
    if (auto* link = Current()) link->TurnTheCombatMusic();
    else if (DungeonMusic* music = DungeonMusic::Instance.Get()) music->TurnTheCombatMusic();
}

void CombatMusicLink::FightEnded() {
    engine::Log::Trace("CombatMusicLink: the fight is over; the combat music sinks");
    if (auto* link = Current()) link->TurnTheCombatMusicOFF();
    else if (DungeonMusic* music = DungeonMusic::Instance.Get()) music->TurnTheCombatMusicOFF();
}
