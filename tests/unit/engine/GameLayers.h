#pragma once
// The game's layer numbers as data/physics/layers.json names them: the engine's tests run on the game's
// data, and the engine itself knows none of these names.
struct GameLayers {
    static constexpr int Player = 8;
    static constexpr int Wall = 9;
    static constexpr int MinimapIcon = 10;
    static constexpr int EnvObjects = 11;
    static constexpr int Enemy = 12;
    static constexpr int Door = 13;
    static constexpr int Projectile = 14;
    static constexpr int Interaction = 15;
};
