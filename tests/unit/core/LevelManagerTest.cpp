#include "FakeFlowLinks.h"
#include "FlowWorld.h"
#include <nlohmann/json.hpp>

#include "core/NextLevelTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "core/PortalBack.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Layers.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using Scenes = LevelManager::Scenes;

class SceneFlow : public FlowWorld {
  protected:
    FakeFlowLinks links;
};

}  // namespace

// Which loads save and which count towards the advert, by name and by value.
TEST_F(SceneFlow, OnlyDungeonLevelsSaveAndOnlyTavernsCount) {
    struct Case {
        const char* scene;
        bool saves;
        int counted;
    };
    const Case cases[] = {{"DB1", true, 0},        {"DB2", true, 0},         {"Tavern", false, 1},
                          {"StartTavern", false, 1}, {"TutorialTavern", false, 0}, {"Hub", true, 0}};
    for (const Case& c : cases) {
        for (bool byValue : {false, true}) {
            SCOPED_TRACE(std::string(c.scene) + (byValue ? " by value" : " by name"));
            std::filesystem::remove(hw.dataFolder() / "account.dat");
            std::filesystem::remove(hw.dataFolder() / "player.dat");
            engine::GameObject* hero = MakeAdventurer();
            const int before = levels().levelLoaded();
            const bool started = byValue ? levels().LoadScene(*LevelManager::SceneValue(c.scene), {})
                                         : levels().LoadScene(std::string(c.scene), {});
            ASSERT_TRUE(started);
            // The save comes before anything is loaded.
            EXPECT_EQ(Exists("account.dat"), c.saves);
            EXPECT_EQ(Exists("player.dat"), c.saves);
            EXPECT_EQ(levels().levelLoaded() - before, c.counted);
            EXPECT_TRUE(levels().LoadScreen->activeSelf());
            FinishLoad();
            EXPECT_EQ(Active(), c.scene);
            EXPECT_FALSE(levels().LoadScreen->activeSelf());
            engine::DestroyImmediate(hero);
        }
    }
}

TEST_F(SceneFlow, TheFourthCountedLoadByNameAsksForOneAdvert) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(levels().LoadScene(std::string(i % 2 ? "Tavern" : "StartTavern"), {}));
        FinishLoad();
    }
    EXPECT_EQ(links.adverts, 0);
    ASSERT_TRUE(levels().LoadScene(std::string("Tavern"), {}));
    EXPECT_EQ(links.adverts, 0) << "asked at the end of the load";
    FinishLoad();
    EXPECT_EQ(links.adverts, 1);
    EXPECT_EQ(levels().levelLoaded(), 0);

    // Loads by value count but never ask; the next load by name that finds the count reached does.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(levels().LoadScene(Scenes::Tavern, {}));
        FinishLoad();
    }
    EXPECT_EQ(links.adverts, 1);
    EXPECT_EQ(levels().levelLoaded(), 4);
    ASSERT_TRUE(levels().LoadScene(std::string("TutorialTavern"), {}));
    FinishLoad();
    EXPECT_EQ(links.adverts, 2);
    EXPECT_EQ(levels().levelLoaded(), 0);
}

