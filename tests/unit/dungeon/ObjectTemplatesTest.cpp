/*
 * Makes each listed dungeon and pickup template in a headless world and checks that its script,
 * its layer and, for all but two, a sprite arrive with it. ObjectsWorld does the loading: Make
 * looks a name up in the template library and instantiates it, and MakeWith also searches the new
 * object for a component. One table row stands for one template, so a new template is covered by
 * adding a row. The second test goes through IInteractable and compares action names.
 */
#include <gtest/gtest.h>

#include <string>

#include "ObjectsWorld.h"
#include "core/IInteractable.h"
#include "dungeon/BossFightPortal.h"
#include "dungeon/BossFightWin.h"
#include "dungeon/Chest.h"
#include "dungeon/Chill.h"
#include "dungeon/ExplosiveBox.h"
#include "dungeon/FloorTrap.h"
#include "dungeon/Gold.h"
#include "dungeon/HealthBox.h"
#include "dungeon/Jar.h"
#include "dungeon/MagicalCtone.h"
#include "dungeon/XP.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Slider.h"

using objects_test::ObjectsWorld;

namespace {

// The object templates the room maps place, each with the part that makes it what it is.
TEST(ObjectTemplates, EachLoadsWithItsBehaviourAndItsLook) {
    ObjectsWorld w;
    struct Case {
        const char* name;
        bool (*has)(engine::GameObject&);
        const char* layer;
    };
    // Component types are template arguments and can't be picked from a table at run time, so each
    // row carries a lambda that captures nothing and therefore converts to a plain function
    // pointer.
    const Case cases[] = {
        {"dungeon/ExplosiveBox", [](engine::GameObject& g) { return g.GetComponent<ExplosiveBox>() != nullptr; }, "EnvObjects"},
        {"dungeon/Jar", [](engine::GameObject& g) { return g.GetComponent<Jar>() != nullptr; }, "EnvObjects"},
        {"dungeon/FloorTrap", [](engine::GameObject& g) { return g.GetComponent<FloorTrap>() != nullptr; }, "Default"},
        {"dungeon/Chest", [](engine::GameObject& g) { return g.GetComponent<Chest>() != nullptr; }, "Interaction"},
        {"dungeon/HealthBox", [](engine::GameObject& g) { return g.GetComponent<HealthBox>() != nullptr; }, "Interaction"},
        {"dungeon/Chill", [](engine::GameObject& g) { return g.GetComponent<Chill>() != nullptr; }, "Interaction"},
        {"dungeon/MagicalCtone", [](engine::GameObject& g) { return g.GetComponent<MagicalCtone>() != nullptr; }, "Interaction"},
        {"dungeon/BossFightPortal", [](engine::GameObject& g) { return g.GetComponent<BossFightPortal>() != nullptr; }, "Default"},
        {"dungeon/BossFightWin", [](engine::GameObject& g) { return g.GetComponent<BossFightWin>() != nullptr; }, "Interaction"},
        {"dungeon/BossBar", [](engine::GameObject& g) { return g.GetComponentInChildren<engine::ui::Slider>(true) != nullptr; }, "UI"},
        {"pickups/Coin", [](engine::GameObject& g) { return g.GetComponent<Gold>() != nullptr; }, "Interaction"},
        {"pickups/XPOrb", [](engine::GameObject& g) { return g.GetComponent<XP>() != nullptr; }, "Interaction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = w.Make(c.name);
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(c.has(*go));
        EXPECT_EQ(go->layer(), engine::Layers::NameToLayer(c.layer));
        // These two are spared the sprite check; the other ten must hold a SpriteRenderer with a
        // picture set.
        if (std::string(c.name) != "dungeon/BossBar" && std::string(c.name) != "dungeon/BossFightWin") {
            auto* sprite = go->GetComponentInChildren<engine::SpriteRenderer>(true);
            ASSERT_NE(sprite, nullptr);
            EXPECT_NE(sprite->sprite, nullptr);
        }
    }
    // The count takes in the whole loop. The last error is tested before use because there may be
    // none to print.
    EXPECT_EQ(w.headless.loadErrorCount(), 0) << (w.headless.lastError() ? w.headless.lastError()->ToString() : "");
}

TEST(ObjectTemplates, TheInteractionLabelsAreTheTableKeys) {
    ObjectsWorld w;
    struct Case {
        const char* name;
        const char* action;
    };
    for (const Case c : {Case{"dungeon/Chest", "Open"}, Case{"dungeon/HealthBox", "Drink"},
                         Case{"dungeon/Chill", "Rest"}, Case{"dungeon/MagicalCtone", "Use"}}) {
        auto* interactable = w.MakeWith<IInteractable>(c.name);
        // Null means either that the template didn't load, which Make reports itself, or that
        // nothing in it implements IInteractable.
        ASSERT_NE(interactable, nullptr) << c.name;
        EXPECT_EQ(interactable->GetActionName(), c.action);
    }
}

}  // namespace
