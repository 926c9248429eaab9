#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/AutoplayTuning.h"
#include "autoplay/RunLine.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/WorldSystem.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine
class EnemyStat;
class PlayerStat;

/// Follows a run from what happens in the world, for the bot and for a replay alike: the deepest level,
/// rooms cleared, kills, the adventurer's hits, the harm source, progress. It decides when the run ends
/// (victory: a tavern after a dungeon level; death; stuck: no progress for a while, or a run too long),
/// then prints the run line, writes the recorded input when asked, and ends the game.
class RunTracker : public engine::WorldSystem {
  public:
    /// Reads the world at the end of each frame.
    int order() const override { return 10000; }

    RunTracker(engine::World& world, AutoplayTuning tuning, std::optional<uint64_t> seed,
               std::string recordFile);
    ~RunTracker() override;

    void OnEndOfFrame() override;
    void OnWorldTeardown() override;

    /// Called once the run is over: the line as it stands. Until then, how it stands so far.
    RunLine Line() const;
    bool ended() const { return _ended; }
    /// Seconds since the last progress.
    double idleSeconds() const { return _now - _lastProgress; }

    /// Level number of a dungeon scene name ("DB2" is 2); 0 for any other scene.
    static int LevelOf(const std::string& scene);

  private:
    void OnScene(const std::string& name);
    void Follow();
    void FollowEnemy(EnemyStat& enemy);
    void CountKill(uint64_t enemy);
    void Progress() { _lastProgress = _now; }
    void End(std::string outcome);
    /// Writes the recorded input; false, with a logged error naming the file, when it cannot.
    bool WriteRecording() const;

    engine::World& _world;
    AutoplayTuning _tuning;
    RunLine _line;
    std::string _recordFile;
    std::chrono::steady_clock::time_point _wallStart;
    double _now = 0, _lastProgress = 0, _lastFollow = -1e9;
    std::optional<double> _diedAt;
    bool _ended = false;
    bool _inDungeon = false;
    std::string _scene;
    bool _sceneChanged = false;
    std::string _lastHarm;
    std::optional<float> _renownAtStart;
    int _lastGold = 0, _lastXP = 0, _lastLevel = 0;

    struct Seen {
        std::string kind;
        bool counted = false;
        engine::EventSubscription hits, died;
    };
    std::map<uint64_t, Seen> _enemies;
    // Rooms by object id: entered, fought in, cleared.
    std::set<uint64_t> _roomsEntered, _roomsFought, _roomsCleared;

    engine::EventSubscription _onScene, _onHarm;
    engine::Ref<engine::GameObject> _player;
};
