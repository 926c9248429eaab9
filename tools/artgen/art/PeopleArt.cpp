/*
 * Builds the tavern_people sheet by describing each character as data and then running them all
 * through one rendering loop. A Person holds body proportions, clothing and optional gear and hand
 * item; pose lists supply the movement, and RenderHumanoid combines the two into a canvas per
 * frame. Living characters get idle and walk animations, with a seated one for those marked chill.
 * Ghosts take the floating poses for both idle and walk and are faded after rendering.
 */
#include "art/AdventurerPoses.h"
#include "art/Art.h"

namespace artgen {

namespace {

// Empty gear means none is drawn. An item is a fallback for poses that bring nothing of their own
// in the near hand.
struct Person {
    std::string name;
    Build build;
    Look look;
    std::optional<Gear> gear;
    std::optional<WeaponLook> item;
    bool chill = false, ghost = false;
};

// Seated poses that differ in a single frame, the one at n / 2, where the mug is raised, the head
// tilts and the eyes close. With n = 4 that is frame 2. The mug is set in each pose, so the render
// step leaves it in the hand.
std::vector<Pose> Sitting(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        p.rootY = -3.0f;
        p.footNear = {4.5f, 0}, p.footFar = {3.5f, 0};
        p.lean = -6;
        bool sip = i == n / 2;  // lifts the mug once per loop
        p.armNear = sip ? 120.0f : 40.0f, p.elbowNear = sip ? 60.0f : 70.0f;
        p.armFar = 20, p.elbowFar = 40;
        p.headY = sip ? 0.0f : -0.5f, p.headTilt = sip ? -8.0f : 0.0f;
        p.eyesClosed = sip;
        WeaponLook mug;
        mug.kind = WeaponKind::Mug;
        p.nearItem = mug;
        out.push_back(p);
    }
    return out;
}

// Hovering poses for ghosts. Frames 1 and 2 use a rootY of 5 and the others 4, so a loop of four
// bobs by one unit. The feet are left at their defaults.
std::vector<Pose> Float(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        p.rootY = 4.0f + ((i == 1 || i == 2) ? 1.0f : 0.0f);
        p.armNear = 30, p.elbowNear = 60, p.armFar = 25, p.elbowFar = 60;
        out.push_back(p);
    }
    return out;
}

}  // namespace

