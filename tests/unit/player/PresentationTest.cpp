/*
 * Checks what the player gets to see and hear: looks and armour matched to the body's frame, the
 * held weapon and its control, camera follow and shake, lights, draw order and the dodge flash. A
 * test changes equipment, a sprite, a setting or a position and then steps the world, since much
 * of this is worked out while frames run. Where chance is involved, the values are pushed into the
 * world's random source before the step that draws them, which makes the result exact.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "PlayerWorld.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteLibrary.h"
#include "player/BurningObject.h"
#include "player/DynamicLayerRenderer.h"
#include "player/EvadeVisual.h"
#include "player/FrameNumber.h"
#include "player/JoystickHandle.h"
#include "player/LampLogic.h"
#include "player/PlayerCamera.h"
#include "player/ScreenShakeController.h"
#include "player/TourchLight.h"
#include "player/WeaponAudioHandle.h"
#include "player/WeaponRenderer.h"

using engine::Vec2;

namespace {

// Hands out the library's own pointer, so sprites can be compared by address.
const engine::Sprite* Sprite(const char* name) {
    return engine::SpriteLibrary::Instance().FindSprite(name);
}

// Collects the frames that share a prefix and cuts the list to `keep` entries. With 10 kept, a
// body on frame 7 still finds its match and one on frame 12 does not; the default is large enough
// to leave the sets used here whole.
engine::SpriteFrames Frames(const char* prefix, size_t keep = 1000) {
    engine::SpriteFrames f;
    std::string error;
    EXPECT_TRUE(engine::SpriteFrames::Resolve(prefix, f, error)) << error;
    if (f.frames.size() > keep) f.frames.resize(keep);
    return f;
}

// A piece of equipment of the given slot, drawn with the given frames.
struct Piece : EquipmentItem {
    // The leading :: is needed because EquipmentItem has a member function called EquipmentType,
    // which hides the enum's name inside the class. Leaving out the frames gives a piece without
    // any sprites.
    Piece(::EquipmentType slot, engine::SpriteFrames frames = {}) {
        equipmentType = slot;
        IdleAnimation = std::move(frames);
    }
};

}  // namespace

TEST(FrameNumber, ReadsOneToThreeDigitsAfterTheLastUnderscore) {
    struct Case {
        const char* name;
        std::optional<int> frame;
    };
    // The cases without a number cover nothing after the underscore, no underscore at all, letters
    // in place of digits, and a digit followed by a letter.
    const std::vector<Case> cases = {
        {"adventurer/walk_7", 7},  {"adventurer/swing_12", 12}, {"adventurer/x_105", 105}, {"_3", 3},
        {"a_", std::nullopt},      {"12", std::nullopt},        {"idle_ab", std::nullopt}, {"", std::nullopt},
        {"walk_1x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FrameNumber::Read(c.name), c.frame) << c.name;
}

// The look follows the body's frame number; look 0 is the base; a short look shows no body past its end;
// a bad name changes nothing.
TEST(PlayerSkin, TheLookFollowsTheBodyFrame) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    PlayerSkin& skin = *p->skin;
    engine::SpriteRenderer& body = *p->spriteRenderer;
    body.SetEnabled(true);
    p->gameObject().GetComponent<engine::Animator>()->SetEnabled(false);  // the test sets the body's frame

    const engine::SpriteFrames ranger = Frames("adventurer_skins/ranger_");
    skin.SetSkin(&ranger, 2);
    EXPECT_EQ(skin.GetID(), 2);
    // The body's sprite is both the input and the output of the skin, which replaces it during the
    // step; it therefore has to be set again before every check.
    body.sprite = Sprite("adventurer/walk_7");
    w.Steps(1);
    EXPECT_EQ(body.sprite, ranger.Frame(7));
    // The current skin is the look's frame 0, whatever frame the body is showing.
    EXPECT_EQ(skin.GetCurrentSkin(), ranger.Frame(0));

    const engine::SpriteFrames shortLook = Frames("adventurer_skins/sellsword_", 10);
    skin.SetSkin(&shortLook, 3);
    body.sprite = Sprite("adventurer/swing_12");
    w.Steps(1);
    EXPECT_EQ(body.sprite, nullptr);

    // The id is refused along with the null look, so the skin stays at 3 and does not become 4.
    skin.SetSkin(nullptr, 4);  // ignored
    EXPECT_EQ(skin.GetID(), 3);
    // Look 0 wins over the frames passed with it: the ranger frames are given, yet the body keeps
    // its own sprite.
    skin.SetSkin(&ranger, 0);
    body.sprite = Sprite("adventurer/swing_12");
    w.Steps(1);
    EXPECT_EQ(body.sprite, Sprite("adventurer/swing_12"));
    EXPECT_EQ(skin.GetCurrentSkin(), Sprite("adventurer_skins/rookie_0"));
}

// Armour draws the body's frame one step above it; a missing frame is reported and cleared; armour off
// clears it.
TEST(EquipmentAnimationHandler, ArmourFollowsTheBodyAndReportsMissingFrames) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    // A running animator could set the body's sprite itself and undo the frame chosen by the test.
    p->gameObject().GetComponent<engine::Animator>()->SetEnabled(false);
    EquipmentAnimationHandler& eq = *p->equipmentAnimationHandler;
    Piece armour(EquipmentType::Armor, Frames("adventurer_armour/leather_", 10));
    PlayerEquipment::Changed(&armour, nullptr);
    p->spriteRenderer->sprite = Sprite("adventurer/walk_7");
    w.Steps(1);
    ASSERT_NE(eq.ArmorSprite(), nullptr);
    EXPECT_EQ(eq.ArmorSprite()->sprite, armour.IdleAnimation.Frame(7));
    EXPECT_EQ(eq.ArmorSprite()->sortingOrder, p->spriteRenderer->sortingOrder + 1);
    EXPECT_EQ(p->ArmorSprite(), armour.IdleAnimation.Frame(0));

    p->spriteRenderer->sprite = Sprite("adventurer/swing_12");
    // Two steps with the same missing frame must give one log line, not one for each frame drawn.
    w.Steps(2);
    EXPECT_EQ(eq.ArmorSprite()->sprite, nullptr);
    EXPECT_EQ(w.headless.log().Count("Sprite with Index: 12 does not exist in Animation Sprites!"), 1);

    // No frames at all is a different case from one missing frame and has its own message.
    Piece bare(EquipmentType::Armor);
    PlayerEquipment::Changed(&bare, &armour);
    w.Steps(1);
    EXPECT_TRUE(w.headless.log().Contains("Missing Animation Sprites"));

    PlayerEquipment::Changed(nullptr, &bare);
    w.Steps(1);
    EXPECT_FALSE(eq.ArmorEquiped());
    EXPECT_EQ(eq.ArmorSprite()->sprite, nullptr);
    EXPECT_EQ(p->ArmorSprite(), nullptr);
}

// The held weapon points where the adventurer aims: the icon's diagonal ends 10° past the aim,
// counter-clockwise, the icon mirrored on the left.
TEST(EquipmentAnimationHandler, WeaponTurnsToTheAim) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    EquipmentAnimationHandler& eq = *p->equipmentAnimationHandler;
    TestWeapon sword;
    sword.sprite = Sprite("icons_items/sword_short");
    eq.RotateWeapon({1, 0});
    EXPECT_EQ(eq.weaponAnimator->transform().localEulerAngles().z, 0.0f);  // nothing held: not turned
    PlayerEquipment::Changed(&sword, nullptr);
    EXPECT_EQ(eq.WeaponSprite()->sprite, sword.sprite);
    struct Case {
        Vec2 dir;
        float iconAngle;  // where the icon's up-right diagonal ends, degrees
    };
    // The expected angle is the aim plus 10: straight up is 90 and gives 100, down-left is 225 and
    // gives 235.
    for (const Case& c :
         {Case{{1, 0}, 10.0f}, Case{{0, 1}, 100.0f}, Case{{-1, 0}, 190.0f}, Case{{-1, -1}, 235.0f}}) {
        // The adventurer faces the aim, as its movement turns it.
        p->transform().SetLocalEulerAngles({0, c.dir.x < 0 ? 180.0f : 0.0f, 0});
        eq.RotateWeapon(c.dir);
        // Measured in world space, so the adventurer's half turn to the left is included along
        // with the weapon's own rotation.
        const Vec2 diagonal = eq.weaponAnimator->transform().TransformDirection(Vec2{1, 1}.Normalized());
        float angle = std::atan2(diagonal.y, diagonal.x) * 57.29578f;
        // atan2 answers between -180 and 180 degrees, so 190 arrives as -170 and is brought back
        // by adding 360.
        if (angle < 0) angle += 360.0f;
        EXPECT_NEAR(angle, c.iconAngle, 0.01f) << c.dir.x << "," << c.dir.y;
    }
    PlayerEquipment::Changed(nullptr, &sword);
    EXPECT_EQ(eq.WeaponSprite()->sprite, nullptr);
    EXPECT_EQ(eq.weaponAnimator->transform().localEulerAngles().z, 0.0f);
}

// A bow shows the aiming joystick, unequipping it the button again; a ring changes neither, nor the
// weapon's layer and sounds.
TEST(JoystickHandle, TheWeaponChoosesTheControl) {
    // The data assets are loaded because the bow, sword and ring are looked up in the catalogue.
    PlayerWorld w(true);
    PlayerOnScene* p = w.Adventurer();
    engine::GameObject* controls = w.Spawn("interface/CombatControls", {});
    w.Steps(1);
    auto* handle = controls->GetComponent<JoystickHandle>();
    ASSERT_EQ(handle->joysticks.size(), 3u);
    // The order in the list matters: index 1 is the plain attack button and index 2 the aiming
    // stick.
    engine::GameObject* button = handle->joysticks[1].Get();
    engine::GameObject* aim = handle->joysticks[2].Get();
    auto* weapon = p->gameObject().GetComponentInChildren<WeaponRenderer>(true);
    auto* sounds = p->gameObject().GetComponentInChildren<WeaponAudioHandle>(true);
    auto* weaponAnimator = p->equipmentAnimationHandler->weaponAnimator.Get();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(aim->activeSelf());

    auto* bow = static_cast<EquipmentItem*>(engine::AssetDatabase::Find("items/weapons/ShortBow"));
    auto* sword = static_cast<EquipmentItem*>(engine::AssetDatabase::Find("items/weapons/ShortSword"));
    auto* ring = static_cast<EquipmentItem*>(engine::AssetDatabase::Find("items/rings/CopperRing"));
    ASSERT_TRUE(bow && sword && ring);
    PlayerEquipment::Changed(bow, nullptr);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(aim->activeSelf());
    EXPECT_EQ(weapon->CurrentAnimLayer(), static_cast<int>(EAttackAnimationType::Range));
    EXPECT_EQ(weaponAnimator->GetLayerWeight(1), 1.0f);
    EXPECT_EQ(sounds->StartClip(), "BowDraw");

    // The ring arrives with no previous item while the bow is still held, so anything listening
    // has to look at the slot and not just at the latest change.
    PlayerEquipment::Changed(ring, nullptr);
    EXPECT_TRUE(aim->activeSelf());
    EXPECT_EQ(weapon->CurrentWeapon(), bow);
    EXPECT_EQ(sounds->StartClip(), "BowDraw");

    PlayerEquipment::Changed(sword, bow);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(aim->activeSelf());
    // The bow's layer 1 has to be turned off as the sword's layer 2 comes on, or both would keep
    // their weight.
    EXPECT_EQ(weaponAnimator->GetLayerWeight(1), 0.0f);
    EXPECT_EQ(weaponAnimator->GetLayerWeight(2), 1.0f);
    EXPECT_EQ(sounds->StartClip(), "SwordStart");

    PlayerEquipment::Changed(nullptr, sword);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(weapon->CurrentAnimLayer(), 0);
    EXPECT_EQ(weapon->CurrentWeapon(), nullptr);
    EXPECT_EQ(sounds->StartClip(), "");
}

// The swing runs at 0.66 / attack speed; a speed of 0 or less keeps the pace (and warns); the sets
// alternate.
TEST(WeaponRenderer, SwingPaceAndSets) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    auto* weapon = p->gameObject().GetComponentInChildren<WeaponRenderer>(true);
    auto* animator = p->equipmentAnimationHandler->weaponAnimator.Get();
    TestWeapon sword;
    PlayerEquipment::Changed(&sword, nullptr);
    // 0.66 / 1.1 = 0.6, the animator speed expected below.
    p->stats->attackSpeed.baseValue = 1.1f;
    weapon->OnAttackStart(AttackType::Melee);
    EXPECT_NEAR(animator->speed, 0.6f, 1e-5f);
    EXPECT_TRUE(animator->GetBool("Attack"));
    // Dividing by this 0 would give no usable speed, so the 0.6 from the previous swing has to
    // survive.
    p->stats->attackSpeed.baseValue = 0.0f;
    weapon->OnAttackStart(AttackType::Melee);
    EXPECT_NEAR(animator->speed, 0.6f, 1e-5f);
    EXPECT_TRUE(w.headless.log().Contains("is not above 0"));
    // Moved away on purpose, so that the end of the attack has something to put back.
    weapon->transform().SetLocalPosition({0.3f, 0.1f, 0});
    weapon->OnAttackEnd(AttackType::Melee);
    EXPECT_FALSE(animator->GetBool("Attack"));
    EXPECT_EQ(weapon->transform().localPosition(), weapon->position);
    // The calls give 1, 0, 1, and the shared swing index then holds the latest of them.
    EXPECT_EQ(weapon->GenerateAttackSet(), 1);
    EXPECT_EQ(weapon->GenerateAttackSet(), 0);
    EXPECT_EQ(weapon->GenerateAttackSet(), 1);
    EXPECT_EQ(ItemLinks::PreviousSwingIndex(), 1);
    EXPECT_EQ(weapon->GenerateAttackFX(), nullptr);  // this weapon has no attack effect
}

TEST(PlayerCamera, FollowsWithSmoothingAndZoomsAtDeath) {
    PlayerWorld w;
    w.Spawn("player/MainCamera", {});
    PlayerOnScene* p = w.Adventurer({0, 0});
    PlayerCamera& cam = *PlayerCamera::Instance;
    EXPECT_NEAR(cam.transform().position().x, 0.0f, 1e-4f);
    // The body jumps 10 units at once, which leaves the camera a known distance to close in the
    // next step.
    p->rb->SetPosition({10, 0});
    w.Steps(1);
    // One step: the way to the target times smoothSpeed × step (6 × 0.02).
    EXPECT_NEAR(cam.transform().position().x, 10.0f * 0.12f, 1e-3f);
    cam.SetOffset({1, 0});
    EXPECT_EQ(cam.offset.x, 1.0f);
    // From here the death view owns the offset, and the (0, 1) asked for next must be ignored.
    cam.ZoomInToPlayer();
    cam.SetOffset({0, 1});
    EXPECT_EQ(cam.offset, engine::Vec3(0, 0, -3));  // dead: the lock no longer leans it
    auto* camera = cam.gameObject().GetComponent<engine::Camera>();
    w.Seconds(2.0f);
    EXPECT_NEAR(camera->orthographicSize, cam.deathZoomSize, 1e-3f);
}

// The shake is drawn over the follow and leaves nothing; strength scales it; a zero length shakes nothing.
TEST(ScreenShakeController, ShakeValuesStrengthAndZeroLength) {
    PlayerWorld w;
    w.Spawn("player/MainCamera", {});
    PlayerOnScene* p = w.Adventurer({0, 0});
    (void)p;
    w.Steps(2);
    ScreenShakeController& shaker = *ScreenShakeController::Instance;
    // The fade rate is the power divided by the length, 1.0 / 0.5 = 2 a second, so the power
    // reaches zero as the time runs out.
    shaker.StartShake(0.5f, 1.0f);
    EXPECT_EQ(shaker.ShakeTimeRemaining(), 0.5f);
    EXPECT_EQ(shaker.ShakePower(), 1.0f);
    EXPECT_EQ(shaker.ShakeFadeTime(), 2.0f);
    EXPECT_EQ(shaker.ShakeRotation(), 7.5f);
    w.headless.random().Push({1.0, -1.0, -1.0});  // a, b, and r
    w.Steps(1);
    // One step takes 2 × 0.02 off the power and leaves 0.96. The offset checked below is still a
    // full 1.0, so it was drawn with the power from before the fade.
    EXPECT_NEAR(shaker.ShakePower(), 1.0f - 2.0f * 0.02f, 1e-5f);
    EXPECT_NEAR(shaker.CurrentOffset().x, 1.0f, 1e-5f);
    EXPECT_NEAR(shaker.CurrentOffset().y, -1.0f, 1e-5f);
    // The follow position is kept apart from the shake; the camera's transform is the sum of the
    // two, which is how the shake can vanish without leaving a drift.
    const float follow = PlayerCamera::Instance->FollowPosition().x;
    EXPECT_NEAR(shaker.transform().position().x, follow + 1.0f, 1e-4f);
    // About 0.48 s of the shake is left, so 0.6 s runs past its end.
    w.Seconds(0.6f);
    EXPECT_EQ(shaker.CurrentOffset(), engine::Vec3{});
    EXPECT_NEAR(shaker.transform().localEulerAngles().z, 0.0f, 1e-5f);
    EXPECT_EQ(shaker.transform().position(), PlayerCamera::Instance->FollowPosition());

    // A length of 0 would mean dividing the power by zero, so neither this call nor the negative
    // one may start a shake or spoil the fade rate.
    shaker.StartShake(0.0f, 1.0f);
    shaker.StartShake(-1.0f, 1.0f);
    EXPECT_LE(shaker.ShakeTimeRemaining(), 0.0f);  // nothing started
    EXPECT_FALSE(std::isnan(shaker.ShakeFadeTime()));

    engine::SettingsTable::Main().Set("ShakeStrength", 0.0f);
    shaker.StartShake(0.5f, 1.0f);
    w.Steps(3);
    EXPECT_EQ(shaker.CurrentOffset(), engine::Vec3{});
    EXPECT_EQ(shaker.CurrentTilt(), 0.0f);
    // The settings table outlives this world and PlayerWorld does not reset this entry, so it is
    // put back for the tests that follow.
    engine::SettingsTable::Main().Set("ShakeStrength", 1.0f);
}

// The lamp burns out after its time; a burnable that stays a second catches fire and is gone 20 s
// later; one that leaves within the second never burns.
TEST(LampLogic, LampSetsBurnablesAlight) {
    PlayerWorld w;
    engine::GameObject* lamp = w.Spawn("player/Lamp", {0, 0});
    engine::GameObject* stays = w.Spawn("player/BurnableCrate", {1, 0});
    w.Steps(2);
    auto* logic = lamp->GetComponent<LampLogic>();
    EXPECT_TRUE(logic->IsLit());
    EXPECT_TRUE(logic->IgnitionPending());
    // With the two steps above this makes 0.94 s, just short of the second needed; the next 0.2 s
    // takes it to 1.14 s.
    w.Seconds(0.9f);
    EXPECT_FALSE(stays->GetComponent<BurningObject>()->IsBurning());
    w.Seconds(0.2f);
    ASSERT_TRUE(stays->GetComponent<BurningObject>()->IsBurning());
    EXPECT_TRUE(stays->GetComponent<BurningObject>()->Light->enabled());

    engine::GameObject* leaves = w.Spawn("player/BurnableBarrel", {-1, 0});
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> burning = stays;
    w.Seconds(0.5f);
    // Taken away after 0.5 s of the needed second. The wait that follows is longer than the rest
    // of that second, so an ignition that was not called off would show.
    leaves->GetComponent<engine::Rigidbody2D>()->SetPosition({-10, 0});
    w.Seconds(1.5f);
    EXPECT_FALSE(leaves->GetComponent<BurningObject>()->IsBurning());
    // The crate caught fire about 1 s in, and this ends at about 23 s, past its 20 s of burning.
    w.Seconds(20.0f);
    EXPECT_FALSE(burning);
    w.Seconds(10.0f);
    EXPECT_FALSE(logic->IsLit());  // 30 s
}

TEST(TourchLight, IntensityIsDrawnEveryFrame) {
    PlayerWorld w;
    engine::GameObject* torch = w.Spawn("player/Torch", {0, 0});
    auto* flicker = torch->GetComponentInChildren<TourchLight>();
    // Two values for two frames: the lowest intensity must show after the first step and the
    // highest after the second, so one draw is made per frame.
    w.headless.random().Push({flicker->minInt, flicker->maxInt});
    w.Steps(1);
    EXPECT_EQ(flicker->light->intensity, flicker->minInt);
    w.Steps(1);
    EXPECT_EQ(flicker->light->intensity, flicker->maxInt);
}

TEST(DynamicLayerRenderer, LowerSpritesDrawInFront) {
    PlayerWorld w;
    auto make = [&](float y, bool once) {
        engine::GameObject* go = engine::GameObject::Create("Sprite");
        go->transform().SetPosition({0, y, 0});
        go->AddComponent<engine::SpriteRenderer>();
        auto* d = go->AddComponent<DynamicLayerRenderer>();
        d->offSet = 0.5f;
        d->runOnlyOnce = once;
        return go;
    };
    // The two sprites differ in height and in whether they are ordered once or repeatedly.
    engine::GameObject* high = make(2.25f, false);
    engine::GameObject* low = make(-1.0f, true);
    w.Steps(2);
    EXPECT_EQ(high->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0);  // not before 0.1 s
    w.Seconds(0.1f);
    EXPECT_EQ(high->GetComponent<engine::SpriteRenderer>()->sortingOrder, 4977);  // trunc(5000 - 22.5 - 0.5)
    // Lower means a larger order: 5000 + 10 - 0.5 = 5009.5, cut to 5009.
    EXPECT_EQ(low->GetComponent<engine::SpriteRenderer>()->sortingOrder, 5009);
    EXPECT_EQ(low->GetComponent<DynamicLayerRenderer>(), nullptr);  // ordered once, then gone
    high->transform().SetPosition({0, -3, 0});
    w.Seconds(0.3f);
    // The repeating one follows its move: 5000 + 30 - 0.5 = 5029.5, cut to 5029.
    EXPECT_EQ(high->GetComponent<engine::SpriteRenderer>()->sortingOrder, 5029);
}

TEST(EvadeVisual, ADodgeFlashesAndShowsTheLabel) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    auto* evade = p->gameObject().GetComponent<EvadeVisual>();
    // The event is raised directly, so the test does not depend on the chance of a dodge.
    p->stats->OnEvadeTriggered.Invoke();
    EXPECT_EQ(evade->EvadeValue(), 1.0f);
    w.Seconds(0.2f);
    EXPECT_EQ(evade->EvadeValue(), 1.0f);
    // The flash is still full at 0.2 s and has to be gone by 0.26 s.
    w.Seconds(0.06f);
    EXPECT_EQ(evade->EvadeValue(), 0.0f);
    // The dodge and the death fall in the same frame, before a step runs, and the death has to
    // win.
    p->stats->OnEvadeTriggered.Invoke();
    p->stats->CurrentHealth(0.0f);
    w.Steps(1);
    EXPECT_EQ(evade->EvadeValue(), 0.0f);  // no flash on a dying adventurer
}

// Every armour of the catalogue draws over every body frame.
TEST(ArmourData, EveryArmourCoversTheBodyFrames) {
    PlayerWorld w(true);
    int armours = 0;
    for (EquipmentItem* piece : engine::AssetDatabase::All<EquipmentItem>()) {
        if (piece->EquipmentType() != EquipmentType::Armor) continue;
        ++armours;
        // Frame numbers run from 0 to 42 inclusive, 43 in all; a gap would leave the body without
        // armour in that pose.
        for (int n = 0; n <= 42; ++n)
            EXPECT_NE(piece->IdleAnimation.Frame(n), nullptr) << piece->itemName << " frame " << n;
    }
    // Without any armour in the catalogue the loop would check nothing and the test would pass.
    EXPECT_GT(armours, 0);
}
