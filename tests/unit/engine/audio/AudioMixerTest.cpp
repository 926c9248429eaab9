#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTable.h"
#include "engine/testing/TestPaths.h"

using namespace engine;

namespace {

AudioClip Clip(const char* name, float seconds) {
    AudioClip c;
    c.name = name;
    c.length = seconds;
    return c;
}

// The recording backend behind a fresh mixer, a settings store in a temporary file and a ticking world.
class Mixer : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = TestPaths::MakeTempDir("eh-mixer");
        previous = SettingsStore::SetMain(std::make_unique<SettingsStore>(dir / "settings.json"));
        auto table = std::make_unique<SettingsTable>();
        ASSERT_TRUE(table->LoadFile(TestPaths::SourceRoot() / "data" / "settings.json"));
        previousTable = SettingsTable::SetMain(std::move(table));
        Audio::mixer().Reset();
        Audio::mixer().ApplySettings();
        rec = &Audio::UseNullBackend();
    }
    void TearDown() override {
        MusicPlayer::Clear();
        Audio::mixer().Reset();
        Audio::UseNullBackend();
        SettingsTable::SetMain(std::move(previousTable));
        SettingsStore::SetMain(std::move(previous));
        std::filesystem::remove_all(dir);
    }
    VoiceId Play(const AudioClip& clip, AudioGroup group, int priority = 128, float volume = 1.0f) {
        PlayRequest r;
        r.clip = &clip;
        r.volume = volume;
        r.loop = IsBackground(group);
        r.group = group;
        r.priority = priority;
        return Audio::backend().Play(r);
    }
    void Seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += 0.02f) world.Step(0.02f);
    }

    World world;
    NullAudioBackend* rec = nullptr;
    std::filesystem::path dir;
    std::unique_ptr<SettingsStore> previous;
    std::unique_ptr<SettingsTable> previousTable;
    AudioClip ambience = Clip("Cave", 60), combat = Clip("Battle", 60), hit = Clip("Hit", 30);
};

}  // namespace

