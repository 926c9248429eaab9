#pragma once
#include <string>

#include "engine/core/Registered.h"

/// The run history as scene flow reports to it. results/ (RunRecorder) implements it and registers while
/// it exists; until then the calls do nothing.
class RunLink : public engine::Registered<RunLink> {
  public:
    virtual ~RunLink() = default;
    /// A load of a dungeon level (`scene`) started from `from`, after the records were saved: a run starts
    /// when it comes from a tavern, otherwise the run goes deeper.
    virtual void DungeonLevelLoading(const std::string& scene, const std::string& from) = 0;
    /// The pause menu's exit to the menu from `scene`.
    virtual void ExitToMenu(const std::string& scene) = 0;
};
