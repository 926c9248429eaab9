/*
 * Gathers a run's figures from two sources: events, which report scene changes, harm, hits and
 * deaths as they happen, and Follow, which looks over the world at intervals. Both write into
 * _line, and whatever counts as progress moves _lastProgress up to _now. OnEndOfFrame sets the
 * clock, handles a scene change, looks around when a look is due and then tests for the end. End
 * prints the line and quits the game; once _ended is set, OnEndOfFrame does nothing more.
 */
#include "autoplay/RunTracker.h"

#include <cstdio>
#include <filesystem>

#include "autoplay/BotEyes.h"
#include "core/AccountManager.h"
#include "dungeon/PhysicalRoom.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputRecorder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/PersistentData.h"
#include "items/CharacterManager.h"
#include "stats/BossStats.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"

namespace {

int64_t FileBytes(const std::filesystem::path& file) {
    // The error code keeps a missing file from throwing; it counts as 0 bytes.
    std::error_code ec;
    const auto n = std::filesystem::file_size(file, ec);
    return ec ? 0 : static_cast<int64_t>(n);
}

bool IsBoss(const EnemyStat& enemy) {
    return dynamic_cast<const BossStats*>(&enemy) != nullptr;
}

}  // namespace

RunTracker::RunTracker(engine::World& world, AutoplayTuning tuning, std::optional<uint64_t> seed,
                       std::string recordFile)
    : _world(world), _tuning(std::move(tuning)), _recordFile(std::move(recordFile)) {
    _line.seed = seed;
    _wallStart = std::chrono::steady_clock::now();
    _onScene = world.activeSceneChanged.Subscribe([this](engine::Scene& scene) { OnScene(scene.name()); });
    // Keeps only the latest kind, which Follow falls back on when the adventurer's own damage
    // source has neither a name nor a kind.
    _onHarm = EnemyEvents::playerHit().Subscribe(
        [this](std::string_view kind, std::string_view) { _lastHarm = std::string(kind); });
    if (!_recordFile.empty()) {
        // A file that cannot be written stops the run before it starts, not after it was played.
        engine::InputRecorder::Start();
        if (!WriteRecording()) engine::Application::Quit(1);
    }
}

bool RunTracker::WriteRecording() const {
    std::string error;
    if (engine::InputRecorder::Write(_recordFile, error)) return true;
    engine::Log::Error("Cannot write the recorded input to " + _recordFile + ": " + error);
    return false;
}

RunTracker::~RunTracker() {
    if (!_recordFile.empty()) engine::InputRecorder::Stop();
}

int RunTracker::LevelOf(const std::string& scene) {
    if (scene == "DB1") return 1;
    if (scene == "DB2") return 2;
    if (scene == "DB3") return 3;
    return 0;
}

void RunTracker::OnScene(const std::string& name) {
    // Only notes the change. OnEndOfFrame acts on it, so the run is not ended from inside the
    // scene event.
    _scene = name;
    _sceneChanged = true;
}

void RunTracker::OnWorldTeardown() {
    // Destroys the subscriptions to the enemies' events along with the entries.
    _enemies.clear();
    _onScene.Reset();
    // A run cut short (--seconds, a closed window) keeps what was fed up to then.
    if (!_ended && !_recordFile.empty()) {
        engine::InputRecorder::Stop();
        WriteRecording();
    }
}

void RunTracker::FollowEnemy(EnemyStat& enemy) {
    // Called for the same enemy at each look; only the first call finds the entry fresh, so its
    // level is counted and its events subscribed to once.
    auto [it, fresh] = _enemies.try_emplace(enemy.gameObject().GetInstanceID());
    Seen& seen = it->second;
    if (fresh) {
        // The behaviour's kind, as the harm source names it ("Warrior", "Kaban", "GolemBoss").
        if (const EnemyAI* ai = enemy.gameObject().GetComponent<EnemyAI>()) seen.kind = ai->TypeName();
        if (seen.kind.empty()) seen.kind = enemy.CharacterName().empty() ? enemy.gameObject().name : enemy.CharacterName();
        (IsBoss(enemy) ? _line.bossLevels : _line.enemyLevels)[enemy.Level()]++;
        seen.hits = enemy.onReceivedDamage.Subscribe([this](float amount, bool) {
            // A hit that takes no health is counted in both figures and is still progress: ten
            // hits, three of them without damage, give 10 and 3.
            ++_line.hits;
            if (amount <= 0.0f) ++_line.hitsNoDamage;
            Progress();
        });
        // Heard as it happens: a slain enemy may be gone before the end of the frame.
        const uint64_t id = it->first;
        seen.died = enemy.onDie.Subscribe([this, id] { CountKill(id); });
    }
    // Catches an enemy that was already dying when first seen, whose event may have passed before
    // the subscription.
    if (enemy.IsDeathStarted()) CountKill(it->first);
}

void RunTracker::CountKill(uint64_t enemy) {
    auto it = _enemies.find(enemy);
    // The death event and the looks can both report the same enemy, and `counted` lets only the
    // first add a kill. The entry stays after the death; without it, the next look at a dying
    // enemy would count it afresh.
    if (it == _enemies.end() || it->second.counted) return;
    it->second.counted = true;
    _line.kills[it->second.kind]++;
    Progress();
}

