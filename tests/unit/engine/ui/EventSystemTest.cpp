/*
 * Checks how the event system turns raw pointer input into presses, clicks, drags, drops, hover
 * and selection, and how raycasts choose their target. Small probe components record what reaches
 * them, in a shared log or in counters, and the tests compare that record after injecting input
 * and running a Frame. Positions are canvas coordinates around the centre, converted by OnScreen.
 * Several events may be injected before one Frame; they are handled in the order they were given,
 * which some tests rely on.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEventData.h"

using namespace uitest;

namespace {

// Writes every pointer event it receives as "<object>.<event>".
class EventLog : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
  public:
    std::vector<std::string>* log = nullptr;
    bool takeDown = false;  // whether pointer down is logged (a slot has no down handler)
    void Note(const char* what) { log->push_back(gameObject().name + "." + what); }
    void OnPointerDown(PointerEventData&) override {
        if (takeDown) Note("Down");
    }
    void OnPointerUp(PointerEventData&) override {
        if (takeDown) Note("Up");
    }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(PointerEventData& d) override {
        Note("Drop");
        // The source may already be gone, so it is looked up first; its name is kept as text and
        // outlives the drag.
        dropSource = d.pointerDrag.Get() ? d.pointerDrag->name : "";
    }
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}
    std::string dropSource;
};

// Holds like the attack button: pressed between down and up, counting selection updates meanwhile.
class HoldProbe : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IUpdateSelectedHandler {
  public:
    bool pressed = false;
    int updatesWhilePressed = 0;
    void OnPointerDown(PointerEventData&) override { pressed = true; }
    void OnPointerUp(PointerEventData&) override { pressed = false; }
    // Counts only between down and up, and needs its object to be the selected one, so a growing
    // count shows that the press selected it too.
    void OnUpdateSelected() override {
        if (pressed) ++updatesWhilePressed;
    }
};

// The parameter is the pointer id. Two slots stand 400 units apart and write into one log, which
// makes the order of events across source and target comparable.
class DragAndDrop : public UiFixture, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (auto [name, x] : {std::pair{"SlotA", -200.0f}, std::pair{"SlotB", 200.0f}}) {
            GameObject* slot = Element(name, {x, 0}, {100, 100});
            Element(std::string(name) + "Icon", {}, {80, 80}, slot);  // the icon is what the pointer hits
            auto* l = slot->AddComponent<EventLog>();
            l->log = &log;
            (std::string(name) == "SlotA" ? a : b) = l;
        }
        // The icon that follows the pointer lets it through, so the drop lands on the slot below.
        dragIcon = Element("DragIcon", {}, {80, 80});
        dragIcon->GetComponent<ui::Image>()->raycastTarget = false;
    }
    std::vector<std::string> log;
    EventLog* a = nullptr;
    EventLog* b = nullptr;
    GameObject* dragIcon = nullptr;
};

}  // namespace

TEST_P(DragAndDrop, DropReachesTheTargetBeforeTheEndOfTheDragReachesTheSource) {
    const int pointer = GetParam();
    // The press lands on the child icon, which has no EventLog, so the events have to climb to the
    // parent slot.
    Down(pointer, OnScreen({-200, 0}));
    Frame();
    Move(pointer, OnScreen({-150, 10}));
    // Nothing else makes the icon follow the pointer. The test places it there, as a drag handler
    // would, so that it lies over the target at the moment of the drop.
    dragIcon->transform().SetPosition({OnScreen({-150, 10}).x, OnScreen({-150, 10}).y, 0});
    Frame();
    Move(pointer, OnScreen({200, 0}));
    dragIcon->transform().SetPosition({OnScreen({200, 0}).x, OnScreen({200, 0}).y, 0});
    Frame();
    Up(pointer, OnScreen({200, 0}));
    Frame();
    // The first move goes far enough to give BeginDrag and a Drag at once, and the second adds
    // another Drag. With Drop first, the target can act before the source ends its drag. The
    // release on another slot gives no Click.
    EXPECT_EQ(log, (std::vector<std::string>{"SlotA.BeginDrag", "SlotA.Drag", "SlotA.Drag", "SlotB.Drop",
                                             "SlotA.EndDrag"}));
    EXPECT_EQ(b->dropSource, "SlotA");
}

TEST_P(DragAndDrop, ReleaseOverTheSameSlotIsAClickAndASmallWobbleIsNoDrag) {
    const int pointer = GetParam();
    Down(pointer, OnScreen({-200, 0}));
    Frame();
    Move(pointer, OnScreen({-195, 3}));  // under the drag threshold
    Frame();
    Up(pointer, OnScreen({-195, 3}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"SlotA.Click"}));
    log.clear();
    Tap(pointer, OnScreen({0, 300}));  // nothing there
    Tap(pointer, OnScreen({200, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"SlotB.Click"}));
}

TEST_P(DragAndDrop, ReleasingOverNothingEndsTheDragWithoutADrop) {
    const int pointer = GetParam();
    Down(pointer, OnScreen({-200, 0}));
    Frame();
    // Move and release arrive in the same Frame, yet the drag must still begin, move and end.
    // Nothing lies at the release point, so there is no Drop entry.
    Move(pointer, OnScreen({0, 300}));
    Up(pointer, OnScreen({0, 300}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"SlotA.BeginDrag", "SlotA.Drag", "SlotA.EndDrag"}));
}

// 0 is the mouse and 3 a touch, so the same sequences must hold for both.
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, DragAndDrop, ::testing::Values(0, 3));

namespace {
class Controls : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Joystick: a touch area with a 200×200 background (radius 100) and a handle.
        GameObject* area = Element("StickArea", {-600, -300}, {400, 400});
        GameObject* bg = Element("Background", {}, {200, 200}, area);
        GameObject* knob = Element("Handle", {}, {60, 60}, bg);
        bg->GetComponent<ui::Image>()->raycastTarget = false;
        knob->GetComponent<ui::Image>()->raycastTarget = false;
        stick = area->AddComponent<Joystick>();
        stick->background = bg->GetComponent<RectTransform>();
        stick->handle = knob->GetComponent<RectTransform>();

        GameObject* attack = Element("Attack", {600, -300}, {150, 150});
        button = attack->AddComponent<Button>();
        probe = attack->AddComponent<HoldProbe>();
        button->onClick.Add([this] { ++clicks; });
    }
    Joystick* stick = nullptr;
    Button* button = nullptr;
    HoldProbe* probe = nullptr;
    int clicks = 0;
};
}  // namespace

TEST_F(Controls, TwoPointersHoldTheJoystickAndTheButtonAtOnce) {
    Down(1, OnScreen({-600, -300}));
    Move(1, OnScreen({-550, -300}));  // half way to the edge
    // Pressed last, so the button is what stays selected and keeps getting selection updates.
    Down(2, OnScreen({600, -300}));
    Frame();
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.0f);
    EXPECT_TRUE(probe->pressed);
    EXPECT_GE(probe->updatesWhilePressed, 3);  // held by pointer 2 although pointer 1 pressed too

    // 150 units up is 1.5 times the radius, cut to (0, 1); the handle stops at 100 units, on the
    // rim.
    Move(1, OnScreen({-600, -150}));  // past the edge: cut to length 1
    Up(2, OnScreen({600, -300}));
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(probe->pressed);
    EXPECT_EQ(stick->Direction(), Vec2(0, 1));
    EXPECT_EQ(stick->handle->anchoredPosition(), Vec2(0, 100));

    Down(3, OnScreen({-700, -300}));  // a second finger on the held stick is ignored
    Move(3, OnScreen({-800, -300}));
    Frame();
    EXPECT_EQ(stick->Direction(), Vec2(0, 1));
    // Pointer 3 is still down, but the stick belongs to pointer 1, whose release centres both the
    // direction and the handle.
    Up(1, OnScreen({-600, -150}));
    Frame();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    EXPECT_EQ(stick->handle->anchoredPosition(), Vec2(0, 0));
}

TEST_F(Controls, JoystickDeadZoneSnapAndReset) {
    stick->deadZone = 0.2f;
    Down(1, OnScreen({-600, -300}));
    Move(1, OnScreen({-590, -300}));
    Frame();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    Move(1, OnScreen({-560, -270}));  // (0.4, 0.3)
    Frame();
    // The length of 0.5 is outside the dead zone, and the values are the plain offsets 40 and 30
    // over 100, with no rescaling for the zone.
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.4f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.3f);
    stick->snapX = stick->snapY = true;
    // Snapping is applied when the direction is read: no Frame runs between setting the flags and
    // this check.
    EXPECT_EQ(stick->Direction(), Vec2(1, 1));  // 53 degrees from up: both axes
    stick->ResetInput();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    Move(1, OnScreen({-500, -300}));  // the reset let go: this finger no longer steers
    Frame();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
}

TEST_F(Controls, ANonInteractableButtonIgnoresClicksButStillBlocksWhatIsBehind) {
    GameObject* behind = Element("Behind", {600, -300}, {300, 300});
    behind->transform().SetSiblingIndex(0);  // drawn first: under the button
    int behindClicks = 0;
    behind->AddComponent<Button>()->onClick.Add([&] { ++behindClicks; });

    button->SetInteractable(false);
    // Behind covers this spot too, so its zero clicks show that the disabled button still takes
    // the press instead of letting it fall through.
    Tap(0, OnScreen({600, -300}));
    Tap(1, OnScreen({600, -300}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);

    button->SetInteractable(true);
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;  // a group above switches it off too
    Tap(0, OnScreen({600, -300}));
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Tap(0, OnScreen({600, -300}));
    EXPECT_EQ(clicks, 1);
    // 130 units below the button's centre: past its half height of 75 but within the 150 of the
    // one behind.
    Tap(0, OnScreen({600, -430}));  // only the one behind is there
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(Controls, APressThatDragsOffTheButtonIsNoClick) {
    Down(0, OnScreen({600, -300}));
    Frame();
    Move(0, OnScreen({200, 200}));
    Frame();
    Up(0, OnScreen({200, 200}));
    Frame();
    Down(0, OnScreen({600, -300}));
    Frame();
    Move(0, OnScreen({200, 200}));
    Move(0, OnScreen({600, -300}));  // back over it before letting go: a click after all
    Up(0, OnScreen({600, -300}));
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, RaycastFindsTheTopMostTarget) {
    GameObject* back = Element("Back", {}, {400, 400});
    GameObject* child = Element("Child", {50, 0}, {100, 100}, back);
    GameObject* front = Element("Front", {-100, 0}, {100, 100});
    GameObject* glass = Element("Glass", {}, {1000, 1000});
    glass->GetComponent<ui::Image>()->raycastTarget = false;
    GameObject* hidden = Element("Hidden", {150, 150}, {50, 50});
    hidden->SetActive(false);

    GameObject* popupRoot = GameObject::Create("Popup");
    auto* popup = popupRoot->AddComponent<Canvas>();
    popup->sortingOrder = 5;
    GameObject* over = Element("Over", {100, -100}, {60, 60}, popupRoot);

    auto* ui = UiSystem::Of(world);
    // No Frame has run since the elements were made, so the layout is brought up to date by hand
    // before the raycasts, and again after the later changes.
    ui->Layout();
    struct Case {
        Vec2 at;
        GameObject* hit;
    };
    // Child beats its parent Back, the later sibling Front beats Back too, and Over wins by its
    // canvas's higher sortingOrder. Hidden is inactive and Glass is no raycast target, so (150,
    // 150) gives Back and (0, 250) gives nothing.
    const Case cases[] = {{OnScreen({50, 0}), child},    {OnScreen({-100, 0}), front},
                          {OnScreen({150, 150}), back},  {OnScreen({100, -100}), over},
                          {OnScreen({0, 250}), nullptr}, {OnScreen({-199, 199}), back}};
    for (const Case& c : cases) EXPECT_EQ(ui->Raycast(c.at), c.hit) << c.at.x << "," << c.at.y;

    std::vector<UiRaycastHit> hits;
    ui->RaycastAll(OnScreen({50, 0}), hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].gameObject, back);

    auto* group = back->AddComponent<CanvasGroup>();
    // The setting reaches down to Child as well, which leaves nothing to hit at (50, 0).
    group->blocksRaycasts = false;
    popup->sortingOrder = -5;  // now under the main canvas, but nothing there covers it
    ui->Layout();
    EXPECT_EQ(ui->Raycast(OnScreen({50, 0})), nullptr);
    EXPECT_EQ(ui->Raycast(OnScreen({100, -100})), over);
}

TEST_F(UiFixture, SelectionFollowsPressesAndHoverFollowsTheMouse) {
    GameObject* first = Element("First", {-100, 0}, {100, 100});
    GameObject* second = Element("Second", {100, 0}, {100, 100});
    auto* b1 = first->AddComponent<Button>();
    first->AddComponent<Button>();
    second->AddComponent<Button>();
    Tap(0, OnScreen({-100, 0}));
    auto* es = EventSystem::current();
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->currentSelectedGameObject(), first);
    Tap(0, OnScreen({100, 0}));
    EXPECT_EQ(es->currentSelectedGameObject(), second);
    Tap(0, OnScreen({0, 400}));  // pressing nothing deselects
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);

    Move(0, OnScreen({-100, 0}));
    Frame();
    EXPECT_EQ(b1->currentState(), Selectable::State::Highlighted);
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    Move(0, OnScreen({-300, 0}));
    Frame();
    EXPECT_EQ(b1->currentState(), Selectable::State::Normal);
    EXPECT_FALSE(es->IsPointerOverGameObject(0));
}

namespace {
// Asks the event system to forget every pointer, and destroys an object, from inside handlers.
class Disruptor : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    // A Ref rather than a raw pointer, because the handler runs again after the victim is
    // destroyed and must then find it empty.
    Ref<GameObject> victim;
    int ups = 0;
    void OnPointerDown(PointerEventData&) override {
        // Runs while this very press is still being delivered, so the event system has to cope
        // with losing its pointer records in the middle of a call.
        EventSystem::current()->Reset();
        if (victim) DestroyImmediate(victim.Get());
    }
    void OnPointerUp(PointerEventData&) override { ++ups; }
};
}  // namespace

TEST_F(UiFixture, HandlersMayResetTheEventSystemOrDestroyObjectsMidEvent) {
    GameObject* a = Element("A", {-100, 0}, {100, 100});
    GameObject* b = Element("B", {100, 0}, {100, 100});
    auto* d = a->AddComponent<Disruptor>();
    d->victim = b;
    // Both presses are injected before the Frame; the handler of the first destroys B before the
    // second looks for its target.
    Down(1, OnScreen({-100, 0}));
    Down(2, OnScreen({100, 0}));  // B is gone by now: the press finds nothing
    Frame();
    Up(1, OnScreen({-100, 0}));  // the press was forgotten: no pointer up
    Up(2, OnScreen({100, 0}));
    Frame();
    EXPECT_EQ(d->ups, 0);
    Tap(1, OnScreen({-100, 0}));
    EXPECT_EQ(d->ups, 0);  // forgotten again by its own down
}
