/*
 * Drives the real adventurer template with injected keys, gamepad axes and pointer events, then
 * measures how far it went or asks its PlayerMovement and stats for their state. A test builds its
 * own PlayerWorld, chooses keyboard or stick mode through a setting, injects input, steps the
 * world and compares positions read with At. Injected input stays held until it is released, so
 * one press can span several stretches of time. The roll tests also read the physics layer matrix,
 * which is shared by the whole process rather than kept by the adventurer.
 */
#include <cmath>
#include <vector>

#include "PlayerWorld.h"
#include "engine/input/Key.h"
#include "engine/ui/RectTransform.h"
#include "player/JoystickAttack.h"

using engine::Vec2;

namespace {

// Holds a keyboard or gamepad direction for `seconds` and returns how far the adventurer went.
float Walk(PlayerWorld& w, PlayerOnScene& p, bool keyboard, Vec2 input, float seconds) {
    PlayerWorld::Keyboard(keyboard);
    if (keyboard) {
        // In keyboard mode just the positive directions have keys here, D for x and W for y; a
        // negative component would press nothing and the adventurer would stand still.
        if (input.x > 0) engine::Input::InjectKey(engine::Key::D, true);
        if (input.y > 0) engine::Input::InjectKey(engine::Key::W, true);
    } else {
        engine::Input::InjectGamepadConnected(true);
        engine::Input::InjectGamepadAxis(engine::GamepadAxis::LeftX, input.x);
        engine::Input::InjectGamepadAxis(engine::GamepadAxis::LeftY, input.y);
    }
    // The start point is taken one step after the input goes in, so the step that first picks the
    // input up does not count towards the distance.
    w.Steps(1);
    const Vec2 from = At(p);
    w.Seconds(seconds);
    // Letting go before the end point is read changes nothing in the result, because no step runs
    // between the two.
    engine::Input::InjectReleaseAll();
    return Vec2::Distance(from, At(p));
}

}  // namespace

TEST(PlayerMovement, KeyboardDiagonalsGoFurtherThanStickDiagonals) {
    struct Case {
        bool keyboard;
        Vec2 input;
        float perSecond;
    };
    const float speed = 3.5f;
    // Each walk lasts one second, so the distance in units equals the speed. The keyboard diagonal
    // gives 3.5 × 1.414 = 4.95, far enough from the stick's 3.5 for the 0.1 tolerance to tell them
    // apart.
    const std::vector<Case> cases = {
        {true, {1, 0}, speed},
        {true, {1, 1}, speed * std::sqrt(2.0f)},  // raw axes, not normalised
        {false, {1, 0}, speed},
        {false, {1, 1}, speed},  // full deflection diagonally is as far as straight
        {false, {0.5f, 0}, speed * 0.5f},
    };
    for (const Case& c : cases) {
        PlayerWorld w;
        PlayerOnScene* p = w.Adventurer();
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(Walk(w, *p, c.keyboard, c.input, 1.0f), c.perSecond, 0.1f)
            << (c.keyboard ? "keyboard " : "stick ") << c.input.x << "," << c.input.y;
    }
}

TEST(PlayerMovement, FacesTheWayItWalksAndKeepsItsFacingAtZeroX) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    engine::Input::InjectKey(engine::Key::A, true);
    PlayerWorld::Keyboard(true);
    w.Seconds(0.1f);
    EXPECT_EQ(p->transform().localEulerAngles().y, 180.0f);
    EXPECT_EQ(p->playerMovement->GetDirection(), engine::Vec3(-1, 0, 0));
    // A has to be released before W goes down; with both held the direction would keep its left
    // part and x would not be zero.
    engine::Input::InjectKey(engine::Key::A, false);
    engine::Input::InjectKey(engine::Key::W, true);
    w.Seconds(0.1f);
    EXPECT_EQ(p->transform().localEulerAngles().y, 180.0f);  // straight up leaves the turn as it was
    EXPECT_EQ(p->playerMovement->GetDirection(), engine::Vec3(0, 1, 0));
}

