// The learned abilities, the points and the quick bar through a save and a resume, as the save tool
// dumps them; the resumed bar casts without the window ever opened.
#include <filesystem>
#include <string>
#include <unistd.h>

#include "SkillWindowWorld.h"
#include "core/PlayerData.h"
#include "core/RecordJson.h"
#include "core/SaveManager.h"
#include "items/CharacterManager.h"

using namespace abilitytest;

namespace {

// The skill window beside the inventory screen that owns the record.
class RecordWorld : public SkillWindowWorld {
  public:
    // The screen is added under the canvas the base class has built, and two steps run before the
    // manager is fetched. It can still be null, so the tests assert it before use.
    RecordWorld(int points, bool open) : SkillWindowWorld(points, true, open) {
        engine::Instantiate(engine::TemplateLibrary::Get("interface/InventoryScreen"), &canvas->transform());
        Steps(2);
        characters = CharacterManager::Instance.Get();
    }
    CharacterManager* characters = nullptr;
};

// Two records are compared through this text, which covers every field the JSON holds and not just
// those a test lists.
std::string Dump(const PlayerData& record) {
    std::string json, error;
    EXPECT_TRUE(RecordJson::StreamToJson(record.Encode(), json, error)) << error;
    return json;
}

}  // namespace

TEST(AbilityRecord, LearnedNodesPointsAndTheBarSurviveASaveAndAResume) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("eh-abilities-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string firstDump;
    PlayerData saved;
    {
        RecordWorld w(4, true);
        ASSERT_NE(w.characters, nullptr);
        // Two nodes are learned here and Dash after them, which takes 3 of the 4 points and leaves
        // the 1 expected in the record.
        for (const char* n : {"FireBall", "FireTrap"}) {
            w.Click(w.Node(n));
            w.Learn();
        }
        // Dash belongs to another tree, so the window has to show that tree before its node is
        // clicked, and go back to Fire before FireTrap is dragged.
        w.manager->OnTreeChanged(SkillTreeType::Rober);
        w.Steps(1);
        w.Click(w.Node("Dash"));
        w.Learn();
        w.Drag(w.Node("Dash"), w.Quick(0));
        w.manager->OnTreeChanged(SkillTreeType::Fire);
        w.Steps(1);
        w.Drag(w.Node("FireTrap"), w.Quick(2));
        SaveManager::SetDataFolder(folder.string());
        SaveManager::SavePlayer();
        auto loaded = SaveManager::LoadPlayer();
        // The folder is set again before the assertion, so a failed load that ends the test here
        // does not leave later saves going to the temporary folder.
        SaveManager::SetDataFolder("");
        ASSERT_TRUE(loaded.record) << loaded.error;
        saved = *loaded.record;
        EXPECT_EQ(saved.abillities, (std::vector<int32_t>{301, 304, 311}));
        // Slots are saved by position: Dash (311) in the first, 0 for the empty middle one and
        // FireTrap (304) in the third.
        EXPECT_EQ(saved.quickSlotAbilities, (std::vector<int32_t>{311, 0, 304}));
        EXPECT_EQ(saved.abilityPoints, 1);
        firstDump = Dump(saved);
    }
    {
        // A later session: the window stays closed throughout.
        RecordWorld w(0, false);
        ASSERT_NE(w.characters, nullptr);
        // A fresh adventurer has no attributes of its own: the record brings them.
        w.player->stats->Strength.ClearAttribute();
        w.player->stats->Agility.ClearAttribute();
        w.player->stats->Intelligence.ClearAttribute();
        w.player->stats->SetUpPlayerInfo();
        w.characters->LoadPlayerData(saved);
        w.Seconds(0.5f);
        EXPECT_FALSE(w.manager->IsOpen());
        // This session began with 0 points, so the 1 can come only from the record.
        EXPECT_EQ(w.player->stats->SkillPoints(), 1);
        EXPECT_EQ(w.manager->UnlockedAbilities(), (std::vector<int32_t>{301, 304, 311}));
        EXPECT_EQ(w.Bar(), "Dash - Fire Trap");
        for (const char* n : {"FireBall", "FireTrap", "Dash"}) EXPECT_TRUE(w.Node(n)->IsUpgraded()) << n;
        for (const char* n : {"FireShield", "InfernoTrap", "PoisonedStab"}) EXPECT_FALSE(w.Node(n)->IsUpgraded()) << n;
        SaveManager::SetDataFolder(folder.string());
        SaveManager::SavePlayer();
        auto again = SaveManager::LoadPlayer();
        SaveManager::SetDataFolder("");
        ASSERT_TRUE(again.record) << again.error;
        // Saving the resumed session must give the same text as the first save, so nothing is lost
        // or added on the way through a load.
        EXPECT_EQ(Dump(*again.record), firstDump);

        w.Face({1, 0});
        // Ability3 is the third slot, index 2, which holds Fire Trap. One tap must give exactly
        // one cast and start the cooldown on that button.
        engine::InputActions::InjectTap("Ability3");
        w.Steps(2);
        EXPECT_EQ(w.headless.log().Count("Ability cast: Fire Trap"), 1);
        EXPECT_GT(w.Button(2)->CooldownLeft(), 0.0f);
    }
    std::filesystem::remove_all(folder);
}
