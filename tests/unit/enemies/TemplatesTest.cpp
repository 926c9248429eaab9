// The shipped enemy templates and what a bad one reports; the bar, the numbers and the feeds on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "EnemiesWorld.h"
#include "enemies/EnemyHealthBar.h"
#include "enemies/EnemyLayers.h"
#include "enemies/EnemyTemplateCheck.h"
#include "enemies/FloatingNumber.h"
#include "engine/platform/SettingsTable.h"
#include "enemies/Goblin.h"
#include "enemies/GolemBoss.h"
#include "enemies/NPCAnimationHandler.h"
#include "enemies/Warrior.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/WorldText.h"
#include "engine/testing/TestPaths.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace enemies_test;

namespace {

// Runs the shipped enemy templates in a headless world and also reads their JSON straight from the
// source tree. The helpers serve two kinds of test: some make real enemies, step the world and
// look at the result, while others edit a parsed document, add it to the library under a new name
// and examine the error that comes back. Enemies made in a loop are destroyed before the next one
// is made, because they share the same spot near the origin.
class Templates : public EnemiesWorld {
  protected:
    /// Every enemy template shipped: those with a behaviour.
    static std::vector<std::string> Enemies() {
        // A template counts as an enemy when one of its components has a type in the list below,
        // so files for rocks or numbers are passed over. A new behaviour class has to be added to
        // that list, or its templates are not covered by the tests that use these names.
        std::vector<std::string> out;
        const auto dir = engine::TestPaths::SourceRoot() / "data/templates/enemies";
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            std::ifstream in(e.path());
            const auto doc = nlohmann::json::parse(in);
            bool behaviour = false;
            // A document without "components" yields an empty array here, so it is skipped instead
            // of throwing.
            for (const auto& c : doc.value("components", nlohmann::json::array()))
                for (const char* kind : {"Warrior", "Orc", "Goblin", "Archer", "Kaban", "GolemBoss"})
                    behaviour = behaviour || c.value("type", "") == kind;
            // The file stem with the folder in front is the form the template library is asked
            // for, so Warrior.json becomes "enemies/Warrior".
            if (behaviour) out.push_back("enemies/" + e.path().stem().string());
        }
        // Directory iteration has no specified order; sorting keeps the order of the runs, and so
        // of any failures, the same on all machines.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Parses the file anew on each call, so a test may spoil the result without touching the
    // loaded template or another case's document. A missing or malformed file ends in a parse
    // exception.
    static nlohmann::json Doc(const std::string& name) {
        std::ifstream in(engine::TestPaths::SourceRoot() / "data/templates" / (name + ".json"));
        return nlohmann::json::parse(in);
    }
    // Returns a reference into `doc`, so writing through it edits the document itself; it stays
    // valid as long as the components array is not resized. If the type is absent the test is
    // marked failed and the whole document is returned, just to have something to refer to.
    static nlohmann::json& Component(nlohmann::json& doc, const std::string& type) {
        for (auto& c : doc["components"])
            if (c["type"] == type) return c;
        ADD_FAILURE() << "no " << type;
        return doc;
    }
};

}  // namespace

// Each loads, passes the parts check, and once dead leaves no enabled collider in "Enemy".
TEST_F(Templates, EveryEnemyLoadsAndItsCorpseLeavesTheEnemyLayer) {
    const auto names = Enemies();
    // Without a lower bound, an empty or misread folder would let the loop below pass having
    // checked nothing.
    ASSERT_GE(names.size(), 10u);
    Player({30, 30});
    for (const std::string& name : names) {
        const engine::Template* t = engine::TemplateLibrary::Get(name);
        ASSERT_NE(t, nullptr) << name << ": " << (hw.lastError() ? hw.lastError()->ToString() : "");
        engine::LoadError error;
        EXPECT_TRUE(EnemyTemplateCheck::Check(*t, error)) << error.ToString();
        engine::GameObject* go = FromTemplate(name, {0, 0});
        hw.Step(2);
        auto* stats = go->GetComponent<EnemyStat>();
        ASSERT_NE(stats, nullptr) << name;
        // Far more damage than the health of an enemy, so one call kills it; the two steps after
        // it let the death handling and the end-of-frame removal take place before the colliders
        // are examined.
        stats->TakeDamage(100000.0f);
        hw.Step(2);
        // The search includes inactive children, so whether a collider still counts has to be
        // worked out by hand: it must be enabled, on an active object and not already being
        // destroyed.
        for (auto* c : go->GetComponentsInChildren<engine::Collider2D>(true)) {
            const bool live = c->enabled() && c->gameObject().activeInHierarchy() && !c->IsDestroying();
            EXPECT_FALSE(live && c->gameObject().layer() == EnemyLayers::Enemy())
                << name << ": " << c->gameObject().name << " keeps a collider in the enemy layer";
        }
        // The behaviour goes but the object stays as a corpse, which is why the test can still
        // query it and must destroy it itself.
        EXPECT_EQ(go->GetComponent<EnemyAI>(), nullptr) << name;
        engine::DestroyImmediate(go);
    }
    EXPECT_EQ(hw.loadErrorCount(), 0);
}

