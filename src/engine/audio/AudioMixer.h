#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EventSubscription.h"

namespace engine {

/// Volume sliders of the mixer; the settings table keeps them as "MasterVolume", "MusicVolume" and
/// "EffectsVolume" (0..1).
enum class AudioBus { Master = 0, Music = 1, Effects = 2 };

/// Sits between the sound players and the device backend (Audio::backend() is the mixer): applies the
/// master, music and effects volumes and any ducking to every voice at once, and keeps a pool of
/// `channelCount` voices. When the pool is full, a new effect takes the channel of the lowest-priority
/// effect (the oldest among equals) whose priority is not above its own, or is refused (0); music and
/// ambience take an effect's channel whatever its priority and are never taken themselves.
/// Volumes given through SetVolume are the players' own; the device hears them times the gains.
class AudioMixer : public AudioBackend {
  public:
    static constexpr int kDefaultChannels = 32;

    /// `device` is where sounds go; not owned (Audio sets it).
    void SetDevice(AudioBackend* device);

    VoiceId Play(const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsPlaying(VoiceId voice) const override;

    /// 0..1 (clamped). Applied to what is playing at once, and written to the settings table and saved
    /// when the table has the bus's setting.
    void SetBusVolume(AudioBus bus, float volume);
    float busVolume(AudioBus bus) const { return _bus[static_cast<size_t>(bus)]; }
    /// Reads the three volumes from the process's settings table and follows their changes from then on,
    /// whoever makes them (a settings panel, a test). A stored value the table cannot use is logged by
    /// the table and reads as its default. A bus without a row stays at full volume.
    void ApplySettings();

    /// Lowers everything to `level` (0..1) until Unduck(token), e.g. while a full-screen panel shows.
    /// With several ducks the lowest level holds.
    [[nodiscard]] int Duck(float level);
    void Unduck(int token);
    float duckLevel() const;

    /// At least 1; lowering it does not stop what plays.
    void SetChannelCount(int channels);
    int channelCount() const { return _channels; }
    /// Voices playing now.
    int activeVoices();
    /// The gain the device applies to a group's voices now (bus × master × duck).
    float GainOf(AudioGroup group) const;

    /// Forgets every voice (the device went) and returns to full volume without ducks, no longer
    /// following the settings.
    void Reset();

  private:
    struct Voice {
        VoiceId id;
        AudioGroup group;
        int priority;
        float volume;  // the player's own
        uint64_t order;
    };
    void Prune();
    void Reapply();
    Voice* Find(VoiceId id);

    AudioBackend* _device = nullptr;
    std::vector<Voice> _voices;
    float _bus[3] = {1.0f, 1.0f, 1.0f};
    std::map<int, float> _ducks;
    int _nextDuck = 0;
    int _channels = kDefaultChannels;
    uint64_t _order = 0;
    std::vector<EventSubscription> _settings;
};

}  // namespace engine
