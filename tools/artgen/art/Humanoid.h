#pragma once
#include <optional>

#include "art/Weapons.h"
#include "core/Figure.h"

namespace artgen {

/// Body proportions in pixels (rig space: x right toward the facing side, y up from the ground).
struct Build {
    float legLen = 8.5f, hipHalf = 1.7f, legR = 1.7f, footLen = 2.0f;
    float torsoLen = 8.5f, chestHalf = 4.4f, waistHalf = 3.8f, belly = 0;
    float headRx = 5.5f, headRy = 5.2f, neck = 0.2f;
    float upperArm = 4.0f, foreArm = 3.6f, armR = 1.45f, handR = 1.6f;
    float shoulderNear = 2.4f, shoulderFar = -3.0f;
};

enum class HairStyle { Bald, Short, Messy, Long, Ponytail, Mohawk, Topknot, Bun, Spiky };
enum class BeardStyle { None, Stubble, Full, Long, Moustache };

/// Colours and features of one person; the body shape stays in `Build`.
struct Look {
    Ramp skin = pal::SkinFair, hair = pal::HairBrown, shirt = pal::ClothBlue, sleeve = pal::ClothBlue;
    Ramp pants = pal::ClothBrown, boots = pal::LeatherDark, belt = pal::Leather, cape = pal::ClothRed;
    HairStyle hairStyle = HairStyle::Short;
    BeardStyle beard = BeardStyle::None;
    bool bareArms = false, bareChest = false, barefoot = false, cape_ = false, apron = false;
    Ramp apronR = pal::ClothCream;
    bool pointyEars = false, tusks = false, bigNose = false, hood = false;
    Ramp hoodR = pal::ClothGreen;
    std::optional<Rgba> eyeGlow;  // glowing eyes instead of dark ones
    Rgba eye = Hex(0x2a1e2e);
    bool robe = false;    // a long skirt over the legs
    bool noLegs = false;  // a ghost: the robe trails off into a wisp
    bool backpack = false;
    Ramp packR = pal::Leather;
};

enum class HelmStyle { None, Cap, Coif, Helm, GreatHelm, WizardHat, Hood, Circlet, Horned };
enum class BodyArmour { None, Jerkin, Mail, Plate, Robe };

/// An armour set drawn over the body.
struct Gear {
    HelmStyle helm = HelmStyle::None;
    BodyArmour body = BodyArmour::None;
    Ramp main = pal::Steel, trim = pal::Bronze, cloth = pal::ClothBlue;
    bool pauldrons = false, gauntlets = false, greaves = false, bracers = false, studs = false, plume = false;
    bool longSkirt = false;
    Ramp plumeR = pal::ClothRed;
    /// Drawn as an overlay over any look (the adventurer's armour): the helmet hides every look's hair.
    bool coversAnyHair = false;
};

/// One frame of the rig. Angles in degrees; arm angles from hanging straight down,
/// positive swings the arm forward (toward +x) and up.
struct Pose {
    float rootX = 0, rootY = 0;  // hip offset
    float lean = 0;              // torso tilt, positive forward
    V2 footNear{1.5f, 0},
        footFar{-1.5f, 0};  // foot position relative to its hip (x) and height above ground (y)
    float armNear = -10, armFar = 12, elbowNear = 15, elbowFar = 15;
    float headX = 0, headY = 0, headTilt = 0;
    float rotation = 0;  // whole-figure turn (roll, falling), about `pivot`
    V2 pivot{0, 10};
    float squash = 1;  // vertical scale of the torso (crouch)
    bool eyesClosed = false, mouthOpen = false;
    // A held item in the near hand: angle in image degrees (-90 = up) or relative to the forearm.
    std::optional<WeaponLook> nearItem, farItem;
    float nearItemAngle = -20, farItemAngle = -20;
    bool itemBehind = false;   // near item drawn behind the body (sheathed look)
    bool itemRelative = true;  // item angles are offsets from "held forward in the fist"
};

/// Layer groups reported by the figure.
enum Group { kGroupShadow = 1, kGroupBody = 2, kGroupGear = 3, kGroupItem = 4 };

/// Draws a person into `f` with its feet at image point `ground`.
void DrawHumanoid(Figure& f, V2 ground, const Build& b, const Look& look, const Pose& pose,
                  const Gear* gear = nullptr, bool shadow = true);

/// Renders a person on a fresh w by h canvas.
Canvas RenderHumanoid(int w, int h, V2 ground, const Build& b, const Look& look, const Pose& pose,
                      const Gear* gear = nullptr, bool shadow = true);

/// Only the armour pixels that change the body's picture, so they can be drawn over any skin.
Canvas RenderGearOverlay(int w, int h, V2 ground, const Build& b, const Look& look, const Pose& pose,
                         const Gear& gear);

}  // namespace artgen