TEST_F(SceneFlow, ArrivalPlacesThePlayerOnlyForLoadsByNameAndSwitchesTheTavernInterface) {
    engine::GameObject* hero = MakeAdventurer({3, 3});
    ASSERT_TRUE(levels().LoadScene(std::string("Tavern"), {1.5f, -2.0f, 0.0f}));
    FinishLoad();
    EXPECT_FLOAT_EQ(hero->transform().position().x, 1.5f);
    EXPECT_FLOAT_EQ(hero->transform().position().y, -2.0f);
    EXPECT_EQ(links.tavernShown, 1);
    EXPECT_EQ(links.shown, 1) << "the player and the face elements show as the load starts";
    EXPECT_EQ(links.faceShown, 1);

    ASSERT_TRUE(levels().LoadScene(Scenes::DB2, {9, 9, 0}));
    FinishLoad();
    EXPECT_EQ(Active(), "DB2");
    // The level's start point (in its start room, placed at the origin) placed the survivor; the load by
    // value left it there.
    EXPECT_FLOAT_EQ(hero->transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(hero->transform().position().y, -1.0f);
    EXPECT_EQ(links.tavernHidden, 1);
    EXPECT_EQ(hero->scene(), &hw.world().PersistentScene()) << "survivors stay";
}

TEST_F(SceneFlow, UnknownScenesAndLoadsDuringALoadAreRefusedBeforeAnythingHappens) {
    MakeAdventurer();
    EXPECT_FALSE(levels().LoadScene(std::string("Cellar"), {}));
    EXPECT_TRUE(hw.log().Contains("no scene named 'Cellar'"));
    EXPECT_FALSE(levels().LoadScreen->activeSelf());
    EXPECT_FALSE(levels().IsLoading());

    ASSERT_TRUE(levels().LoadScene(std::string("Tavern"), {}));
    const int counted = levels().levelLoaded();
    EXPECT_FALSE(levels().LoadScene(Scenes::DB1, {}));
    EXPECT_FALSE(levels().LoadScene(std::string("StartTavern"), {}));
    EXPECT_TRUE(hw.log().Contains("still loading"));
    EXPECT_FALSE(Exists("account.dat")) << "the refused DB1 load saved nothing";
    EXPECT_EQ(levels().levelLoaded(), counted);
    FinishLoad();
    EXPECT_EQ(Active(), "Tavern");
    hw.Step(5);
    EXPECT_EQ(Active(), "Tavern") << "no refused load comes later";
}

TEST_F(SceneFlow, ASecondManagerFromTheMenuDoesNothing) {
    LevelManager* first = LevelManager::Instance.Get();
    ASSERT_TRUE(hw.LoadScene("Menu"));
    EXPECT_EQ(LevelManager::Instance.Get(), first);
    LevelManager* copy = nullptr;
    for (LevelManager* m : hw.world().FindObjectsOfType<LevelManager>()) {
        if (m != first) copy = m;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->LoadScene(std::string("Tavern"), {}));
    EXPECT_FALSE(copy->LoadScreen->activeSelf());
}

// The adventurer walks into the second level's portal (the first level's rooms are placed at start):
// the trigger hides player and interface once,
// fades for a second and loads the next level through the level manager.
TEST_F(SceneFlow, ALevelTriggerFiresOnceAndLoadsItsLevelAfterTheFade) {
    ASSERT_TRUE(hw.LoadScene("DB2"));
    // The level's onward portal stands in its boss room; this one is set in the start room.
    engine::GameObject* onward = engine::Instantiate(engine::TemplateLibrary::Get("dungeon/LevelPortal"),
                                                     {7.5f, -1.0f, 0.0f}, {});
    ASSERT_NE(onward, nullptr);
    onward->GetComponent<NextLevelTrigger>()->SetNextLevel(LevelManager::Scenes::DB3);
    engine::GameObject* hero = MakeAdventurer({0, -1});
    hero->AddComponent<engine::Rigidbody2D>();
    hero->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    hw.Step(3);
    auto* portal = onward->GetComponent<NextLevelTrigger>();
    ASSERT_NE(portal, nullptr);
    EXPECT_TRUE(portal->transition) << "takes the level loader's cross-fade";

    // Its sensing area (a trigger on a child) reaching into the portal does not take it through.
    engine::GameObject* area = engine::GameObject::Create("InteractionArea", &hero->transform());
    auto* sensing = area->AddComponent<engine::CircleCollider2D>();
    sensing->SetRadius(0.8f);
    sensing->SetIsTrigger(true);
    hero->transform().SetPosition({6.3f, -1.0f, 0.0f});
    hw.Step(3);
    EXPECT_FALSE(portal->isLoaded()) << "only the area touches the portal";

    hero->transform().SetPosition({7.5f, -1.0f, 0.0f});
    hw.Step(3);
    EXPECT_TRUE(portal->isLoaded());
    hero->transform().SetPosition({0, -1, 0});
    hw.Step(3);
    hero->transform().SetPosition({7.5f, -1.0f, 0.0f});
    hw.Step(3);
    EXPECT_EQ(links.hidden, 1);
    EXPECT_EQ(links.interactionCleared, 1);
    EXPECT_EQ(links.joystickReset, 1);
    EXPECT_EQ(links.allHidden, 1);
    // The managers' own AudioManager fills the sound link.
    ASSERT_NE(engine::Audio::recorder(), nullptr);
    EXPECT_EQ(engine::Audio::recorder()->PlayCount("Teleport"), 1);
    EXPECT_FALSE(levels().IsLoading()) << "the fade takes a second first";
    hw.StepSeconds(1.0f);
    FinishLoad();
    EXPECT_EQ(Active(), "DB3");
    EXPECT_TRUE(Exists("account.dat")) << "saved before the level";
}

// An adventurer's trigger areas (the interaction area) overlapping a level trigger take it nowhere; its
// body does.
TEST_F(SceneFlow, OnlyTheAdventurersBodyGoesThroughALevelTrigger) {
    ASSERT_TRUE(hw.LoadScene("DB2"));
    engine::GameObject* door = engine::GameObject::Create("Portal");
    door->SetLayer(engine::Layers::NameToLayer("Interaction"));
    door->transform().SetPosition({7.5f, -1.0f, 0.0f});
    auto* box = door->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.2f, 1.6f});
    box->SetIsTrigger(true);
    door->AddComponent<NextLevelTrigger>()->SetNextLevel(LevelManager::Scenes::DB3);
    engine::GameObject* hero = MakeAdventurer({7.5f, -1.0f});
    hero->AddComponent<engine::Rigidbody2D>();
    auto* area = hero->AddComponent<engine::CircleCollider2D>();
    area->SetRadius(0.8f);
    area->SetIsTrigger(true);
    hw.Step(3);
    auto* portal = engine::GameObject::Find("Portal")->GetComponent<NextLevelTrigger>();
    ASSERT_NE(portal, nullptr);
    EXPECT_FALSE(portal->isLoaded());
    hero->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    hw.Step(3);
    EXPECT_TRUE(portal->isLoaded());
}

