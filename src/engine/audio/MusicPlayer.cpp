/*
 * Keeps named tracks in one process-wide store and advances their fades from a system added to the
 * current world. Asking for a track is what installs that system, once per world; with no current
 * world the track is still created, but its fades stand still until something calls Update.
 */
#include "engine/audio/MusicPlayer.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {
namespace {

class MusicSystem : public WorldSystem {
  public:
    void OnAnimate(float, float unscaledDt) override { MusicPlayer::Update(unscaledDt); }
    void OnWorldTeardown() override;
};

struct State {
    std::map<std::string, std::unique_ptr<MusicTrack>, std::less<>> tracks;
    std::map<const World*, std::unique_ptr<MusicSystem>> systems;
};

State& S() {
    static State s;
    return s;
}

void MusicSystem::OnWorldTeardown() {
    auto& systems = S().systems;
    // Dropping the entry lets a later world at the same address get a system of its own.
    for (auto it = systems.begin(); it != systems.end(); ++it) {
        if (it->second.get() == this) {
            auto self = std::move(it->second);  // alive until this call returns
            systems.erase(it);
            return;
        }
    }
}

// Fades need a frame tick wherever music plays, headless runs and tests included.
void InstallOnCurrent() {
    World* w = World::Current();
    if (!w || S().systems.count(w)) return;
    auto system = std::make_unique<MusicSystem>();
    w->AddSystem(system.get());
    S().systems.emplace(w, std::move(system));
}

}  // namespace

MusicTrack& MusicPlayer::Track(std::string_view name, AudioGroup group) {
    InstallOnCurrent();
    auto& tracks = S().tracks;
    auto it = tracks.find(name);
    // The returned reference stays valid until Clear, as adding tracks moves none of the others.
    if (it == tracks.end()) it = tracks.emplace(std::string(name), std::make_unique<MusicTrack>(group)).first;
    return *it->second;
}

void MusicPlayer::Update(float unscaledDt) {
    for (auto& [name, track] : S().tracks) track->Update(unscaledDt);
}

void MusicPlayer::Clear() {
    S().tracks.clear();
}

}  // namespace engine
