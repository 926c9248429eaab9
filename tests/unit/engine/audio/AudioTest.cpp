/*
 * Checks playback through audio sources, the lookup of clips by path and the resampling that gives
 * a sound its pitch. The fixture writes small WAV files to a temporary folder, makes that folder
 * the clip root and installs a backend that records plays and stops instead of making sound. Tests
 * create a World first, then a source, and step the world to let time pass before comparing the
 * records. One test swaps in the real mixer on SDL's dummy driver, and the resampler is tested on
 * plain arrays without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PcmResampler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/TestPaths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes the lowest byte first whatever the host's byte order: 22050, or 0x5622, becomes 22 56 00
// 00.
void Put32(std::vector<unsigned char>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& b, uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// A 16-bit mono PCM tone of `seconds` at 22050 Hz.
void WriteWav(const fs::path& path, float seconds) {
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(seconds * rate);
    std::vector<unsigned char> b;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size is what follows this field: 36 header bytes plus two per sample, so 22050
    // samples give 44136.
    Put32(b, 36 + samples * 2);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // A 16-byte format chunk: PCM, one channel, the sample rate, bytes per second, 2 bytes per
    // frame and 16 bits per sample. The byte rate and frame size must change along with the
    // channel count or sample width.
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, rate);
    Put32(b, rate * 2);
    Put16(b, 2);
    Put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, samples * 2);
    // The sine goes through int16_t first, because converting a negative floating-point value
    // straight to an unsigned type is undefined. An amplitude of 8000 stays well inside 16 bits.
    for (uint32_t i = 0; i < samples; ++i)
        Put16(b, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}

// The two Ogg pages a length reader needs: the Vorbis identification header and a last page whose
// granule position is the sample count.
void WriteOggHeaders(const fs::path& path, uint32_t rate, uint64_t samples) {
    // After the "OggS" mark come version 0 and flag 2, which marks the first page of a stream;
    // flag 4 further down marks the last.
    std::vector<unsigned char> b = {'O', 'g', 'g', 'S', 0, 2};
    for (int i = 0; i < 8; ++i) b.push_back(0);   // granule
    for (int i = 0; i < 12; ++i) b.push_back(0);  // serial, sequence, checksum
    b.push_back(1);                               // one segment
    b.push_back(30);
    b.push_back(1);
    b.insert(b.end(), {'v', 'o', 'r', 'b', 'i', 's'});
    Put32(b, 0);
    // The channel count, which the Ogg test reads back as 2.
    b.push_back(2);
    Put32(b, rate);
    for (int i = 0; i < 13; ++i) b.push_back(0);
    b.insert(b.end(), {'O', 'g', 'g', 'S', 0, 4});
    // The granule position is 8 bytes, lowest first. With 88200 samples at a rate of 44100 it
    // stands for 2 seconds.
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<unsigned char>(samples >> (8 * i)));
    for (int i = 0; i < 13; ++i) b.push_back(0);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}

class AudioFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = TestPaths::MakeTempDir("eh-audio");
        fs::create_directories(dir / "ui");
        // One clip lies in a subfolder so that the tests can tell "ui/Click" from "Click". Its 0.1
        // s also sets the step counts in the test of clips running out.
        WriteWav(dir / "ui" / "Click.wav", 0.1f);
        WriteWav(dir / "Theme.wav", 1.0f);
        AudioClips::SetRoot(dir);
        recorder = &Audio::UseNullBackend();
    }
    // The clip root is moved off the folder before the folder is deleted.
    void TearDown() override {
        AudioClips::SetRoot({});
        fs::remove_all(dir);
    }
    // Needs a live World, which the tests create first. playOnAwake is off so that playback starts
    // only when a test asks for it, and the clip is not checked for null here.
    AudioSource* MakeSource(const char* name, const char* clip) {
        auto* go = GameObject::Create(name);
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->SetClip(AudioClips::Find(clip));
        return s;
    }
    fs::path dir;
    // Not owned: it points at the backend installed in SetUp. The mixer test replaces that backend
    // and asks Audio::recorder() afterwards instead of using this pointer.
    NullAudioBackend* recorder = nullptr;
};
}  // namespace

TEST_F(AudioFixture, NullBackendRecordsPlaysAndStops) {
    World world;
    AudioSource* music = MakeSource("Music", "Theme");
    ASSERT_NE(music->clip(), nullptr);
    music->SetLoop(true);
    music->Play();
    music->PlayOneShot(AudioClips::Find("ui/Click"), 0.5f);
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(recorder->Played(), (std::vector<std::string>{"Theme", "ui/Click"}));
    // Stopping the source ends its one-shot as well as its main clip, which makes four records:
    // two plays, then two stops.
    EXPECT_EQ(recorder->Stopped(), (std::vector<std::string>{"Theme", "ui/Click"}));
    ASSERT_EQ(recorder->records().size(), 4u);
    EXPECT_EQ(recorder->records()[0].source, "Music");
    EXPECT_TRUE(recorder->records()[0].loop);
    EXPECT_TRUE(recorder->records()[1].oneShot);
    EXPECT_FLOAT_EQ(recorder->records()[1].volume, 0.5f);
}

TEST_F(AudioFixture, AClipEndsAfterItsLengthUnlessItLoops) {
    World world;
    AudioSource* once = MakeSource("Once", "ui/Click");
    AudioSource* looped = MakeSource("Looped", "ui/Click");
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    world.Step(0.05f);
    EXPECT_TRUE(once->isPlaying());
    // Click lasts 0.1 s. The first step reached 0.05 s, and these three carry on to 0.2 s, past
    // its end.
    for (int i = 0; i < 3; ++i) world.Step(0.05f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_TRUE(recorder->Stopped().empty());  // running out is no stop
}

TEST_F(AudioFixture, VolumeChangesReachTheVoicesPlaying) {
    World world;
    AudioSource* s = MakeSource("Combat", "Theme");
    s->SetVolume(0.0f);
    s->Play();
    s->PlayOneShot(AudioClips::Find("ui/Click"), 0.5f);
    s->SetVolume(0.3f);
    EXPECT_FLOAT_EQ(recorder->VolumeOf(recorder->records()[0].voice), 0.3f);
    // A one-shot keeps its own scale beneath the source volume: 0.5 * 0.3 = 0.15. It was started
    // while the source volume was 0, so the scale must be stored apart from the product.
    EXPECT_FLOAT_EQ(recorder->VolumeOf(recorder->records()[1].voice), 0.15f);
    s->SetVolume(7.0f);
    // Volumes above 1 are held to 1.
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    s->SetMute(true);
    EXPECT_FLOAT_EQ(recorder->VolumeOf(recorder->records()[0].voice), 0.0f);
}

TEST_F(AudioFixture, DeactivatingOrDestroyingStopsAndPlayOnAwakeRestarts) {
    World world;
    AudioSource* ambient = MakeSource("Ambient", "Theme");
    ambient->playOnAwake = true;
    ambient->SetLoop(true);
    // playOnAwake was switched on after the component was added, so the object is turned off and
    // on again to trigger it.
    ambient->gameObject().SetActive(false);
    ambient->gameObject().SetActive(true);
    EXPECT_EQ(recorder->PlayCount("Theme"), 1);
    ambient->gameObject().SetActive(false);
    EXPECT_FALSE(ambient->isPlaying());
    ambient->Play();  // refused while inactive
    EXPECT_EQ(recorder->PlayCount("Theme"), 1);
    // Activating again gives the second play, and destroying the object gives the second stop,
    // which is looked for after a world step.
    ambient->gameObject().SetActive(true);
    Destroy(&ambient->gameObject());
    world.Step(0.02f);
    EXPECT_EQ(recorder->Played().size(), 2u);
    EXPECT_EQ(recorder->Stopped().size(), 2u);
    EXPECT_EQ(recorder->PlayingCount(), 0);
}

TEST_F(AudioFixture, ClipsAreFoundByPathWithoutExtension) {
    EXPECT_EQ(AudioClips::Names(), (std::vector<std::string>{"Theme", "ui/Click"}));
    const AudioClip* theme = AudioClips::Find("Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_NEAR(theme->length, 1.0f, 1e-3f);
    EXPECT_EQ(theme->frequency, 22050);
    // The folder is part of the name, so the bare file name finds nothing.
    EXPECT_EQ(AudioClips::Find("Click"), nullptr);
    EXPECT_EQ(AudioClips::Find("Missing"), nullptr);
}

TEST_F(AudioFixture, BrokenFilesAreReportedAndOggLengthComesFromItsLastPage) {
    std::ofstream(dir / "Broken.wav") << "not a sound";
    std::ofstream(dir / "Short.ogg") << "OggS";
    WriteOggHeaders(dir / "Loop.ogg", 44100, 88200);
    // The root is set again now that the new files are in the folder.
    AudioClips::SetRoot(dir);
    LogCapture log;
    EXPECT_EQ(AudioClips::Find("Broken"), nullptr);
    // The second lookup fails as well but adds no line to the log, as the count of 1 below shows.
    EXPECT_EQ(AudioClips::Find("Broken"), nullptr);
    EXPECT_EQ(log.Count("Broken.wav"), 1);
    EXPECT_EQ(AudioClips::Find("Short"), nullptr);
    const AudioClip* loop = AudioClips::Find("Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_FLOAT_EQ(loop->length, 2.0f);
    EXPECT_EQ(loop->channels, 2);
}

TEST_F(AudioFixture, MixerPlaysThroughTheDummyDevice) {
    // Set before the mixer is requested, so that SDL picks the driver that needs no sound
    // hardware. A machine where even this fails skips the test.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!Audio::UseMixer()) GTEST_SKIP() << "no SDL audio driver";
    World world;
    AudioSource* s = MakeSource("Music", "Theme");
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    s->SetVolume(0.2f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    s->PlayOneShot(AudioClips::Find("ui/Click"));
    EXPECT_TRUE(s->isPlaying());
    for (float pitch : {2.0f, 0.5f, -1.0f, 2.0f}) {  // converted copies, the last one reused
        s->SetPitch(pitch);
        s->PlayOneShot(AudioClips::Find("ui/Click"));
        EXPECT_TRUE(s->isPlaying());
    }
    // Passing null brings the recording backend back, as the last check confirms.
    Audio::SetBackend(nullptr);
    EXPECT_FALSE(s->isPlaying());  // voices of a replaced backend read as ended
    EXPECT_NE(Audio::recorder(), nullptr);
}

TEST_F(AudioFixture, ClipFieldsInDataNameClipsAndAMissingOneIsALoadError) {
    World world;
    LoadError error;
    const Template* ok =
        TemplateLibrary::Add("test/Music", nlohmann::json::parse(R"({"components": [{"type": "AudioSource",
            "fields": {"clip": "Theme", "loop": true, "volume": 0.3, "playOnAwake": true}}]})"),
                             error);
    ASSERT_NE(ok, nullptr) << error.ToString();
    GameObject* go = Instantiate(ok);
    ASSERT_NE(go, nullptr);
    auto* source = go->GetComponent<AudioSource>();
    // Data and code receive the same clip pointer for the same name.
    EXPECT_EQ(source->clip(), AudioClips::Find("Theme"));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(recorder->records().at(0).volume, 0.3f);

    const Template* bad = TemplateLibrary::Add(
        "test/Silence",
        nlohmann::json::parse(R"({"components": [{"type": "AudioSource", "fields": {"clip": "Nope"}}]})"),
        error);
    // The unknown clip is refused when the template is added, before an object is built from it.
    // The message carries the clip's name and the path points to the field.
    EXPECT_EQ(bad, nullptr);
    EXPECT_NE(error.message.find("Nope"), std::string::npos) << error.ToString();
    EXPECT_NE(error.path.find("clip"), std::string::npos) << error.ToString();
}

TEST(PcmResampler, PitchChangesSpeedAndLengthAndCanRunBackwards) {
    // A stereo ramp: left counts up by 100 a frame, right is its negative.
    std::vector<int16_t> ramp;
    // Samples alternate left and right, so 8 frames make 16 values.
    for (int i = 0; i < 8; ++i) {
        ramp.push_back(static_cast<int16_t>(i * 100));
        ramp.push_back(static_cast<int16_t>(-i * 100));
    }
    // Pitch is the step through the source: 2 reads frames 0, 2, 4 and 6. At 0.5 values in between
    // are interpolated, so 50 lies midway between 0 and 100, and position 7.5, with no frame after
    // it, repeats 700. Limited to 4, a pitch of 9 leaves 8 / 4 = 2 frames.
    struct Case {
        float pitch;
        std::vector<int16_t> left;
    } cases[] = {
        {1.0f, {0, 100, 200, 300, 400, 500, 600, 700}},
        {2.0f, {0, 200, 400, 600}},
        {0.5f, {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 700}},
        {-1.0f, {700, 600, 500, 400, 300, 200, 100, 0}},
        {9.0f, {0, 400}},                                         // held to 4
        {std::nanf(""), {0, 100, 200, 300, 400, 500, 600, 700}},  // not a number: as recorded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        const auto out = engine::PcmResampler::Resample(ramp.data(), 8, 2, c.pitch);
        ASSERT_EQ(out.size(), c.left.size() * 2);
        for (size_t i = 0; i < c.left.size(); ++i) {
            EXPECT_EQ(out[i * 2], c.left[i]) << i;
            EXPECT_EQ(out[i * 2 + 1], -c.left[i]) << i;  // channels stay apart
        }
    }
    EXPECT_TRUE(engine::PcmResampler::Resample(ramp.data(), 0, 2, 1.5f).empty());
    EXPECT_EQ(engine::PcmResampler::Quantize(1.234f), 1.23f);
    // Pitches too close to zero are pushed out to a quarter with their sign kept; others are
    // rounded to hundredths, as 1.234 becomes 1.23.
    EXPECT_EQ(engine::PcmResampler::Quantize(-0.1f), -0.25f);
}
