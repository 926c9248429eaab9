#include <cmath>
#include <vector>

#include "PlayerWorld.h"
#include "engine/input/Key.h"
#include "player/AimDisplay.h"
#include "player/JoystickAttack.h"
#include "player/TargetLock.h"

using engine::Vec2;

namespace {

// The adventurer with a bow (a test ranged weapon) and the combat controls showing the aiming joystick.
struct Archer {
    PlayerWorld w;
    PlayerOnScene* p = nullptr;
    TestWeapon bow{AttackType::Range, EAttackAnimationType::Range};
    JoystickAttack* aim = nullptr;

    explicit Archer(Vec2 at = {}) {
        p = w.Adventurer(at);
        w.Spawn("interface/CombatControls", {});
        w.Steps(1);
        engine::ui::EventSystem::current()->sendNavigationEvents = false;
        PlayerEquipment::Changed(&bow, nullptr);
        w.Steps(1);
        aim = engine::World::Current()->FindObjectOfType<JoystickAttack>();
    }
    PlayerMovement& movement() { return *p->playerMovement; }
    TargetLock& lock() { return *movement().GetTargetLock(); }
};

Vec2 Rotated(Vec2 v, float degrees) {
    const float r = degrees / 57.29578f;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

TEST(JoystickAttack, AimWithin25DegreesOfTheLockSnapsToIt) {
    for (float degrees : {20.0f, 30.0f}) {
        Archer a;
        ASSERT_NE(a.aim, nullptr);
        a.w.Dummy({3, 0});
        a.w.Seconds(1.0f);  // the switch delay runs out, the dummy is locked
        ASSERT_NE(a.lock().target.Get(), nullptr);
        const Vec2 lockDir{a.lock().GetDir().x, a.lock().GetDir().y};
        engine::Input::InjectGamepadConnected(true);
        const Vec2 stick = Rotated(lockDir, degrees);
        engine::Input::InjectGamepadAxis(engine::GamepadAxis::RightX, stick.x);
        engine::Input::InjectGamepadAxis(engine::GamepadAxis::RightY, stick.y);
        a.w.Steps(2);
        const Vec2 got = a.aim->GetDirection();
        if (degrees < 25.0f)
            EXPECT_EQ(got, lockDir.Normalized()) << degrees;
        else
            EXPECT_NEAR(std::fabs(Vec2::SignedAngle(got, lockDir)), degrees, 0.5f) << degrees;
    }
}

// Before anything was ever locked the lock's way is zero: the aim stays free and still shoots.
TEST(JoystickAttack, BeforeAnyLockTheAimIsFreeAndAttacks) {
    Archer a;
    engine::Input::InjectGamepadConnected(true);
    engine::Input::InjectGamepadAxis(engine::GamepadAxis::RightX, -1.0f);
    a.w.Seconds(1.1f);
    EXPECT_EQ(a.aim->GetDirection(), Vec2(-1, 0));
    EXPECT_EQ(a.movement().GetDirection(), engine::Vec3(-1, 0, 0));
    EXPECT_EQ(a.bow.strikes, 1);
}

// Aiming slows the adventurer and gives back exactly what it took, a Runner included; letting go cancels
// the shot in its wind-up.
TEST(JoystickAttack, AimSlowsAndReleaseGivesBackExactlyAndCancels) {
    Archer a;
    a.movement().ModifyBaseSpeed(4.375f);  // a Runner: 7.875
    engine::Input::InjectGamepadConnected(true);
    engine::Input::InjectGamepadAxis(engine::GamepadAxis::RightX, 1.0f);
    a.w.Seconds(0.3f);
    EXPECT_TRUE(a.aim->IsSlowed());
    EXPECT_EQ(a.movement().GetCurentMovementSpeed(), 3.9375f);
    AimDisplay* arrow = a.p->gameObject().GetComponentInChildren<AimDisplay>(true);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->GetIconState());
    EXPECT_TRUE(a.p->playerAttack->IsAttacking());
    engine::Input::InjectGamepadAxis(engine::GamepadAxis::RightX, 0.0f);
    a.w.Seconds(1.0f);
    EXPECT_EQ(a.movement().GetCurentMovementSpeed(), 7.875f);
    EXPECT_FALSE(arrow->GetIconState());
    EXPECT_FALSE(a.movement().GetRangeMoving());
    EXPECT_EQ(a.bow.strikes, 0);  // released in the wind-up: the arrow never left
}

// Taking the bow off (or a panel hiding the controls) while aiming is a release.
TEST(JoystickAttack, HiddenMidAimIsARelease) {
    Archer a;
    engine::Input::InjectGamepadConnected(true);
    engine::Input::InjectGamepadAxis(engine::GamepadAxis::RightX, 1.0f);
    a.w.Seconds(0.3f);
    ASSERT_TRUE(a.aim->IsSlowed());
    PlayerEquipment::Changed(nullptr, &a.bow);
    a.w.Steps(1);
    EXPECT_FALSE(a.aim->gameObject().activeInHierarchy());
    EXPECT_EQ(a.movement().GetCurentMovementSpeed(), 3.5f);
    EXPECT_FALSE(a.movement().GetRangeMoving());
    EXPECT_FALSE(a.p->playerAttack->IsAttacking());
}

// Arrow keys, the right stick and the mouse held on the world all aim the same control.
TEST(JoystickAttack, EveryDeviceAims) {
    enum class Device { Arrows, Stick, Mouse };
    for (Device d : {Device::Arrows, Device::Stick, Device::Mouse}) {
        Archer a;
        switch (d) {
            case Device::Arrows:
                engine::Input::InjectKey(engine::Key::UpArrow, true);
                break;
            case Device::Stick:
                engine::Input::InjectGamepadConnected(true);
                engine::Input::InjectGamepadAxis(engine::GamepadAxis::RightY, 1.0f);
                break;
            case Device::Mouse: {
                // A point on the world straight above the adventurer, away from every control.
                engine::Screen::SetSize(1280, 720);
                engine::Camera::SetLastScreenSize({1280, 720});
                a.w.Spawn("player/MainCamera", {});
                a.w.Steps(2);
                engine::Camera* camera = engine::Camera::main();
                ASSERT_NE(camera, nullptr);
                const engine::Vec3 c = a.movement().GetPlayerColliderCenter();
                const Vec2 screen = camera->WorldToScreenPoint({c.x, c.y + 2.0f, 0.0f});
                const Vec2 bottomUp{screen.x, static_cast<float>(engine::Screen::height()) - screen.y};
                engine::Input::InjectMouseButton(0, true, bottomUp);
                break;
            }
        }
        a.w.Seconds(0.2f);
        const Vec2 got = a.aim->GetDirection();
        EXPECT_NEAR(got.x, 0.0f, 0.05f) << static_cast<int>(d);
        EXPECT_NEAR(got.y, 1.0f, 0.05f) << static_cast<int>(d);
        EXPECT_TRUE(a.aim->IsSlowed()) << static_cast<int>(d);
        if (d != Device::Mouse) {  // straight up turns the adventurer: only the zero aim is skipped
            EXPECT_EQ(a.movement().GetDirection(), engine::Vec3(0, 1, 0)) << static_cast<int>(d);
        }
        engine::Input::InjectReleaseAll();
    }
}
