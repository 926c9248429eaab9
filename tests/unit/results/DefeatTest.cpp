/*
 * Plays out an adventurer's death from the last blow to the tavern and checks what the run leaves
 * behind. Each test kills through the fixture or directly on the statistics, waits for the defeat
 * panel, then closes it and lets the scene load finish. The outcome is read from the save files,
 * the persistent scene and the run history. Files outlive a restart within one test, while the
 * world, the managers and the adventurer are built anew.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ResultsWorld.h"
#include "core/PauseMenu.h"
#include "stats/Effect.h"
#include "engine/core/Scene.h"

namespace resultstest {
namespace {

class Defeat : public ResultsWorld {};

// Looks only at root objects of the persistent scene. One already marked for destruction counts as
// gone, even if it is still in the list.
bool InPersistentScene(const char* name) {
    for (const auto& root : engine::World::Current()->PersistentScene().roots())
        if (root->name == name && !root->IsDestroying()) return true;
    return false;
}

// The statistics' death opens the death screen, whose end makes the defeat panel: 7 kills show 7 and 70.
TEST_F(Defeat, TheDeathScreenLeadsToTheDefeatPanelWithTheKills) {
    ASSERT_NE(deathScreen, nullptr);
    LosePanel* panel = Die(7);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(deathScreen->IsStarted());
    EXPECT_TRUE(deathScreen->background->activeSelf());
    EXPECT_FALSE(deathScreen->image->activeSelf()) << "the image goes when the results come";
    EXPECT_EQ(panel->KillAmmount->text, "7");
    EXPECT_EQ(panel->KillValue->text, "70");
    EXPECT_TRUE(panel->button->interactable());
    EXPECT_EQ(account().Renown(), 70.0f) << "paid at the death, once";
    EXPECT_EQ(Sounds({"Lose", "Renown"}), (std::vector<std::string>{"Lose", "Renown"}));
}

TEST_F(Defeat, WhileTheTavernHasNoUpgradeClosingShowsTheHintWhoseButtonEndsTheRun) {
    // Writes a player record first, so that its absence after the defeat proves a deletion.
    SaveManager::SavePlayer();
    ASSERT_TRUE(SaveManager::PlayerFileExists());
    LosePanel* panel = Die(3);
    ASSERT_NE(panel, nullptr);
    panel->ClosePanel();
    EXPECT_TRUE(panel->Hint->activeSelf());
    EXPECT_FALSE(panel->IsClosed()) << "levels 1, 1, 1: the hint, and the run stays";
    EXPECT_EQ(Active(), "DB3");

    // The hint's button is submitted directly, as a press would do, because closing the panel has
    // only brought up the hint.
    auto* recruit = panel->hintButton->GetComponent<engine::ui::Button>();
    ASSERT_NE(recruit, nullptr);
    recruit->OnSubmit();
    recruit->OnSubmit();  // a second press before the load
    EXPECT_TRUE(panel->IsClosed());
    UntilLoaded();
    EXPECT_EQ(Active(), "StartTavern");
    EXPECT_FALSE(SaveManager::PlayerFileExists()) << "the adventurer is gone";
    EXPECT_TRUE(SaveManager::AccountFileExists()) << "the account stays";
    EXPECT_FALSE(InPersistentScene("Adventurer(Clone)"));
    EXPECT_FALSE(InPersistentScene("PlayerInterface(Clone)"));
    const auto runs = RunRecorder::Instance->History().Entries();
    // One entry despite two presses: the second must neither record the run again nor start
    // another ending. Three kills give a renown of 30, at 10 each.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].outcome, "defeat");
    EXPECT_EQ(runs[0].renown, 30);
}

TEST_F(Defeat, WithAnUpgradedTavernTheButtonEndsTheRunAndResumeHasNothingLeft) {
    // One tavern level above 1 is enough to pass over the hint, so the panel's own button ends the
    // run at once.
    account().SetKeeperLevel(2);
    contracts.Add(1, 150, 2, 5);
    SaveManager::SavePlayer();
    LosePanel* panel = Die(1);
    ASSERT_NE(panel, nullptr);
    panel->button->OnSubmit();
    EXPECT_FALSE(panel->Hint->activeSelf());
    UntilLoaded();
    EXPECT_EQ(Active(), "StartTavern");
    EXPECT_FALSE(SaveManager::PlayerFileExists());
    EXPECT_EQ(contracts.Held(), std::vector<int>{}) << "the next recruit carries none of the dead one's contracts";
    Restart();  // the next launch: no player record, so the menu's Resume is unusable
    EXPECT_FALSE(SaveManager::PlayerFileExists());
    ASSERT_TRUE(hw->LoadScene("Menu"));
    Step(2);
    engine::GameObject* resume = engine::GameObject::Find("Continue");
    ASSERT_NE(resume, nullptr);
    EXPECT_FALSE(resume->GetComponent<engine::ui::Button>()->interactable());
    // The account record must survive both the defeat and the restart, with the keeper level set
    // at the start still in it.
    auto account = SaveManager::LoadAccount();
    ASSERT_TRUE(account.record);
    EXPECT_EQ(account.record->keeper_lvl, 2);
}

// Once the end of the run shows there is no pause, so no exit can keep a dead adventurer to resume.
TEST_F(Defeat, NoPauseWhileTheRunEnds) {
    auto* menu = engine::GameObject::Create("Pause")->AddComponent<PauseMenu>();
    // Only the death is started here, without opening the death screen by hand, so the pause must
    // already be refused from this moment.
    stats->Die();
    menu->PauseButton();
    EXPECT_FALSE(menu->paused());
    Seconds(0.5f);
    // A pause that got through would show as a time scale of 0 even if the menu's flag said
    // otherwise.
    EXPECT_NE(engine::Time::timeScale, 0.0f);
}

// The last thing that hurt names the death: an enemy's blow, then a poison tick.
TEST_F(Defeat, TheHistoryNamesTheLastThingThatHurt) {
    struct Case {
        const char* name;
        std::function<void(PlayerStat&)> kill;
        const char* kind;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"an enemy blow",
         [](PlayerStat& p) {
             // The weaker burning damage comes first, so a history that kept the first source
             // instead of the last would fail.
             p.TakeDamage(2.0f, 0.0f, false, DamageSource{"effect", "effect_burning"});
             p.TakeDamage(500.0f, 0.0f, false, DamageSource{"enemy", "enemy_orc"});
         },
         "enemy", "enemy_orc"},
        {"a poison",
         [this](PlayerStat& p) {
             // A named enemy hit precedes the poison, which must then replace it as the cause.
             p.TakeDamage(3.0f, 0.0f, false, DamageSource{"enemy", "enemy_goblin"});
             // Effect damage kills only by landing on 0: the shipped poison's 3 on 3 left.
             p.CurrentHealth(3.0f);
             auto* poison = engine::AssetDatabase::Get<Effect>("effects/poison");
             ASSERT_NE(poison, nullptr);
             p.EffectController.AddEffect(poison->Clone(), &p);
             // Steps frames until the effect's ticks kill, at most 400, so a poison that never
             // kills ends in a failed check and not a hang.
             for (int i = 0; i < 400 && !p.IsDeathStarted(); ++i) Step();
         },
         "effect", "effect_poison"},
        {"an unnamed hit after a named one", [](PlayerStat& p) {
             // The second hit carries no source. It must clear the goblin's name, giving an empty
             // kind and "unknown", not leave the old one standing.
             p.TakeDamage(3.0f, 0.0f, false, DamageSource{"enemy", "enemy_goblin"});
             p.TakeDamage(500.0f, 0.0f);
         },
         "", "unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a living adventurer, and the restart replaces the statistics object, so
        // the pointer is passed to the kill only afterwards. The history file stays in the data
        // folder, which is why the newest entry is read below.
        Restart();
        // With this level at 2 closing the panel skips the hint and ends the run, which is what
        // writes the history entry.
        account().SetSwithLevel(2);
        // A dodged blow would leave the adventurer alive or the wrong source as the last one, so
        // chance is taken out.
        stats->Agility.dodgeChance.baseValue = 0.0f;
        c.kill(*stats);
        ASSERT_TRUE(stats->IsDeathStarted());
        stats->OpenDiePanel();
        // Waits for two things in turn, at most 600 frames: the panel being made, then its button
        // becoming usable. The panel is looked up afresh each frame because it does not exist at
        // first.
        for (int i = 0; i < 600 && !(DefeatPanel() && DefeatPanel()->button->interactable()); ++i) Step();
        ASSERT_NE(DefeatPanel(), nullptr);
        DefeatPanel()->ClosePanel();
        UntilLoaded();
        const auto runs = RunRecorder::Instance->History().Entries();
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back().outcome, "defeat");
        EXPECT_EQ(runs.back().causeKind, c.kind);
        EXPECT_EQ(runs.back().cause, c.cause);
    }
}

}  // namespace
}  // namespace resultstest
