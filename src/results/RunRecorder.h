#pragma once
#include <optional>
#include <string>

#include "core/RunLink.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "results/RunEntry.h"
#include "results/RunHistory.h"

/// Keeps the run history: a run opens when the adventurer leaves a tavern for a dungeon level and closes
/// at the victory close, the defeat close or the pause menu's exit from a dungeon. The open run is in the
/// file from its start, so one still open at the next launch is found and marked abandoned. The first
/// recorder made is the instance and survives scene loads.
class RunRecorder : public engine::Component, public RunLink {
  public:
    EH_COMPONENT(RunRecorder)

    static engine::Ref<RunRecorder> Instance;

    /// Takes Instance, reads the history and closes what the last session left open.
    void Awake() override;
    void OnDestroy() override;
    /// Counts the unpaused seconds of the open run.
    void Update() override;

    void DungeonLevelLoading(const std::string& scene, const std::string& from) override;
    void ExitToMenu(const std::string& scene) override;

    /// The victory close: `cause` "boss", "portal" or "stone", `renown` what the panel added.
    void RecordVictory(const std::string& cause, int renown);
    /// The defeat close: the last harm's kind and name, and the renown the kills brought.
    void RecordDefeat(const std::string& causeKind, const std::string& cause, int renown);

    const RunHistory& History() const { return _history; }
    const std::optional<RunEntry>& OpenRun() const { return _open; }

  private:
    void Begin(int level);
    void Finish(std::string outcome, std::string causeKind, std::string cause, int renown);
    /// The live adventurer's name, level, gold and kills this run into `entry`.
    void FillFromAdventurer(RunEntry& entry) const;

    RunHistory _history;
    std::optional<RunEntry> _open;
    int _killsAtStart = 0;
};
