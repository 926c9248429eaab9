#include "dungeon/HarmSource.h"

#include "enemies/EnemyEvents.h"
#include "engine/core/GameObject.h"

void HarmSource::Name(const engine::GameObject& target, std::string_view kind, std::string_view nameKey) {
    if (target.CompareTag("Player")) EnemyEvents::playerHit()(kind, nameKey);
}