// Melee templates are tuned so the circle reaches a player anywhere up to attackRange.
TEST_F(Templates, AMeleeBlowReachesAPlayerAnywhereWithinRange) {
    for (const std::string name : {"enemies/Warrior", "enemies/WarriorVeteran", "enemies/Rat", "enemies/Ogre",
                                   "enemies/Orc", "enemies/Goblin"}) {
        // A throwaway copy, made just to read the tuned range and removed before any player
        // exists.
        engine::GameObject* probe = FromTemplate(name, {0, 20});
        const float range = probe->GetComponent<EnemyAI>()->attackRange;
        engine::DestroyImmediate(probe);
        // With a range of 2, for example, the player would stand at 1.1, 1.6 and 2 units. The last
        // case is the exact edge, where a blow circle that is too small or too close would miss.
        for (float share : {0.55f, 0.8f, 1.0f}) {
            Probe* player = Player({range * share, 0});
            engine::GameObject* go = FromTemplate(name, {0, 0});
            // Leaves time to notice the player, wind up and strike; one hit or more is enough, as
            // the number of blows depends on the kind.
            Seconds(3.0f);
            EXPECT_FALSE(player->hits.empty()) << name << " at " << range * share;
            engine::DestroyImmediate(go);
            engine::DestroyImmediate(&player->gameObject());
            hw.Step();
        }
    }
}

// The goblin's roll carries it two to four units; the golem reaches rockRange and throws clear of itself.
TEST_F(Templates, TheGoblinsRollAndTheGolemsReachAreTuned) {
    Player({30, 0});
    for (const std::string name : {"enemies/Goblin", "enemies/GoblinShaman"}) {
        engine::GameObject* go = FromTemplate(name, {0, 0});
        hw.Step(2);
        // The roll is called directly and points along negative x, so the distance covered is the
        // negated x position: ending at x = -3 gives 3, inside the allowed two to four.
        go->GetComponent<Goblin>()->Roll({-1, 0});
        Seconds(2.0f);
        EXPECT_GE(-At(go).x, 2.0f) << name;
        EXPECT_LE(-At(go).x, 4.0f) << name;
        engine::DestroyImmediate(go);
    }
    engine::GameObject* golem = FromTemplate("enemies/Golem", {0, 10});
    hw.Step();
    auto* g = golem->GetComponent<GolemBoss>();
    EXPECT_GE(g->attackRange, g->rockRange);
    const auto b = golem->GetComponent<engine::CapsuleCollider2D>()->bounds();
    // Extents are half sizes, so this takes the larger half size plus a margin of 0.4: a half size
    // of 1.5 gives 1.9 and passes, while 1.7 gives 2.1 and fails.
    EXPECT_LT(std::max(b.extents().x, b.extents().y) + 0.4f, 2.0f)
        << "the rock starts 2 units from the centre";
}