// A door's lock walks the adventurer on in its own direction; in keyboard mode it has no effect.
TEST(PlayerMovement, DoorLockOverridesTheStickButNotTheKeyboard) {
    for (bool keyboard : {false, true}) {
        PlayerWorld w;
        PlayerOnScene* p = w.Adventurer();
        PlayerWorld::Keyboard(keyboard);
        if (keyboard) {
            engine::Input::InjectKey(engine::Key::D, true);
        } else {
            engine::Input::InjectGamepadConnected(true);
            engine::Input::InjectGamepadAxis(engine::GamepadAxis::LeftX, 1.0f);
        }
        w.Steps(1);
        // The lock points up while the input points right, so the axis that moved tells which of
        // the two steered.
        p->playerMovement->DisablePlayerControllWithoutStopping(0.5f, {0, 1});
        const Vec2 from = At(*p);
        // At 0.4 s the 0.5 s lock is still on, and a free walk at 3.5 units a second covers about
        // 1.4, well over the bound of 1.0 used below.
        w.Seconds(0.4f);
        const Vec2 moved = At(*p) - from;
        if (keyboard) {
            EXPECT_GT(moved.x, 1.0f);
            // One step at full speed is 3.5 × 0.02 = 0.07 units, under the bound; a second step
            // the wrong way would make 0.14 and fail.
            EXPECT_LT(moved.y, 0.1f);  // the stored way walks one step before the keys read again
        } else {
            EXPECT_NEAR(moved.x, 0.0f, 1e-3f) << "the stick must not steer during the lock";
            EXPECT_GT(moved.y, 1.0f);
        }
        EXPECT_TRUE(p->playerMovement->IsLockPlayerControll());
        // Together with the 0.4 s above this makes 0.6 s, past the end of the 0.5 s lock.
        w.Seconds(0.2f);
        EXPECT_FALSE(p->playerMovement->IsLockPlayerControll());
    }
}

// A refused roll must leave the stamina as it was and must not open the pass-through. Whether a
// cooldown is running afterwards depends on which test refused it, so the table states that for
// each case.
TEST(PlayerMovement, RollRefusals) {
    struct Case {
        const char* name;
        float stamina;
        bool moving, stopped, coolingDown;
        // Whether a cooldown is left after the refusal. In the "cooling down" case it comes from
        // the first, successful roll.
        bool costsCooldown;
    };
    const std::vector<Case> cases = {
        {"standing still", 25, false, false, false, false},
        {"stopped", 25, true, true, false, false},
        {"cooling down", 25, true, false, true, true},
        {"short of stamina", 3, true, false, false, true},  // the cooldown is paid before the stamina test
    };
    for (const Case& c : cases) {
        PlayerWorld w;
        PlayerOnScene* p = w.Adventurer();
        PlayerMovement& m = *p->playerMovement;
        PlayerWorld::Keyboard(true);
        if (c.moving) engine::Input::InjectKey(engine::Key::D, true);
        w.Steps(1);
        if (c.stopped) m.StopMoving();
        // The first roll is given 0.5 s, longer than its dash of about 0.4 s, so the second
        // request meets the cooldown and not a roll still in progress.
        if (c.coolingDown) {
            m.Roll();
            w.Seconds(0.5f);
        }
        // Set after the first roll, which spends stamina itself, so that every case reaches the
        // tested request with the amount from its row. A roll costs 4, which is why 3 is too
        // little.
        p->stats->CurrentStamina(c.stamina);
        const float staminaBefore = p->stats->CurrentStamina();
        m.Roll();
        EXPECT_EQ(p->stats->CurrentStamina(), staminaBefore) << c.name;
        // The cooling-down case is left out of this check, since it has really rolled once.
        EXPECT_FALSE(m.IsPassingThrough() && !c.coolingDown) << c.name;
        EXPECT_EQ(m.RollCooldownLeft() > 0.0f, c.costsCooldown) << c.name;
        engine::Input::InjectReleaseAll();
    }
}

TEST(PlayerMovement, RollDashesAboutTwoUnitsThroughEnemiesForItsTime) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    PlayerMovement& m = *p->playerMovement;
    PlayerWorld::Keyboard(true);
    engine::Input::InjectKey(engine::Key::D, true);
    w.Steps(1);
    const Vec2 from = At(*p);
    m.Roll();
    // The adventurer starts with 25 stamina and the roll takes 4.
    EXPECT_EQ(p->stats->CurrentStamina(), 21.0f);
    EXPECT_TRUE(m.IsStopped());
    EXPECT_TRUE(
        engine::Physics2D::GetIgnoreLayerCollision(PlayerMovement::kPassLayerA, PlayerMovement::kPassLayerB));
    // The two waits bracket the end of the roll: still rolling after 0.38 s, finished by 0.42 s.
    // The layer matrix has to be back to normal at that same moment.
    w.Seconds(0.38f);
    EXPECT_TRUE(m.IsPassingThrough());
    EXPECT_TRUE(m.IsStopped());
    w.Seconds(0.04f);
    EXPECT_FALSE(m.IsPassingThrough());
    EXPECT_FALSE(m.IsStopped());
    EXPECT_FALSE(
        engine::Physics2D::GetIgnoreLayerCollision(PlayerMovement::kPassLayerA, PlayerMovement::kPassLayerB));
    engine::Input::InjectReleaseAll();
    w.Steps(1);
    // D is still held when the roll ends, so a few hundredths of a second of plain walking are
    // part of the distance. At 3.5 units a second, 0.04 s adds 0.14, which the 0.35 tolerance
    // absorbs.
    EXPECT_NEAR(At(*p).x - from.x, 2.0f, 0.35f);
}