// How a run ends from inside a dungeon: the portal back opens the victory panel once; the teleport
// stone asks whether it is in a tavern first.
TEST_F(SceneFlow, ThePortalBackOpensTheVictoryPanelOnceAndTavernsAreNoPlaceToEndARun) {
    nlohmann::json panel = {{"name", "VictoryPanel"}};
    engine::LoadError error;
    const engine::Template* victory = engine::TemplateLibrary::Add("test/VictoryPanel", panel, error);
    ASSERT_NE(victory, nullptr) << error.message;

    ASSERT_TRUE(hw.LoadScene("DB3"));
    EXPECT_FALSE(LevelManager::InTavern());
    // The way home stands in one of the level's event rooms; this one is set at hand.
    engine::GameObject* home = engine::Instantiate(engine::TemplateLibrary::Get("dungeon/PortalBack"), {2, 0, 0}, {});
    ASSERT_NE(home, nullptr);
    home->name = "PortalBack";
    auto* portal = home->GetComponent<PortalBack>();
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->GetActionName(), "to tavern");
    portal->VictoryPanel = victory;
    portal->Interact();
    portal->Interact();  // the same frame: already used
    hw.Step();
    EXPECT_EQ(links.allHidden, 1);
    EXPECT_NE(engine::GameObject::Find("VictoryPanel(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("PortalBack")->GetComponent<PortalBack>(), nullptr) << "removed";

    for (const char* tavern : {"Tavern", "StartTavern"}) {
        ASSERT_TRUE(hw.LoadScene(tavern));
        EXPECT_TRUE(LevelManager::InTavern()) << tavern;
    }
    ASSERT_TRUE(hw.LoadScene("TutorialTavern"));
    EXPECT_FALSE(LevelManager::InTavern());
    EXPECT_EQ(LevelManager::OpenVictoryPanel(nullptr), nullptr);
}
