#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/TimelineAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime };
enum class PlayState { Stopped, Playing, Paused };

template <>
struct EnumNames<DirectorWrapMode> {
    static constexpr std::pair<DirectorWrapMode, std::string_view> values[] = {
        {DirectorWrapMode::Hold, "Hold"}, {DirectorWrapMode::Loop, "Loop"}, {DirectorWrapMode::None, "None"}};
};
template <>
struct EnumNames<DirectorUpdateMode> {
    static constexpr std::pair<DirectorUpdateMode, std::string_view> values[] = {
        {DirectorUpdateMode::GameTime, "GameTime"},
        {DirectorUpdateMode::UnscaledGameTime, "UnscaledGameTime"}};
};

/// Plays a timeline: activation tracks show their objects inside their clips (and hide them outside)
/// while playing; animation tracks set animator parameters and signal tracks call registered methods
/// (AnimationEvents) as time passes their keys — every key passed in a step fires once, in time order,
/// tracks in their order on ties. Time runs by dt × speed: a speed of 0 holds the timeline where it is
/// (still playing) until the speed changes. At the end: Hold stays on the last moment, Loop starts over,
/// None stops.
class PlayableDirector : public Component {
  public:
    EH_COMPONENT(PlayableDirector)
    PlayableDirector();
    ~PlayableDirector() override;

    const TimelineAsset* playableAsset = nullptr;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    float initialTime = 0.0f;

    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    Event<PlayableDirector&> stopped;

    void Play();
    void Play(const TimelineAsset* asset);
    /// Stops and rewinds to initialTime; activation tracks apply their post-playback state.
    void Stop();
    void Pause();
    void Resume();
    PlayState state() const { return _state; }
    double time() const { return _time; }
    /// Moves to a moment without firing the keys in between.
    void SetTime(double t);
    double duration() const { return playableAsset ? playableAsset->duration : 0.0; }
    /// Play speed (1 normal); 0 holds the timeline in place.
    void SetSpeed(double speed) { _speed = speed; }
    double GetSpeed() const { return _speed; }
    /// Points a track's target at another object (null: back to the track's own path).
    void SetGenericBinding(const std::string& target, GameObject* object);

    /// One step of dt seconds (the animation phase calls it).
    void Advance(float dt);

    void Awake() override;
    void Start() override;
    void Fields(FieldVisitor& v) override;

    static const std::vector<PlayableDirector*>& All();

  private:
    GameObject* Resolve(const std::string& target);
    void ApplyActivations();
    void FireKeys(double from, double to);
    void EndPlayback();

    PlayState _state = PlayState::Stopped;
    double _time = 0.0;
    double _speed = 1.0;
    bool _fresh = false;  // keys at the first moment are still due
    std::unordered_map<std::string, Ref<GameObject>> _targets;
    std::unordered_map<std::string, Ref<GameObject>> _bindings;
    std::unordered_map<std::string, bool> _activeBefore;  // for Revert
    std::unordered_set<std::string> _missing;             // targets already warned about
};

}  // namespace engine
