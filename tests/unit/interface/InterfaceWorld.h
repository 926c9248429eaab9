/*
 * Gives interface tests a common fixture: SetUp fixes the screen and builds the world, and
 * TearDown drops both the world and any change to the clock scale. Player and Interface need that
 * world and are called by the test itself, which decides whether and in which order the two exist.
 */
#pragma once
// The shipped player interface in a headless world, with an adventurer whose vitals a test sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "interface/InterfaceManager.h"
#include "engine/ui/Joystick.h"
#include "interface/NavigatorButton.h"
#include "interface/PlayerPanelManager.h"
#include "stats/PlayerStat.h"

class InterfaceWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the world is built, so a size left by an earlier test does not reach it.
        engine::Screen::SetSize(1920, 1080);
        engine::HeadlessWorld::Options options;
        options.loadAssets = true;
        hw = std::make_unique<engine::HeadlessWorld>(options);
    }
    void TearDown() override {
        // The world goes first, then the static scale is put back, since an open panel may have
        // left it at 0.
        hw.reset();
        engine::Time::timeScale = 1.0f;
    }

    /// The adventurer: maxima 100 each, full.
    PlayerStat& Player() {
        engine::GameObject* go = engine::GameObject::Create("Adventurer(Clone)");
        go->tag = "Player";
        PlayerStat* p = go->AddComponent<PlayerStat>();
        p->Strength.MaxHealth.baseValue = 100;
        p->Agility.MaxStamina.baseValue = 100;
        p->Intelligence.MaxMana.baseValue = 100;
        p->SetUpPlayerInfo();
        return *p;
    }

    /// The shipped interface, made and set up (its first frames run).
    InterfaceManager& Interface() {
        const engine::Template* t = engine::TemplateLibrary::Get("interface/PlayerInterface");
        EXPECT_NE(t, nullptr);
        engine::GameObject* go = engine::Instantiate(t);
        hw->Step(3);
        InterfaceManager* m = go->GetComponent<InterfaceManager>();
        EXPECT_NE(m, nullptr);
        return *m;
    }

    // Walks down by child name, one path part at a time: "A/B" looks for A under the root, then B
    // under A. A missing part gives null, and among children of the same name the last one wins.
    engine::GameObject* Find(InterfaceManager& ui, const std::string& path) {
        engine::GameObject* at = &ui.gameObject();
        size_t start = 0;
        while (at && start <= path.size()) {
            const size_t slash = std::min(path.find('/', start), path.size());
            const std::string part = path.substr(start, slash - start);
            engine::GameObject* next = nullptr;
            for (const auto& c : at->children())
                if (c->name == part) next = c.get();
            at = next;
            start = slash + 1;
        }
        return at;
    }

    // A null reference counts as hidden; the parents' state is not considered.
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }

    std::unique_ptr<engine::HeadlessWorld> hw;
};