// A template missing what its behaviour uses, or with a bad number, does not load or does not pass.
TEST_F(Templates, ABadEnemyTemplateNamesTheFileAndThePath) {
    struct Case {
        const char* base;
        // Edits a fresh copy of the base document in place.
        std::function<void(nlohmann::json&)> spoil;
        std::string path;  // expected in the JSON path
        std::string message;
    };
    // Builds an edit that removes all components of one type. The name is kept as a pointer, which
    // is fine for the string literals passed here.
    auto drop = [](const char* type) {
        return [type](nlohmann::json& d) {
            auto& list = d["components"];
            // After an erase the next element slides into the freed slot, so the index steps back
            // to look at it too. At index 0 the unsigned value wraps round and the loop's
            // increment brings it back to 0.
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i]["type"] == type) list.erase(i--);
        };
    };
    // Paths and messages are matched as substrings, so "components" also accepts a longer path
    // such as "components[3]". Several rows depend on positions in the shipped files: the Seeker
    // and GoblinStat rows expect index 3, and the erased parameter 6 and event 3 must be 'Roll'
    // and 'Jump'. Reordering those lists means updating these rows.
    const Case cases[] = {
        {"enemies/Warrior", drop("Seeker"), "components[3]", "needs a Seeker"},
        {"enemies/Warrior", drop("EnemyStat"), "components", "needs enemy statistics"},
        {"enemies/Warrior", drop("Rigidbody2D"), "components", "needs a Rigidbody2D"},
        {"enemies/Warrior", drop("CapsuleCollider2D"), "components", "needs a collider"},
        {"enemies/Warrior", drop("Animator"), "components", "needs an Animator"},
        {"enemies/Goblin",
         [](nlohmann::json& d) {
             // The component keeps its place and its other fields and changes just its type. The
             // two poison fields go with it, so that the wrong kind of statistics is the one fault
             // left to report.
             auto& s = Component(d, "GoblinStat");
             s["type"] = "EnemyStat";
             s["fields"].erase("PoisonChance");
             s["fields"].erase("PoisonEffect");
         },
         "components[3]", "needs GoblinStat"},
        {"enemies/Goblin",
         [](nlohmann::json& d) { Component(d, "Animator")["fields"]["parameters"].erase(6); },
         "fields.parameters", "lacks 'Roll'"},
        {"enemies/Golem", [](nlohmann::json& d) { Component(d, "Animator")["fields"]["events"].erase(3); },
         "fields.events", "lacks 'Jump'"},
        {"enemies/Archer", [](nlohmann::json& d) { Component(d, "Archer")["fields"].erase("arrow"); },
         "fields.arrow", "needs a template"},
        {"enemies/Golem",
         [](nlohmann::json& d) { Component(d, "GolemBoss")["fields"]["rock"] = "enemies/DamageNumber"; },
         "fields.rock", "no projectile component"},
        {"enemies/Boar", [](nlohmann::json& d) { Component(d, "Kaban")["fields"].erase("kabanArea1"); },
         "fields.kabanArea1", "hit area"},
        {"enemies/Warrior", [](nlohmann::json& d) { Component(d, "Warrior")["fields"]["attackRange"] = 0; },
         "fields.attackRange", "must be positive"},
        {"enemies/Warrior",
         [](nlohmann::json& d) { Component(d, "Warrior")["fields"]["movementSpeed"] = -1; },
         "fields.movementSpeed", "must not be negative"},
        {"enemies/Orc", [](nlohmann::json& d) { Component(d, "Orc")["fields"]["attackCoolDown"] = 0; },
         "fields.attackCoolDown", "must be positive"},
        {"enemies/Golem",
         [](nlohmann::json& d) { Component(d, "GolemBoss")["fields"]["stageTwoHealth"] = 1.5; },
         "fields.stageTwoHealth", "at most 1"},
        {"enemies/Golem",
         [](nlohmann::json& d) { Component(d, "GolemBoss")["fields"]["stageTwoHealth"] = 0; },
         "fields.stageTwoHealth", "above 0"},
        {"enemies/Boar", [](nlohmann::json& d) { Component(d, "Kaban")["fields"]["RageLength"] = -2; },
         "fields.RageLength", "must be positive"},
    };
    int n = 0;
    for (const Case& c : cases) {
        nlohmann::json doc = Doc(c.base);
        c.spoil(doc);
        // A new name for each case keeps it apart from the shipped template and from earlier
        // cases, and lets the check on `error.file` prove that the right document is blamed.
        const std::string name = "enemies/Spoilt" + std::to_string(n++);
        engine::LoadError error;
        const engine::Template* t = engine::TemplateLibrary::Add(name, doc, error);
        // A fault may be caught while the template is added, which gives null, or by the parts
        // check afterwards. Both fill the same `error`, so the expectations below hold for either
        // stage.
        if (t) EnemyTemplateCheck::Check(*t, error);
        EXPECT_NE(error.message.find(c.message), std::string::npos) << c.base << ": " << error.ToString();
        EXPECT_NE(error.path.find(c.path), std::string::npos) << c.base << ": " << error.ToString();
        EXPECT_NE(error.file.find(name), std::string::npos) << error.ToString();
    }
    // Through the loader the fault is reported once, and nothing is handed out.
    nlohmann::json doc = Doc("enemies/Warrior");
    drop("Seeker")(doc);
    engine::LoadError ignored;
    engine::TemplateLibrary::Add("enemies/NoSeeker", doc, ignored);
    // The count is taken after the template has been added, so the difference measures what `Load`
    // itself reports.
    const int before = hw.loadErrorCount();
    EXPECT_EQ(EnemyTemplateCheck::Load("enemies/NoSeeker"), nullptr);
    EXPECT_EQ(hw.loadErrorCount(), before + 1);
    // The intact warrior goes through the same call, which shows that the null above comes from
    // the lacking Seeker.
    EXPECT_NE(EnemyTemplateCheck::Load("enemies/Warrior"), nullptr);

    // A pen that spawns it does not load either, naming its own field and the enemy's fault.
    engine::LoadError spawnError;
    // The extra pair of braces matters: it makes "components" an array holding one object, where
    // one pair fewer would make it a plain object.
    const nlohmann::json pen = {{"name", "Pen"},
                                {"components", {{{"type", "PenSpawnPoint"}, {"fields", {{"enemy", "enemies/NoSeeker"}}}}}}};
    EXPECT_EQ(engine::TemplateLibrary::Add("enemies/SpawnsNoSeeker", pen, spawnError), nullptr);
    EXPECT_NE(spawnError.path.find("fields.enemy"), std::string::npos) << spawnError.ToString();
    EXPECT_NE(spawnError.message.find("needs a Seeker"), std::string::npos) << spawnError.ToString();
}