// The dummy's box is 0.5 wide around x = 1, so it spans 0.75 to 1.25. A roll must end beyond its
// far side, while a walk must stop near its front, although the same time without an obstacle
// would carry it about 1.9 units.
TEST(PlayerMovement, RollPassesThroughADummyThatWouldOtherwiseBlock) {
    for (bool roll : {false, true}) {
        PlayerWorld w;
        PlayerOnScene* p = w.Adventurer({0, 0});
        w.Dummy({1.0f, 0.2f});
        PlayerWorld::Keyboard(true);
        engine::Input::InjectKey(engine::Key::D, true);
        w.Steps(3);
        if (roll) p->playerMovement->Roll();
        w.Seconds(0.5f);
        engine::Input::InjectReleaseAll();
        if (roll)
            EXPECT_GT(At(*p).x, 1.3f);
        else
            EXPECT_LT(At(*p).x, 0.9f);
    }
}

// An adventurer gone mid-roll must not leave enemies passable for everyone after it.
TEST(PlayerMovement, PassThroughIsRestoredWhenTheAdventurerGoesMidRoll) {
    // Destroying and deactivating are separate ways to go, and the roll has to undo its change to
    // the shared matrix in both.
    for (bool destroy : {true, false}) {
        PlayerWorld w;
        PlayerOnScene* p = w.Adventurer();
        PlayerWorld::Keyboard(true);
        engine::Input::InjectKey(engine::Key::D, true);
        w.Steps(1);
        p->playerMovement->Roll();
        // Without this the check at the end could pass simply because the roll never began.
        ASSERT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(PlayerMovement::kPassLayerA,
                                                               PlayerMovement::kPassLayerB));
        if (destroy)
            engine::Destroy(&p->gameObject());
        else
            p->gameObject().SetActive(false);
        w.Steps(2);
        EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(PlayerMovement::kPassLayerA,
                                                                PlayerMovement::kPassLayerB));
    }
}

// The numbers are exact binary fractions, so plain equality works. At the base of 3.5, lowering by
// 0.5 gives 1.75 and raising by 0.5 returns to 3.5; from 4.375 the same pair ends at 5.6875, so a
// caller cannot count on one call undoing the other.
TEST(PlayerMovement, SpeedOperationsKeepTheirFormulas) {
    PlayerWorld w;
    PlayerMovement& m = *w.Adventurer()->playerMovement;
    EXPECT_EQ(m.BASE_SPEED, 3.5f);
    m.DecreaseMovementSpeed(0.5f);
    EXPECT_EQ(m.GetCurentMovementSpeed(), 1.75f);
    m.IncreaseMovementSpeed(0.5f);
    EXPECT_EQ(m.GetCurentMovementSpeed(), 3.5f);
    m.ModifyBaseSpeed(4.375f);  // a Runner
    m.DecreaseMovementSpeed(0.5f);
    m.IncreaseMovementSpeed(0.5f);
    EXPECT_EQ(m.GetCurentMovementSpeed(), 5.6875f);  // not inverses for others
}

TEST(PlayerMovement, StopAndStartAndTimedStops) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    PlayerMovement& m = *p->playerMovement;
    PlayerWorld::Keyboard(true);
    engine::Input::InjectKey(engine::Key::D, true);
    // The stop comes before any step with D held, which is why x can be compared with exactly 0.
    m.StopMoving();
    w.Seconds(0.3f);
    EXPECT_EQ(At(*p).x, 0.0f);
    EXPECT_EQ(m.movementSpeed, 0.0f);
    EXPECT_TRUE(m.isControlDisabled);
    m.StartMoving();
    m.DisablePlayerControll(0.3f);
    m.DisablePlayerControll(1.0f);  // overlapping: the first to end starts movement again
    // Just the 0.3 s stop has run out here; the 1.0 s stop still has about 0.68 s to go, yet
    // movement is already back.
    w.Seconds(0.32f);
    EXPECT_FALSE(m.IsStopped());
    EXPECT_FALSE(m.isControlDisabled);
    w.Seconds(0.2f);
    EXPECT_GT(At(*p).x, 0.3f);
}

