/*
 * Follows one run at a time from entering the dungeon to its end and keeps the stored history in
 * step. A level load either begins a run or deepens the open one; victory, defeat and leaving all
 * pass through Finish, which replaces the stored open entry and clears _open. Time and depth
 * gathered on the way live only in _open until Finish writes them.
 */
#include "results/RunRecorder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/LocalTime.h"
#include "engine/scene/SceneManager.h"
#include "items/CharacterManager.h"
#include "items/Inventory.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(RunRecorder);

engine::Ref<RunRecorder> RunRecorder::Instance;

namespace {
std::string Now() {
    return engine::LocalTime::Now().ToString();
}
bool IsTavern(const std::string& scene) {
    return scene == "Tavern" || scene == "StartTavern" || scene == "TutorialTavern" || scene == "Hub";
}
PlayerStat* Adventurer() {
    CharacterManager* manager = CharacterManager::Instance.Get();
    return manager ? manager->Stats() : nullptr;
}
}  // namespace

void RunRecorder::Awake() {
    if (Instance) return;  // the menu loaded again: the first recorder keeps the history
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    RunLink::Register(this);
    _history = RunHistory();
    _history.Load();
    // This session has begun no run yet, so any open one was left by an earlier session. The file
    // is rewritten only when there was one to close.
    if (_history.AbandonOpen(Now()) > 0) _history.Save();
}

void RunRecorder::OnDestroy() {
    RunLink::Unregister(this);
    // A recorder turned away by Awake can be destroyed too, so Instance is cleared only by the one
    // that holds it.
    if (Instance == this) Instance.Reset();
}

void RunRecorder::Update() {
    // A time scale of 0 is a pause and is not counted; unscaled time keeps slow or fast motion
    // from distorting the played seconds.
    if (_open && engine::Time::timeScale > 0.0f) _open->seconds += engine::Time::unscaledDeltaTime;
}

void RunRecorder::DungeonLevelLoading(const std::string& scene, const std::string& from) {
    // "DB2" gives '2' - '0' = 2; a name of any other length than three counts as level 1, and the
    // clamp keeps the result within 1 to 3.
    const int level = std::clamp(scene.size() == 3 ? scene[2] - '0' : 1, 1, 3);
    // Moving between dungeon levels continues the same run, and the max keeps its depth when the
    // way leads from 3 back to 2.
    if (_open && !IsTavern(from)) {
        _open->deepest = std::max(_open->deepest, level);
        return;
    }
    if (_open) Finish("abandoned", "", "exit", 0);  // a run left without an end seen
    Begin(level);
}

void RunRecorder::ExitToMenu(const std::string& scene) {
    if (!_open) return;
    if (IsTavern(scene)) return;  // back in a tavern the run has ended already
    Finish("abandoned", "", "exit", 0);
}

void RunRecorder::RecordVictory(const std::string& cause, int renown) {
    Finish("victory", "", cause.empty() ? "unknown" : cause, renown);
}

void RunRecorder::RecordDefeat(const std::string& causeKind, const std::string& cause, int renown) {
    Finish("defeat", causeKind, cause.empty() ? "unknown" : cause, renown);
}

void RunRecorder::Begin(int level) {
    RunEntry entry;
    PlayerStat* stats = Adventurer();
    // Must be set before FillFromAdventurer, which subtracts it: 40 kills at the start and 52 at
    // the end make 12 for this run.
    _killsAtStart = stats ? stats->Kills : 0;
    FillFromAdventurer(entry);
    entry.deepest = level;
    entry.start = Now();
    entry.end = entry.start;
    _open = entry;
    _history.Append(entry);
    _history.Save();
    engine::Log::Info("Run started: " + entry.name + " enters DB" + std::to_string(level));
}

void RunRecorder::Finish(std::string outcome, std::string causeKind, std::string cause, int renown) {
    RunEntry entry;
    if (_open) {
        entry = *_open;
    } else {
        // A run ended whose start was not seen (a scene started on its own): it starts and ends now.
        _killsAtStart = 0;
        entry.start = Now();
        const std::string& scene = engine::SceneManager::GetActiveSceneName();
        // Only a name such as "DB2" sets the depth; any other scene leaves the entry's default.
        if (scene.size() == 3 && scene[0] == 'D' && scene[1] == 'B') entry.deepest = std::clamp(scene[2] - '0', 1, 3);
    }
    // Read again at the end so that level, kills and gold are the final ones. With no adventurer
    // left, the values taken at the start stay.
    FillFromAdventurer(entry);
    entry.outcome = std::move(outcome);
    entry.causeKind = std::move(causeKind);
    entry.cause = std::move(cause);
    entry.renown = renown;
    entry.end = Now();
    _history.ReplaceOpen(entry);
    _history.Save();
    _open.reset();
    engine::Log::Info("Run history: " + entry.name + " (level " + std::to_string(entry.level) + ") " +
                      entry.outcome + ", cause " + entry.cause + ", deepest DB" + std::to_string(entry.deepest) +
                      ", kills " + std::to_string(entry.kills) + ", renown " + std::to_string(entry.renown) +
                      ", gold " + std::to_string(entry.gold));
}

void RunRecorder::FillFromAdventurer(RunEntry& entry) const {
    CharacterManager* manager = CharacterManager::Instance.Get();
    PlayerStat* stats = manager ? manager->Stats() : nullptr;
    if (stats) {
        entry.name = stats->CharacterName();
        entry.level = stats->Level();
        // Should the count be lower than at the start, the run shows 0 kills and not a negative
        // number.
        entry.kills = std::max(0, stats->Kills - _killsAtStart);
    }
    if (Inventory* bag = manager ? manager->Inventory() : nullptr) entry.gold = bag->Gold;
}