// The bar: hidden until hurt, then the trailing bar holds the lost health 0.8 s after the latest hit.
TEST_F(Templates, TheTrailingBarHoldsThenDrains) {
    Player({30, 0});
    engine::GameObject* go = FromTemplate("enemies/Warrior", {0, 0});
    hw.Step();
    // The search has to include inactive objects, since the bar's UI starts switched off.
    auto* bar = go->GetComponentInChildren<EnemyHealthBar>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->UI->activeSelf());
    EXPECT_EQ(bar->enemyName->text, "Warrior");
    EXPECT_EQ(bar->level->text, "1");
    EXPECT_TRUE(bar->_phDeffense->activeSelf()) << "the warrior has physical protection";
    EXPECT_EQ(bar->_phValue->text, "2");
    EXPECT_FALSE(bar->_mpDeffense->activeSelf()) << "and no magic protection";
    auto* stats = go->GetComponent<EnemyStat>();
    // Protection of 2 takes 12 down to 10, and the slider then reads 30, so the shipped warrior
    // starts with 40 health.
    stats->TakeDamage(12, 0);  // 10 after protection
    EXPECT_TRUE(bar->UI->activeSelf());
    EXPECT_FLOAT_EQ(bar->sliderHealth->value(), 30.0f);
    const float trail = bar->_damagedSlider->value();
    // The three waits add up to 1.5 s, well past the 0.8 s hold, so the bar can stay still only if
    // each hit restarts the hold.
    for (int i = 0; i < 3; ++i) {
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(bar->_damagedSlider->value(), trail) << "a hit every 0.5 s keeps it still";
        stats->TakeDamage(3, 0);
    }
    // Counted from the last hit of the loop: 0.75 s is still inside the hold, and the next 0.3 s
    // brings it to 1.05 s, when draining has begun.
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(bar->_damagedSlider->value(), trail);
    Seconds(0.3f);
    EXPECT_LT(bar->_damagedSlider->value(), trail);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(bar->_damagedSlider->value(), bar->sliderHealth->value());
    // A `Ref` can be asked whether its target still exists, which a plain pointer cannot once the
    // bar is destroyed.
    engine::Ref<EnemyHealthBar> ref = bar;
    stats->TakeDamage(1000.0f);
    hw.Step();
    EXPECT_FALSE(ref) << "gone with the enemy's death";
}