TEST_F(Mixer, CombatMusicFadesInAndOutOverTheAmbienceWhichKeepsItsOwnVolume) {
    MusicTrack& amb = MusicPlayer::Track("ambience", AudioGroup::Ambience);
    MusicTrack& fight = MusicPlayer::Track("combat");
    amb.Play(&ambience, 0.5f);
    fight.Play(&combat, 0.3f, 1.0f);
    EXPECT_FLOAT_EQ(rec->VolumeOf(fight.voice()), 0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(rec->VolumeOf(fight.voice()), 0.15f, 1e-3f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(rec->VolumeOf(fight.voice()), 0.3f);  // stops at its target
    EXPECT_FALSE(fight.isFading());

    Time::timeScale = 0.0f;  // a paused game still fades
    fight.Stop(2.0f);
    Seconds(1.0f);
    EXPECT_NEAR(rec->VolumeOf(fight.voice()), 0.15f, 1e-3f);
    EXPECT_TRUE(fight.isPlaying());
    Seconds(1.1f);
    Time::timeScale = 1.0f;
    EXPECT_FALSE(fight.isPlaying());
    EXPECT_EQ(rec->Stopped(), (std::vector<std::string>{"Battle"}));
    EXPECT_TRUE(amb.isPlaying());
    EXPECT_FLOAT_EQ(rec->VolumeOf(amb.voice()), 0.5f);

    // The music slider scales both tracks at once, their fades kept.
    fight.Play(&combat, 0.3f);
    Audio::mixer().SetBusVolume(AudioBus::Music, 0.5f);
    EXPECT_FLOAT_EQ(rec->VolumeOf(amb.voice()), 0.25f);
    EXPECT_FLOAT_EQ(rec->VolumeOf(fight.voice()), 0.15f);
}

TEST_F(Mixer, ACrowdedVoicePoolKeepsTheMusicAndStealsByPriority) {
    const VoiceId music = Play(combat, AudioGroup::Music);
    const VoiceId amb = Play(ambience, AudioGroup::Ambience);
    std::vector<VoiceId> effects;
    for (int i = 0; i < 40; ++i) effects.push_back(Play(hit, AudioGroup::Effects, i < 20 ? 100 : 128));
    EXPECT_EQ(Audio::mixer().activeVoices(), AudioMixer::kDefaultChannels);
    EXPECT_TRUE(rec->IsPlaying(music));
    EXPECT_TRUE(rec->IsPlaying(amb));
    // The low-priority ones went first, oldest first; equal priorities take the oldest of their kind.
    EXPECT_FALSE(rec->IsPlaying(effects[0]));
    EXPECT_TRUE(rec->IsPlaying(effects[39]));
    int lowLeft = 0;
    for (int i = 0; i < 20; ++i) lowLeft += rec->IsPlaying(effects[i]) ? 1 : 0;
    EXPECT_EQ(lowLeft, 20 - 10);

    // A voice less important than everything playing is refused; more music still gets a channel.
    for (int i = 0; i < 10; ++i) Play(hit, AudioGroup::Effects, 200);
    EXPECT_EQ(Play(hit, AudioGroup::Interface, 50), 0u);
    const VoiceId second = Play(ambience, AudioGroup::Ambience);
    EXPECT_NE(second, 0u);
    EXPECT_TRUE(rec->IsPlaying(music));
    EXPECT_TRUE(rec->IsPlaying(amb));
    EXPECT_EQ(rec->PlayingCount(), AudioMixer::kDefaultChannels);

    // Sources go through the pool with their own group and priority, and their pitch reaches the voice.
    GameObject* go = GameObject::Create("Chest");
    auto* src = go->AddComponent<AudioSource>();
    src->priority = 300;
    src->SetPitch(1.5f);
    src->PlayOneShot(&hit);
    EXPECT_EQ(rec->records().back().clip, "Hit");
    EXPECT_EQ(rec->records().back().source, "Chest");
    EXPECT_FLOAT_EQ(rec->records().back().pitch, 1.5f);
    EXPECT_TRUE(rec->IsPlaying(rec->records().back().voice));
}

TEST_F(Mixer, VolumesApplyAtOnceAndAreKeptInTheSettings) {
    const VoiceId music = Play(combat, AudioGroup::Music, 128, 0.8f);
    const VoiceId hitVoice = Play(hit, AudioGroup::Effects, 128, 0.5f);
    Audio::mixer().SetBusVolume(AudioBus::Master, 0.5f);
    Audio::mixer().SetBusVolume(AudioBus::Effects, 0.4f);
    EXPECT_FLOAT_EQ(rec->VolumeOf(music), 0.4f);
    EXPECT_FLOAT_EQ(rec->VolumeOf(hitVoice), 0.1f);
    Audio::backend().SetVolume(hitVoice, 1.0f);  // a player's own change keeps the sliders
    EXPECT_FLOAT_EQ(rec->VolumeOf(hitVoice), 0.2f);
    Play(hit, AudioGroup::Interface, 128, 1.0f);
    EXPECT_FLOAT_EQ(rec->records().back().volume, 0.2f);  // a new voice starts scaled

    // Ducking for a full-screen panel lowers everything until the last duck goes.
    const int panel = Audio::mixer().Duck(0.5f);
    const int advert = Audio::mixer().Duck(0.25f);
    EXPECT_FLOAT_EQ(rec->VolumeOf(music), 0.1f);
    Audio::mixer().Unduck(advert);
    EXPECT_FLOAT_EQ(rec->VolumeOf(music), 0.2f);
    Audio::mixer().Unduck(panel);
    EXPECT_FLOAT_EQ(rec->VolumeOf(music), 0.4f);

    // A settings panel writing the table reaches the playing voices at once.
    ASSERT_TRUE(SettingsTable::Main().Set("MasterVolume", 1.0f));
    EXPECT_FLOAT_EQ(rec->VolumeOf(music), 0.8f);
    EXPECT_FLOAT_EQ(Audio::mixer().busVolume(AudioBus::Master), 1.0f);
    Audio::mixer().SetBusVolume(AudioBus::Master, 0.5f);

    // A restart reads the volumes back; a stored value out of range is logged and ignored.
    auto store = std::make_unique<SettingsStore>(dir / "settings.json");
    ASSERT_TRUE(store->Load());
    EXPECT_EQ(std::stof(store->GetString("MasterVolume")), 0.5f);
    EXPECT_EQ(std::stof(store->GetString("EffectsVolume")), 0.4f);
    store->SetString("MusicVolume", "2.5");
    SettingsStore::SetMain(std::move(store));
    Audio::mixer().Reset();
    LogCapture log;
    Audio::mixer().ApplySettings();
    EXPECT_FLOAT_EQ(Audio::mixer().busVolume(AudioBus::Master), 0.5f);
    EXPECT_FLOAT_EQ(Audio::mixer().busVolume(AudioBus::Effects), 0.4f);
    EXPECT_FLOAT_EQ(Audio::mixer().busVolume(AudioBus::Music), 1.0f);
    EXPECT_TRUE(log.Contains("MusicVolume"));
}
