// Every control of the recruitment book and of the character selection can be reached by moving the
// keyboard or gamepad focus from the one a page starts on.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "traits/TraitsStageControll.h"

namespace traitstest {
namespace {

// The selectables reachable from `start` by focus moves.
std::set<const engine::ui::Selectable*> Reachable(engine::ui::Selectable* start) {
    // A breadth-first search: each control taken from the queue is asked for its neighbour in the
    // four directions, and new ones join the queue.
    std::set<const engine::ui::Selectable*> seen{start};
    std::deque<engine::ui::Selectable*> open{start};
    while (!open.empty()) {
        engine::ui::Selectable* at = open.front();
        open.pop_front();
        for (auto d : {engine::ui::MoveDirection::Left, engine::ui::MoveDirection::Up, engine::ui::MoveDirection::Right,
                       engine::ui::MoveDirection::Down}) {
            engine::ui::Selectable* next = at->FindSelectableOnMove(d);
            // The insertion reports whether the control was new, so each one is queued once and
            // the search ends even where navigation runs in circles.
            if (next && seen.insert(next).second) open.push_back(next);
        }
    }
    return seen;
}

// Compares what the search reached with the panel's own controls. The search may wander outside
// the panel; that does no harm, as only the panel's controls are looked up in the result.
void ExpectAllReachable(engine::GameObject& panel, engine::ui::Selectable* start, const std::string& what) {
    ASSERT_NE(start, nullptr) << what;
    const auto reached = Reachable(start);
    int controls = 0;
    for (engine::ui::Selectable* s : panel.GetComponentsInChildren<engine::ui::Selectable>()) {
        // Controls that cannot be used at the moment, such as a locked button, need not be
        // reachable.
        if (!s->IsInteractable()) continue;
        ++controls;
        EXPECT_TRUE(reached.count(s)) << what << ": " << s->gameObject().name << " cannot be reached";
    }
    // Without this, a panel with no usable controls would pass without a single check.
    EXPECT_GT(controls, 0) << what;
}

// Sets up a world with assets but no scene, because each test loads a different one.
class Focus : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine::HeadlessWorld::Options options;
        options.loadAssets = true;
        hw = std::make_unique<engine::HeadlessWorld>(options);
    }
    engine::ui::Selectable* Selected() {
        engine::GameObject* go = engine::ui::EventSystem::current()->currentSelectedGameObject();
        // When nothing has the focus this gives null, which ExpectAllReachable reports together
        // with the page's name.
        return go ? go->GetComponent<engine::ui::Selectable>() : nullptr;
    }
    std::unique_ptr<engine::HeadlessWorld> hw;
};

TEST_F(Focus, EachBookPageStartsFocusedAndReachesAllItsControls) {
    ASSERT_TRUE(hw->LoadScene("StartTavern"));
    hw->Step(2);
    auto* book = engine::World::Current()->Find("RecruitBook")->GetComponent<TraitsStageControll>();
    ASSERT_NE(book, nullptr);
    ExpectAllReachable(*book->Stage1, Selected(), "page 1");
    EXPECT_EQ(&Selected()->gameObject(), book->focus1.Get());
    // Turning a page means hiding the old stage, showing the new one and letting a frame pass; the
    // focus is read after that. The search starts from this focus, so it also proves that a player
    // without a pointer can begin there.
    book->TurnOFFStage1();
    book->TurnONStage2();
    hw->Step();
    EXPECT_EQ(&Selected()->gameObject(), book->focus2.Get());
    ExpectAllReachable(*book->Stage2, Selected(), "page 2");
    book->TurnOFFStage2();
    book->TurnONStage3();
    hw->Step();
    EXPECT_EQ(&Selected()->gameObject(), book->focus3.Get());
    ExpectAllReachable(*book->Stage3, Selected(), "page 3");
}

TEST_F(Focus, TheCharacterCardReachesAllItsButtons) {
    ASSERT_TRUE(hw->LoadScene("CharacterSelect"));
    hw->Step(2);
    engine::GameObject* canvas = engine::World::Current()->Find("SelectionCanvas");
    ASSERT_NE(canvas, nullptr);
    // Here the search starts from the Start button by name, not from whatever holds the focus.
    auto* start = engine::World::Current()->Find("Start")->GetComponent<engine::ui::Selectable>();
    ExpectAllReachable(*canvas, start, "selection card");
}

}  // namespace
}  // namespace traitstest