// Numbers: the damage truncated, critical hits larger and red; each rises and is gone after 1 s.
TEST_F(Templates, DamageNumbersTruncateRiseAndGo) {
    Player({30, 0});
    engine::GameObject* go = FromTemplate("enemies/Warrior", {0, 0});
    hw.Step();
    auto* numbers = go->GetComponent<FloatingNumber>();
    hw.random().Push({0.5});
    // The value 12.9 tells truncation from rounding, which would show 13.
    engine::GameObject* plain = numbers->ReceiveDamage(12.9f, false);
    ASSERT_NE(plain, nullptr);
    auto* text = plain->GetComponentInChildren<engine::WorldText>(true);
    EXPECT_EQ(text->text, "12");
    EXPECT_FLOAT_EQ(text->fontSize, 1.8f) << "the template's size";
    EXPECT_EQ(text->color, (engine::Color{1, 168 / 255.0f, 0, 1}));
    EXPECT_NEAR(At(plain).y, 0.5f, 1e-4f);
    engine::GameObject* crit = numbers->ReceiveDamage(7.0f, true);
    auto* critText = crit->GetComponentInChildren<engine::WorldText>(true);
    EXPECT_FLOAT_EQ(critText->fontSize, 4.0f);
    EXPECT_EQ(critText->color, (engine::Color{218 / 255.0f, 33 / 255.0f, 45 / 255.0f, 1}));
    engine::Ref<engine::GameObject> ref = plain;
    Seconds(0.5f);
    // A rise of 0.625 in half a second is 1.25 units per second; the tolerance allows for the step
    // size.
    EXPECT_NEAR(At(plain).y, 0.5f + 0.625f, 0.05f);
    // Brings the age to 1.1 s, just past the lifetime, so `plain` may no longer be used and the
    // check goes through `ref`.
    Seconds(0.6f);
    EXPECT_FALSE(ref);

    // Turned off in the settings: no number, but the same draw, so a seeded run plays the same.
    engine::SettingsTable::Main().Set("DamageNumbers", false);
    hw.random().Push({0.5});
    EXPECT_EQ(numbers->ReceiveDamage(3.0f, false), nullptr);
    // Nothing left in the queue proves that the draw was taken although no number was made.
    EXPECT_EQ(hw.random().Remaining(), 0u);
    // The table is shared and not part of the fixture, so the setting is put back. The checks
    // above it are non-fatal, so a failure there still reaches this line.
    engine::SettingsTable::Main().Set("DamageNumbers", true);
}

// The feed: facing and speed every 0.3 s; a stopped character keeps its facing with "Speed" 0; it
// stops once the behaviour is gone.
TEST_F(Templates, TheFeedKeepsTheFacingOfAStoppedCharacter) {
    Player({30, 0});
    engine::GameObject* go = FromTemplate("enemies/Archer", {0, 0});
    hw.Step();
    auto* feed = go->GetComponent<NPCAnimationHandler>();
    auto* npc = go->GetComponent<EnemyAI>();
    auto* animator = go->GetComponent<engine::Animator>();
    npc->isStopped = false;
    // A length of 3 shows that the feed passes on a direction of length one, not the raw vector.
    npc->direction = {-3, 0};
    feed->Feed();
    EXPECT_FLOAT_EQ(animator->GetFloat("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
    npc->isStopped = true;
    // The direction now points up while the character is stopped; a feed that followed it would
    // give "Horizontal" 0 and "Vertical" 1.
    npc->direction = {0, 1};
    feed->Feed();
    EXPECT_FLOAT_EQ(animator->GetFloat("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    // The archer's feed outlives its behaviour and then feeds nothing.
    go->GetComponent<EnemyStat>()->TakeDamage(100000.0f);
    Seconds(1.0f);
    // Fatal on purpose: the stored `feed` pointer is used on the next line and must still be
    // alive.
    ASSERT_NE(go->GetComponent<NPCAnimationHandler>(), nullptr);
    feed->Feed();
    // Feeding after death must leave the animator in its death state.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Dead");
}