void BuildPeople(std::vector<Sheet>& out) {
    std::vector<Person> people;
    {
        // The empty braces give default proportions and look, and no gear or item; chill and ghost
        // stay false. Each character has its own block so that names like p and g can be reused.
        Person p{"keeper", {}, {}, {}, {}};
        p.build.belly = 2.0f, p.build.chestHalf = 5.0f, p.build.waistHalf = 4.6f;
        p.look.skin = pal::SkinFair, p.look.hairStyle = HairStyle::Bald, p.look.beard = BeardStyle::Moustache;
        p.look.hair = pal::HairChestnut, p.look.shirt = pal::ClothRed, p.look.sleeve = pal::ClothCream,
        p.look.pants = pal::ClothBrown;
        p.look.apron = true, p.look.apronR = MakeRamp(Hex(0xe8e0d0)), p.look.bigNose = true;
        people.push_back(p);
    }
    {
        Person p{"smith", {}, {}, {}, {}};
        p.build.chestHalf = 5.6f, p.build.waistHalf = 4.6f, p.build.armR = 1.8f, p.build.handR = 1.9f;
        p.look.skin = pal::SkinBrown, p.look.hair = pal::HairGrey, p.look.hairStyle = HairStyle::Short;
        p.look.beard = BeardStyle::Full, p.look.bareArms = true, p.look.shirt = pal::ClothGrey;
        p.look.apron = true, p.look.apronR = pal::Leather, p.look.pants = pal::ClothBlack;
        WeaponLook hammer;
        hammer.kind = WeaponKind::Hammer, hammer.length = 9, hammer.blade = pal::Iron,
        hammer.grip = pal::WoodDark;
        p.item = hammer;
        people.push_back(p);
    }
    {
        Person p{"master", {}, {}, {}, {}};
        p.look.skin = pal::SkinPale, p.look.hair = pal::HairGrey, p.look.hairStyle = HairStyle::Bald;
        p.look.beard = BeardStyle::Long, p.look.robe = true, p.look.shirt = p.look.sleeve = pal::ClothBlue;
        p.look.belt = pal::Gold;
        Gear g;
        g.helm = HelmStyle::Circlet, g.trim = pal::Gold;
        p.gear = g;
        WeaponLook quill;
        quill.kind = WeaponKind::Quill, quill.length = 6;
        p.item = quill;
        people.push_back(p);
    }
    {
        Person p{"dwarf", {}, {}, {}, {}};
        // Must be a reference: the edits have to reach p.build before p is copied into the list.
        // Legs of 5.5 under a torso of 7.5 give the squat figure.
        Build& b = p.build;
        b.legLen = 5.5f, b.torsoLen = 7.5f, b.chestHalf = 5.2f, b.waistHalf = 4.8f, b.belly = 1.0f;
        b.upperArm = 3.4f, b.foreArm = 3.0f, b.armR = 1.6f, b.legR = 1.8f, b.hipHalf = 1.9f;
        p.look.skin = pal::SkinFair, p.look.hair = pal::HairRed, p.look.beard = BeardStyle::Long;
        p.look.hairStyle = HairStyle::Short, p.look.shirt = p.look.sleeve = pal::ClothOchre,
        p.look.pants = pal::ClothBrown;
        p.look.backpack = true, p.look.bigNose = true;
        Gear g;
        g.helm = HelmStyle::Horned, g.main = pal::Iron, g.trim = pal::Bronze;
        p.gear = g;
        people.push_back(p);
    }
    {
        Person p{"patron_warrior", {}, {}, {}, {}};
        p.look.skin = pal::SkinTan, p.look.hair = pal::HairBlond, p.look.hairStyle = HairStyle::Messy;
        p.look.beard = BeardStyle::Stubble, p.look.shirt = p.look.sleeve = pal::ClothRed;
        Gear g;
        g.body = BodyArmour::Mail, g.main = pal::Iron, g.trim = pal::Leather, g.cloth = pal::ClothRed;
        p.gear = g;
        people.push_back(p);
    }
    {
        Person p{"patron_ranger", {}, {}, {}, {}};
        p.look.skin = pal::SkinBrown, p.look.hood = true, p.look.hoodR = pal::ClothTeal,
        p.look.shirt = p.look.sleeve = pal::ClothBrown;
        // cape_ is the switch that turns the cape on, while cape is its colour ramp. The hood
        // works the same way through hood and hoodR.
        p.look.pants = pal::ClothGrey, p.look.cape_ = true, p.look.cape = pal::ClothTeal;
        people.push_back(p);
    }
    {
        Person p{"patron_chill", {}, {}, {}, {}};
        p.look.skin = pal::SkinPale, p.look.hair = pal::HairChestnut, p.look.hairStyle = HairStyle::Bun;
        p.look.shirt = p.look.sleeve = pal::ClothPurple, p.look.pants = pal::ClothCream;
        p.chill = true;
        people.push_back(p);
    }
    {
        Person p{"mentor", {}, {}, {}, {}};
        p.look.skin = pal::Ghost, p.look.hair = MakeRamp(Hex(0xd0f0ff)), p.look.hairStyle = HairStyle::Bald;
        p.look.beard = BeardStyle::Long, p.look.shirt = p.look.sleeve = MakeRamp(Hex(0x6aa8c8));
        // With noLegs set there is no stride to show, which suits the floating poses that the
        // ghost flag selects below.
        p.look.belt = MakeRamp(Hex(0x4a88a8)), p.look.noLegs = true, p.look.eyeGlow = Hex(0xe8ffff);
        p.look.hood = true, p.look.hoodR = MakeRamp(Hex(0x5a98b8));
        p.ghost = true;
        people.push_back(p);
    }
    Sheet s("tavern_people");
    const int W = 48, H = 48;
    V2 ground{24, 44};
    // The feet stand at y 44 of 48, 4 pixels above the bottom edge, so the pivot is 4 / 48, about
    // 0.083. Keep it in step with ground, or characters will sink or hover.
    float py = 4.0f / H;
    for (const Person& p : people) {
        // Takes the poses by value because it writes the held item into them. It captures p by
        // reference and is used within the same pass of the loop.
        auto render = [&](std::vector<Pose> ps) {
            std::vector<Canvas> v;
            for (Pose& q : ps) {
                // A pose that already holds something keeps it. Otherwise the person's own item
                // goes in, with the hammer at angle 10 and anything else, here the quill, at 60.
                if (p.item && !q.nearItem)
                    q.nearItem = p.item, q.nearItemAngle = p.item->kind == WeaponKind::Hammer ? 10.0f : 60.0f;
                Canvas c = RenderHumanoid(W, H, ground, p.build, p.look, q, p.gear ? &*p.gear : nullptr);
                // Fading the finished canvas treats the figure as one image, so overlapping body
                // parts do not show through each other.
                if (p.ghost) c.Fade(0.78f);
                v.push_back(c);
            }
            return v;
        };
        // Ghosts leave the loop early, so chill has no effect on them. Their idle and walk share
        // the same four poses and differ only in the rate value, 5 against 6.
        if (p.ghost) {
            s.AddAnim(p.name + "_idle", render(Float(4)), 0.5f, py, 5, true);
            s.AddAnim(p.name + "_walk", render(Float(4)), 0.5f, py, 6, true);
            continue;
        }
        s.AddAnim(p.name + "_idle", render(IdlePoses(4)), 0.5f, py, 5, true);
        s.AddAnim(p.name + "_walk", render(WalkPoses(6)), 0.5f, py, 10, true);
        if (p.chill) s.AddAnim(p.name + "_chill", render(Sitting(4)), 0.5f, py, 3, true);
    }
    out.push_back(s);
}

}  // namespace artgen
