// Where character statistics meet parts of the game that are not built yet. Each function is the one
// place its call goes; until the other side exists it finds nothing and does nothing.
#include "stats/CharacterStat.h"

// Status effects: EffectController->Tick().
void CharacterStat::TickEffects() {}

// Status effects: EffectController->AddEffect(std::move(effect), this). Until then the caller keeps
// the copy and frees it.
void CharacterStat::AddEffectToController(std::unique_ptr<Effect>&&) {}
