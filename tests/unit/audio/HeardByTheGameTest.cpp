// The statistics reach the sounds: a level-up and an enemy hit are heard.
#include <gtest/gtest.h>

#include "AudioWorld.h"
#include "audio/AudioManager.h"
#include "audio/CharacterAudio.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"

TEST(HeardByTheGame, ALevelUpPlaysTheTablesLevelUp) {
    AudioWorld w;
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    engine::GameObject* go = engine::GameObject::Create("Adventurer");
    go->tag = "Player";
    auto* p = go->AddComponent<PlayerStat>();
    p->SetUpPlayerInfo();
    w.world.Step();
    // One point over what the level needs, so the level-up is certain; the count below shows that
    // it is heard once.
    p->GainXP(p->GetXPToNextLevel(p->level) + 1);
    EXPECT_EQ(w.heard.PlayCount("LevelUp"), 1);
}

TEST(HeardByTheGame, AnEnemyHitPlaysItsDamageSound) {
    AudioWorld w;
    engine::GameObject* go = AudioWorld::WithChannels("Rat", 2);
    auto* e = go->AddComponent<EnemyStat>();
    // The test never hands this component to EnemyStat; being on the same object is enough for the
    // hit to be heard. The two channels above are needed because damage plays on channel 1.
    auto* sounds = go->AddComponent<CharacterAudio>();
    sounds->take_damage = AudioWorld::Clip("RatHurt");
    w.world.Step();
    e->TakeDamage(1.0f, 0.0f, false);
    EXPECT_EQ(w.OneShots(), (std::vector<std::string>{"Rat:RatHurt"}));
}