void RunTracker::Follow() {
    engine::GameObject* player = BotEyes::FindPlayer(_world, &_player);
    PlayerStat* stats = player ? player->GetComponent<PlayerStat>() : nullptr;
    const engine::Vec2 at = player ? engine::Vec2(player->transform().position()) : engine::Vec2{};

    // Enemies, and the rooms they stand in.
    std::vector<engine::Bounds> liveEnemyRooms;
    std::vector<engine::Vec2> liveEnemies;
    for (EnemyStat* enemy : _world.FindObjectsOfType<EnemyStat>()) {
        FollowEnemy(*enemy);
        if (!enemy->IsDeathStarted()) liveEnemies.push_back(engine::Vec2(enemy->transform().position()));
    }
    if (player) {
        for (PhysicalRoom* room : _world.FindObjectsOfType<PhysicalRoom>()) {
            engine::BoxCollider2D* box = room->boxCollider.Get();
            if (!box) continue;
            const engine::Bounds b = box->bounds();
            const uint64_t id = room->gameObject().GetInstanceID();
            // The insert succeeds only on the first visit, so walking back and forth between known
            // rooms is no progress and cannot put off the stuck ending.
            if (b.Contains(at) && _roomsEntered.insert(id).second) Progress();
            if (!_roomsEntered.count(id)) continue;
            bool live = false;
            for (engine::Vec2 e : liveEnemies) live = live || b.Contains(e);
            if (live) _roomsFought.insert(id);
            // Cleared takes two looks: one that finds a live enemy in an entered room, and a later
            // one that finds none. A room that was empty all along is not counted, and the insert
            // keeps a cleared room from counting twice if enemies come back.
            if (!live && _roomsFought.count(id) && _roomsCleared.insert(id).second) {
                ++_line.roomsCleared;
                Progress();
            }
        }
    }
    if (stats) {
        if (stats->XP() != _lastXP || stats->Level() != _lastLevel) Progress();
        _lastXP = stats->XP();
        _lastLevel = stats->Level();
        _line.adventurerLevel = stats->Level();
        // Taken once, at the first look after the death began, so later harm cannot change the
        // cause or restart the wait.
        if (stats->IsDeathStarted() && !_diedAt) {
            _diedAt = _now;
            // The run history's cause (the name of what struck last), else the kind of the last enemy.
            const DamageSource& source = stats->LastDamageSource();
            _line.causeOfDeath = !source.name.empty() ? source.name
                                 : !source.kind.empty() ? source.kind
                                 : _lastHarm.empty()    ? "unknown"
                                                        : _lastHarm;
        }
    }
    if (CharacterManager* cm = CharacterManager::Instance.Get()) {
        const int gold = cm->Gold();
        // Spending gold is progress as much as finding it.
        if (gold != _lastGold) Progress();
        _lastGold = gold;
        _line.gold = gold;
    }
    if (AccountManager* account = AccountManager::Instance.Get()) {
        // The first reading is the baseline: 120 then and 150 now give a gain of 30. An optional
        // is used because 0 is a valid start.
        if (!_renownAtStart) _renownAtStart = account->Renown();
        _line.renownGained = account->Renown() - *_renownAtStart;
    }
}

void RunTracker::OnEndOfFrame() {
    if (_ended) return;
    // Set before anything below, since Progress and the time limits work from it. Events during a
    // frame still see the time of the previous frame's end.
    _now = engine::Time::unscaledTime;
    // Without a scene event so far, the active scene is treated as newly entered, so a run that
    // starts inside a dungeon level has it counted.
    if (_scene.empty()) {
        _scene = _world.ActiveScene().name();
        _sceneChanged = true;
    }
    if (_sceneChanged) {
        _sceneChanged = false;
        Progress();
        const int level = LevelOf(_scene);
        // Other scenes matter only after a dungeon level was reached, so starting out in the
        // Tavern is no victory.
        if (level > 0) {
            _inDungeon = true;
            // Going back from level 3 to level 2 leaves this at 3.
            _line.deepestLevel = std::max(_line.deepestLevel, level);
        } else if (_line.deepestLevel > 0) {
            // Out of the dungeon: home alive is a victory; after a death the run is over too.
            if (_diedAt) {
                End("death");
            } else if (_scene == "Tavern") {
                End("victory");
            }
            if (_ended) return;
        }
    }
    // A few looks a second are enough for the line; kills are heard as they happen.
    if (_now - _lastFollow >= _tuning.glanceSeconds) {
        _lastFollow = _now;
        Follow();
    }
    // After a death only this wait and the overall limit apply, so lying idle is not reported as
    // stuck. With a death at 100 and a wait of 5, the run ends at the first frame from 105 on.
    if (_diedAt && _now - *_diedAt >= _tuning.endAfterDeathSeconds) return End("death");
    if (!_diedAt && idleSeconds() >= _tuning.stuckSeconds) return End("stuck");
    if (_now >= _tuning.longestRunSeconds) return End(_diedAt ? "death" : "stuck");
}

RunLine RunTracker::Line() const {
    // Fills in a copy, so asking in the middle of a run leaves _line as it is; times and file
    // sizes are those at the moment of the call.
    RunLine line = _line;
    line.gameSeconds = _now;
    line.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
    const auto& folder = engine::PersistentData::Path();
    line.playerRecordBytes = FileBytes(folder / "player.dat");
    line.accountRecordBytes = FileBytes(folder / "account.dat");
    return line;
}

void RunTracker::End(std::string outcome) {
    // Set first, so the teardown that follows does not write the recording a second time.
    _ended = true;
    _line.outcome = std::move(outcome);
    if (_line.outcome != "death") _line.causeOfDeath.clear();
    const RunLine line = Line();
    // Printed before the recording is written: if that fails, the line is already out and only the
    // exit status becomes 1.
    std::printf("%s\n", line.ToJson().c_str());
    std::fflush(stdout);
    if (!_recordFile.empty()) {
        engine::InputRecorder::Stop();
        if (!WriteRecording()) {
            engine::Application::Quit(1);
            return;
        }
    }
    engine::Application::Quit(0);
}
