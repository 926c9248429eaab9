#pragma once
#include "engine/scene/Layers.h"

/// The game's layers the enemies test, by their names in the layers file.
struct EnemyLayers {
    static int Player() { return engine::Layers::NameToLayer("Player"); }
    static int Wall() { return engine::Layers::NameToLayer("Wall"); }
    static int EnvObjects() { return engine::Layers::NameToLayer("EnvObjects"); }
    static int Enemy() { return engine::Layers::NameToLayer("Enemy"); }
};
