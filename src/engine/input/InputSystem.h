#pragma once
#include "engine/core/WorldSystem.h"

namespace engine {

class World;

/// Starts each frame's input: applies what was fed since the last frame (phase 1, before the UI).
/// One per world, created on demand by Install and gone with its world.
class InputSystem : public WorldSystem {
  public:
    static constexpr int kOrder = -1000;
    int order() const override { return kOrder; }
    void OnInput() override;
    void OnWorldTeardown() override;

    /// Adds the input system to `world` unless it has one; a world's first install starts input clean.
    static void Install(World& world);
    /// Install on the current world, when there is one.
    static void InstallOnCurrent();
    static bool IsInstalled(const World& world);
};

}  // namespace engine
