// The low-health warning: the glow pulses while health is at or under the threshold, not before, not
// after death, not with the setting off, and a pause stops the pulse.
#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "player/LowHealthWarning.h"

namespace {

struct Warned {
    PlayerWorld world;
    PlayerStat* stats = nullptr;
    LowHealthWarning* warning = nullptr;
    Warned() {
        PlayerOnScene* player = world.Adventurer();
        stats = player->gameObject().GetComponent<PlayerStat>();
        engine::GameObject* go = world.Spawn("player/LowHealthWarning", {});
        warning = go->GetComponent<LowHealthWarning>();
        world.Steps(2);
    }
    float Glow() const { return warning->glow->gameObject().activeSelf() ? warning->glow->color.a : 0.0f; }
};

}  // namespace

TEST(LowHealthWarning, PulsesOnlyWhileHealthIsLow) {
    Warned w;
    ASSERT_NE(w.stats, nullptr);
    ASSERT_NE(w.warning, nullptr);
    const float max = w.stats->MaxHealth();
    struct Case {
        const char* what;
        float health;
        bool warns;
    };
    const Case cases[] = {
        {"full", max, false},
        {"just above the threshold", max * 0.31f, false},
        {"at the threshold", max * 0.3f, true},
        {"nearly dead", 1.0f, true},
        {"dead", 0.0f, false},
        {"healed", max * 0.8f, false},
    };
    for (const Case& c : cases) {
        w.stats->CurrentHealth(c.health);
        w.world.Steps(2);
        EXPECT_EQ(w.warning->warning(), c.warns) << c.what;
        EXPECT_EQ(w.Glow() > 0.0f, c.warns) << c.what;
    }

    // The pulse: bright at the beat, fading, bright again a period later.
    w.stats->CurrentHealth(1.0f);
    w.world.Steps(1);
    const float beat = w.Glow();
    w.world.Seconds(w.warning->period * 0.5f);
    EXPECT_LT(w.Glow(), beat - 0.2f);
    w.world.Seconds(w.warning->period * 0.5f);
    EXPECT_GT(w.Glow(), beat - 0.15f);

    // Paused: the glow holds still.
    engine::Time::timeScale = 0.0f;
    const float held = w.Glow();
    w.world.Steps(20);
    EXPECT_FLOAT_EQ(w.Glow(), held);
    engine::Time::timeScale = 1.0f;

    engine::SettingsTable::Main().Set("LowHealthWarning", false);
    w.world.Steps(2);
    EXPECT_FALSE(w.warning->warning());
    EXPECT_EQ(w.Glow(), 0.0f) << "the setting turns it off";
    engine::SettingsTable::Main().Set("LowHealthWarning", true);
}
