// The combat music rises as a fight starts and sinks when it ends, stepped with the physics.
#include <gtest/gtest.h>

#include <algorithm>

#include "AudioWorld.h"
#include "audio/DungeonMusic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicTrack.h"
#include "engine/core/ScriptedRandom.h"

namespace {

// At 0.05 per second a 1/60 s frame changes the volume by about 0.0008, so this allows a fade to
// be some twelve frames early or late.
constexpr float kNear = 0.01f;

// The clips are set before the first Step, after which the ambience is already playing, so each
// test starts with the ambience on and the combat music silent.
struct MusicWorld : AudioWorld {
    DungeonMusic* music = nullptr;
    MusicWorld() {
        music = engine::GameObject::Create("Music")->AddComponent<DungeonMusic>();
        music->BattleClips = {Clip("CombatMusic1"), Clip("CombatMusic2")};
        music->AmbientClip = Clip("AmbienceDungeon");
        world.Step();
    }
    engine::MusicTrack& combat() { return music->Combat(); }
};

}  // namespace

TEST(DungeonMusic, RisesAtOneTwentiethPerSecondAndSinksAtHalfThatOnceItHasRisen) {
    MusicWorld w;
    ASSERT_EQ(DungeonMusic::Instance.Get(), w.music);
    EXPECT_TRUE(w.music->Ambient().isPlaying());
    // The draw chooses the battle clip by index, here the second.
    w.world.random().Push(1);
    w.music->TurnTheCombatMusic();
    ASSERT_TRUE(w.combat().isPlaying());
    EXPECT_EQ(w.combat().clip()->name, "CombatMusic2");
    EXPECT_EQ(w.combat().volume(), 0.0f);

    w.world.StepSeconds(3.0f);
    EXPECT_NEAR(w.combat().volume(), 0.15f, kNear);
    // The fight ends while the music still rises: it finishes rising first.
    w.music->TurnTheCombatMusicOFF();
    w.world.StepSeconds(2.0f);
    EXPECT_NEAR(w.combat().volume(), 0.25f, kNear);
    float peak = 0.0f;
    // The volume reaches 0.3 after 6 s of rising and 5 s have passed, so these frames hold the
    // last second of the rise and about 0.2 s of sinking. Checking each frame catches the peak,
    // which a single reading at the end would miss.
    for (int frame = 0; frame < 72; ++frame) {  // 1.2 s
        w.world.Step();
        peak = std::max(peak, w.combat().volume());
    }
    EXPECT_FLOAT_EQ(peak, 0.3f) << "it rises to the target, no further";
    EXPECT_FALSE(w.music->fadeOUT());
    EXPECT_LT(w.combat().volume(), 0.3f) << "and then starts sinking";
    // With the 0.2 s above this makes 4.2 s of sinking at 0.025 per second: 0.3 - 0.105 = 0.195.
    w.world.StepSeconds(4.0f);
    EXPECT_NEAR(w.combat().volume(), 0.195f, kNear);
    // The remaining 0.195 needs 7.8 s to sink to silence.
    w.world.StepSeconds(8.5f);
    EXPECT_FALSE(w.combat().isPlaying());
    EXPECT_FALSE(w.music->fadeIN());
    EXPECT_EQ(w.heard.Stopped(), (std::vector<std::string>{"CombatMusic2"}));
    EXPECT_TRUE(w.music->Ambient().isPlaying()) << "the ambience is never touched";
}

TEST(DungeonMusic, ANewFightWhileTheMusicSinksRisesAndStays) {
    MusicWorld w;
    // One draw for each fight, both choosing the first clip, which is why its play count reaches
    // 2.
    w.world.random().Push({0, 0});
    w.music->TurnTheCombatMusic();
    // Just over the 6 s that the full rise takes, so the sinking can start at once; 4 s of it then
    // leaves 0.2.
    w.world.StepSeconds(6.2f);
    w.music->TurnTheCombatMusicOFF();
    w.world.StepSeconds(4.0f);
    ASSERT_NEAR(w.combat().volume(), 0.2f, kNear);

    w.music->TurnTheCombatMusic();
    EXPECT_EQ(w.combat().volume(), 0.0f) << "a new clip from silence";
    EXPECT_EQ(w.heard.PlayCount("CombatMusic1"), 2);
    w.world.StepSeconds(6.2f);
    EXPECT_FLOAT_EQ(w.combat().volume(), 0.3f);
    // An ending left over from the first fight would take 0.25 off the volume in this time.
    w.world.StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(w.combat().volume(), 0.3f) << "the last fight's ending must not silence this one";
    EXPECT_TRUE(w.combat().isPlaying());
}

TEST(DungeonMusic, WithoutBattleClipsItWarnsAndStaysSilent) {
    MusicWorld w;
    w.music->BattleClips.clear();
    w.music->TurnTheCombatMusic();
    EXPECT_TRUE(w.world.log().Contains("You are missing Battle Clips in Music!"));
    EXPECT_FALSE(w.combat().isPlaying());
    EXPECT_FALSE(w.music->fadeOUT());
    // Ending a fight whose music never started must not start anything either.
    w.music->TurnTheCombatMusicOFF();
    w.world.StepSeconds(1.0f);
    EXPECT_FALSE(w.combat().isPlaying());
}

TEST(DungeonMusic, ASecondOneDestroysItself) {
    MusicWorld w;
    engine::GameObject::Create("Music again")->AddComponent<DungeonMusic>();
    w.world.Step();
    EXPECT_EQ(DungeonMusic::Instance.Get(), w.music);
    EXPECT_EQ(engine::GameObject::Find("Music again"), nullptr);
}
