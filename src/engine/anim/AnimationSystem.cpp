/*
 * Keeps one animation system per world and advances directors and then animators on each animation
 * step. EnsureFor creates the system on first request, and the map in Systems owns it until
 * OnWorldTeardown erases the entry.
 */
#include "engine/anim/AnimationSystem.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::map<World*, std::unique_ptr<AnimationSystem>>& Systems() {
    static std::map<World*, std::unique_ptr<AnimationSystem>> systems;
    return systems;
}
}  // namespace

AnimationSystem& AnimationSystem::EnsureFor(World& world) {
    auto& systems = Systems();
    auto it = systems.find(&world);
    if (it != systems.end()) return *it->second;
    auto* s = new AnimationSystem(world);
    systems.emplace(&world, std::unique_ptr<AnimationSystem>(s));
    world.AddSystem(s);
    return *s;
}

void AnimationSystem::OnAnimate(float dt, float unscaledDt) {
    // Snapshots: events may create or destroy animators while we walk.
    std::vector<Ref<PlayableDirector>> directors;
    // Refs turn null when their object is destroyed, so each one is resolved again right before
    // use.
    for (PlayableDirector* d : PlayableDirector::All()) directors.emplace_back(d);
    for (auto& ref : directors) {
        PlayableDirector* d = ref.Get();
        if (d && d->isActiveAndEnabled())
            d->Advance(d->timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? unscaledDt : dt);
    }
    // Taken after the directors have run, so animators they created advance in this same step.
    std::vector<Ref<Animator>> animators;
    animators.reserve(Animator::All().size());
    for (Animator* a : Animator::All()) animators.emplace_back(a);
    for (auto& ref : animators) {
        Animator* a = ref.Get();
        if (a && a->isActiveAndEnabled())
            a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt);
    }
}

void AnimationSystem::OnWorldTeardown() {
    // The world must drop its pointer before the erase destroys this system. The local copy keeps
    // the key at hand, and no member may be used after the erase.
    World* w = &_world;
    w->RemoveSystem(this);
    Systems().erase(w);  // deletes this
}

}  // namespace engine