// D is pressed once and stays down across the change of mode, so the second half shows that the
// setting takes effect without a new key press.
TEST(PlayerMovement, KeyboardModeFollowsTheSettingLive) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    engine::Input::InjectKey(engine::Key::D, true);
    w.Seconds(0.2f);
    EXPECT_EQ(At(*p).x, 0.0f);  // joystick mode: the keys do not walk
    PlayerWorld::Keyboard(true);
    w.Seconds(0.2f);
    EXPECT_GT(At(*p).x, 0.3f);
}

// Play actions stay with a menu while the interface navigates with the keys.
TEST(PlayerMovement, NoPlayWhileTheInterfaceNavigates) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    w.Spawn("interface/CombatControls", {});
    w.Steps(1);
    PlayerWorld::Keyboard(true);
    auto* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    events->sendNavigationEvents = true;
    // D is held through both halves, leaving sendNavigationEvents as the one thing that changes
    // between them.
    engine::Input::InjectKey(engine::Key::D, true);
    w.Seconds(0.2f);
    EXPECT_EQ(At(*p).x, 0.0f);
    events->sendNavigationEvents = false;
    w.Seconds(0.2f);
    EXPECT_GT(At(*p).x, 0.3f);
}

TEST(PlayerOnScene, FirstInstanceWinsAndFieldsAreFound) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    ASSERT_EQ(PlayerOnScene::Instance.Get(), p);
    EXPECT_TRUE(p->stats && p->skin && p->rb && p->spriteRenderer && p->playerAttack && p->playerFX &&
                p->equipmentAnimationHandler && p->playerMovement && p->audioSource &&
                p->dialogueAudioSource && p->interactDetaction);
    EXPECT_EQ(p->surroundPositions.size(), 8u);
    EXPECT_EQ(p->PlayerSprite(), p->spriteRenderer->sprite);
    EXPECT_EQ(p->ArmorSprite(), nullptr);
    engine::GameObject* second = w.Spawn("player/Adventurer", {3, 3});
    w.Steps(2);
    EXPECT_EQ(PlayerOnScene::Instance.Get(), p);
    // The second adventurer may already be destroyed, so its pointer is compared but never
    // followed; counting the tagged objects shows that one is left.
    EXPECT_TRUE(second == nullptr || engine::GameObject::FindGameObjectsWithTag("Player").size() == 1);
    // Hiding switches off the body's renderer but deactivates the whole equipment object, and
    // showing must reverse both.
    p->HidePlayer();
    EXPECT_FALSE(p->spriteRenderer->enabled());
    EXPECT_FALSE(p->equipmentAnimationHandler->gameObject().activeSelf());
    p->ShowPlayer();
    EXPECT_TRUE(p->spriteRenderer->enabled());
    EXPECT_TRUE(p->equipmentAnimationHandler->gameObject().activeSelf());
}

// The on-screen stick, the keyboard (in keyboard mode) and a gamepad's stick walk the same way.
TEST(PlayerMovement, TheOnScreenStickWalksToo) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    engine::Screen::SetSize(1280, 720);
    engine::GameObject* controls = w.Spawn("interface/CombatControls", {});
    w.Seconds(1.0f);  // a display made after the adventurer is found within a second
    engine::Transform* stick = controls->transform().Find("Safe/MovementJoystick/Background");
    ASSERT_NE(stick, nullptr);
    engine::Vec2 corners[4];
    stick->gameObject().GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite each other, so their average is the middle and half their x
    // distance is the radius.
    const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    const float radius = (corners[2].x - corners[0].x) * 0.5f;
    engine::Input::InjectPointer(1, engine::PointerPhase::Down, centre);
    // The drag ends two radii from the centre, outside the stick, and still has to count as full
    // deflection: 3.5 × 0.5 s = 1.75 units.
    engine::Input::InjectPointer(1, engine::PointerPhase::Move, centre + Vec2{radius * 2.0f, 0.0f});
    w.Steps(2);
    const Vec2 from = At(*p);
    w.Seconds(0.5f);
    EXPECT_NEAR(At(*p).x - from.x, 3.5f * 0.5f, 0.1f);
    EXPECT_NEAR(At(*p).y, from.y, 1e-3f);
    engine::Input::InjectPointer(1, engine::PointerPhase::Up, centre);
}
