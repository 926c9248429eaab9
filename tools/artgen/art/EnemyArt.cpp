/*
 * Turns short descriptions of five armed foes into animated sprite sheets. BuildEnemies fills one
 * EnemyDef per foe with proportions, colours, gear and weapons, and MakeEnemySheet makes a Sheet
 * from each. Idle and walk begin as shared poses that WithItems adapts, while windup, attack, hurt
 * and dead are posed here on top of Base, with the fight style choosing how the arms move. The
 * poses all end in one RenderHumanoid call, so a new foe needs only a new description unless it
 * fights in a new way.
 */
#include "art/AdventurerPoses.h"
#include "art/Art.h"

namespace artgen {

namespace {

// Selects the arm and weapon handling in the pose builders. OneHand has no test of its own: it
// takes the final else branches, so a new style without its own branch would swing like a
// one-handed fighter.
enum class Fight { OneHand, TwoHand, Dagger, Bow };

// BuildEnemies fills this by position in braces, so the field order matters: a new field in the
// middle would shift the later initialisers. An empty gear, weapon or offhand means the foe has
// none.
struct EnemyDef {
    std::string sheet;
    int w, h;
    Build build;
    Look look;
    std::optional<Gear> gear;
    Fight fight;
    std::optional<WeaponLook> weapon, offhand;
    bool roll = false;
};

// Common starting stance, carrying copies of the foe's items so that a pose can change or drop its
// weapon without touching the description. The builders overwrite only what their move needs and
// inherit the rest.
Pose Base(const EnemyDef& e) {
    Pose p;
    p.footNear = {1.6f, 0}, p.footFar = {-1.4f, 0};
    p.nearItem = e.weapon;
    p.farItem = e.offhand;
    p.farItemAngle = 0;
    if (e.fight == Fight::Bow) p.armNear = 25, p.nearItemAngle = 90, p.elbowNear = 10;
    if (e.fight == Fight::TwoHand) p.armFar = 25, p.armNear = 15;
    return p;
}

// Puts this foe's items into ready-made poses, which know nothing of its weapon. The poses are
// taken by value, so the edits stay local to the returned list.
std::vector<Pose> WithItems(const EnemyDef& e, std::vector<Pose> ps) {
    for (Pose& p : ps) {
        Pose b = Base(e);
        p.nearItem = b.nearItem, p.farItem = b.farItem, p.farItemAngle = b.farItemAngle;
        // A bow arm never hangs below 20, yet a higher swing from the pose is kept: 12 becomes 20,
        // while 35 stays 35.
        if (e.fight == Fight::Bow) p.armNear = std::max(p.armNear, 20.0f), p.nearItemAngle = 90;
        // The far arm trails the near one by a fixed 8 so both hands stay together on the shaft.
        // Windup, Attack and Hurt use the same offset.
        if (e.fight == Fight::TwoHand) p.armFar = p.armNear + 8, p.elbowFar = p.elbowNear;
    }
    return ps;
}

std::vector<Pose> Windup(const EnemyDef& e) {
    std::vector<Pose> out;
    for (int i = 0; i < 3; ++i) {
        Pose p = Base(e);
        // Runs 1/3, 2/3, 1, so the first frame already shows movement and the last reaches the
        // full windup. A melee arm rises through 70, 120 and 170.
        float t = (i + 1) / 3.0f;
        p.footNear = {2.6f, 0}, p.footFar = {-2.4f, 0};
        if (e.fight == Fight::Bow) {
            p.armNear = 88, p.elbowNear = 0, p.nearItemAngle = 90;
            // The far elbow folds from about 77 to 150 as the string comes back, in step with the
            // draw value set below.
            p.armFar = 86, p.elbowFar = 40 + 110 * t;
            // Dereferences the optional, so a foe with Fight::Bow must have a weapon. Attack
            // relies on the same rule.
            p.nearItem->draw = t;
            p.lean = -3;
        } else {
            p.lean = -8 * t;
            p.armNear = 20 + 150 * t, p.elbowNear = 20;
            p.rootY = -t;
            if (e.fight == Fight::TwoHand)
                p.armFar = p.armNear + 8, p.elbowFar = 20;
            else
                p.armFar = 10 - 30 * t;
        }
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Attack(const EnemyDef& e) {
    std::vector<Pose> out;
    // Swing angles for the one-handed and two-handed branch: the arm drops quickly from 110 to 55,
    // then slows towards 5. The dagger branch shares only the leans.
    const float arms[] = {110, 55, 20, 5};
    const float leans[] = {12, 16, 10, 4};
    for (int i = 0; i < 4; ++i) {
        Pose p = Base(e);
        p.footNear = {3.0f, 0}, p.footFar = {-2.6f, 0};
        if (e.fight == Fight::Bow) {
            p.armNear = 88, p.elbowNear = 0, p.nearItemAngle = 90;
            // After the release the string hand sinks 25 per frame, from 100 to 25, while the bow
            // arm stays level at 88.
            p.armFar = 100 - i * 25.0f, p.elbowFar = 20;
            p.nearItem->draw = 0;
            p.lean = -2 + i;
        } else if (e.fight == Fight::Dagger) {
            p.lean = leans[i];
            // A thrust rather than a swing: the arm goes 70, 95, 30, 15, and the elbow is straight
            // only in the second frame, where the blade reaches furthest.
            p.armNear = i == 0 ? 70.0f : (i == 1 ? 95.0f : 60.0f - i * 15), p.elbowNear = i == 1 ? 0 : 25;
            p.nearItemAngle = 90;
        } else {
            p.lean = leans[i];
            p.armNear = arms[i], p.elbowNear = 5;
            p.rootY = i < 2 ? -1.0f : -0.5f;
            if (e.fight == Fight::TwoHand)
                p.armFar = p.armNear + 8, p.elbowFar = 5;
            else
                p.armFar = -40;
        }
        out.push_back(p);
    }
    return out;
}

// Two recoil frames, a hard jerk back to -14 and then a partial recovery to -6. The mouth is open
// only in the first.
std::vector<Pose> Hurt(const EnemyDef& e) {
    std::vector<Pose> out;
    for (int i = 0; i < 2; ++i) {
        Pose p = Base(e);
        p.lean = i == 0 ? -14.0f : -6.0f;
        p.headX = -0.6f;
        p.armNear = -35, p.armFar = -25;
        if (e.fight == Fight::TwoHand) p.armFar = p.armNear + 8;
        p.eyesClosed = true, p.mouthOpen = i == 0;
        p.footFar = {-3.0f, 0};
        out.push_back(p);
    }
    return out;
}

// Tips the body over backwards around a point near the legs. The last two poses are identical, so
// the animation ends by holding the body at -90.
std::vector<Pose> Dead(const EnemyDef& e, float lieX) {
    std::vector<Pose> out;
    const float rot[] = {0, -30, -60, -90, -90};
    for (int i = 0; i < 5; ++i) {
        Pose p = Base(e);
        p.lean = i == 0 ? -16.0f : -6.0f;
        p.rootY = i == 0 ? -1.0f : -2.0f;
        p.rotation = rot[i], p.pivot = {lieX, 3.0f};
        p.armNear = i < 3 ? -45.0f : 10.0f, p.armFar = i < 3 ? -40.0f : 20.0f;
        p.eyesClosed = true, p.mouthOpen = i < 3;
        if (i >= 3) p.nearItem.reset();  // the weapon falls from the hand
        out.push_back(p);
    }
    return out;
}

// One tucked pose turned through five angles. It starts from a plain Pose instead of Base, so it
// holds no items and MakeEnemySheet has to add the weapon. The last angle is 350, which avoids
// repeating the first frame.
std::vector<Pose> GoblinRoll() {
    std::vector<Pose> out;
    for (float r : {0.0f, 90.0f, 180.0f, 270.0f, 350.0f}) {
        Pose p;
        p.rootY = -2.5f, p.lean = 45, p.squash = 0.8f;
        p.footNear = {2.0f, 2.0f}, p.footFar = {1.0f, 1.5f};
        p.armNear = 70, p.elbowNear = 90, p.armFar = 60, p.elbowFar = 90;
        p.headY = -0.8f;
        p.rotation = r, p.pivot = {1.0f, 7.0f};
        p.eyesClosed = true;
        out.push_back(p);
    }
    return out;
}

Sheet MakeEnemySheet(const EnemyDef& e) {
    Sheet s(e.sheet);
    V2 ground{e.w / 2.0f, float(e.h - 4)};
    // The same 4 pixels as in ground, expressed as a fraction of the height, so the pivot sits at
    // the feet for any canvas size. Change both together, or the foe will float or sink.
    float py = 4.0f / e.h;
    // Gear is passed as a pointer into the description, or null for a foe without any, such as the
    // goblin.
    auto render = [&](const std::vector<Pose>& ps) {
        std::vector<Canvas> out;
        for (const Pose& p : ps)
            out.push_back(RenderHumanoid(e.w, e.h, ground, e.build, e.look, p, e.gear ? &*e.gear : nullptr));
        return out;
    };
    s.AddAnim("idle", render(WithItems(e, IdlePoses(4))), 0.5f, py, 6, true);
    // Stride grows with leg length, with 8.5 giving exactly 3: the ogre's 12 gives about 4.2 and
    // the goblin's 5.5 about 1.9.
    s.AddAnim("walk", render(WithItems(e, WalkPoses(6, 3.0f * e.build.legLen / 8.5f, 22))), 0.5f, py, 10,
              true);
    s.AddAnim("windup", render(Windup(e)), 0.5f, py, 8, false);
    s.AddAnim("attack", render(Attack(e)), 0.5f, py, 14, false);
    s.AddAnim("hurt", render(Hurt(e)), 0.5f, py, 10, false);
    s.AddAnim("dead", render(Dead(e, e.build.legLen * 0.4f)), 0.5f, py, 10, false);
    if (e.roll) {
        auto roll = GoblinRoll();
        for (Pose& p : roll) p.nearItem = e.weapon, p.nearItemAngle = 0;
        s.AddAnim("roll", render(roll), 0.5f, py, 16, false);
    }
    return s;
}

WeaponLook Weapon(WeaponKind k, float len, Ramp blade, Ramp grip, int variant = 0) {
    WeaponLook w;
    w.kind = k, w.length = len, w.blade = blade, w.grip = grip, w.variant = variant;
    return w;
}

}  // namespace

// Appends the sheets in the order the foes are defined and leaves whatever the list already holds.
void BuildEnemies(std::vector<Sheet>& out) {
    std::vector<EnemyDef> defs;
    {
        EnemyDef e{"warrior", 64, 48, {}, {}, {}, Fight::OneHand, {}, {}};
        e.build.chestHalf = 4.8f;
        e.look.skin = pal::SkinTan, e.look.hair = pal::HairChestnut, e.look.beard = BeardStyle::Moustache;
        e.look.shirt = e.look.sleeve = pal::ClothRed, e.look.pants = pal::ClothBrown;
        Gear g;
        g.helm = HelmStyle::Helm, g.body = BodyArmour::Mail, g.main = pal::Iron, g.trim = pal::LeatherDark;
        g.cloth = pal::ClothRed;
        // Gear is copied here, so it must be filled in before this line.
        e.gear = g;
        e.weapon = Weapon(WeaponKind::Sword, 11, pal::Steel, pal::LeatherDark);
        e.offhand = Weapon(WeaponKind::Shield, 10, pal::Iron, pal::Wood, 1);
        defs.push_back(e);
    }
    {
        // Gear is set even without helm or body armour, because the bracers and pauldrons are part
        // of it.
        EnemyDef e{"orc", 64, 56, {}, {}, {}, Fight::TwoHand, {}, {}};
        Build& b = e.build;
        b.legLen = 8.5f, b.torsoLen = 10, b.chestHalf = 6.4f, b.waistHalf = 5.2f, b.headRx = 5.6f,
        b.headRy = 5.0f;
        b.armR = 2.1f, b.handR = 2.1f, b.upperArm = 4.6f, b.foreArm = 4.2f, b.legR = 2.2f, b.hipHalf = 2.2f;
        b.shoulderNear = 3.2f, b.shoulderFar = -4.4f;
        e.look.skin = pal::OrcSkin, e.look.hair = pal::HairBlack, e.look.hairStyle = HairStyle::Topknot;
        e.look.tusks = true, e.look.bareArms = true, e.look.shirt = pal::LeatherDark,
        e.look.pants = pal::ClothBrown;
        e.look.belt = pal::Leather, e.look.eye = Hex(0x3a0a10);
        Gear g;
        g.helm = HelmStyle::None, g.body = BodyArmour::None, g.main = pal::Iron, g.bracers = true,
        g.trim = pal::Leather;
        g.pauldrons = true;
        e.gear = g;
        e.weapon = Weapon(WeaponKind::BigAxe, 16, pal::Iron, pal::WoodDark);
        defs.push_back(e);
    }
    {
        EnemyDef e{"goblin", 48, 40, {}, {}, {}, Fight::Dagger, {}, {}};
        Build& b = e.build;
        b.legLen = 5.5f, b.torsoLen = 6, b.chestHalf = 3.6f, b.waistHalf = 3.4f, b.headRx = 5.2f,
        b.headRy = 4.4f;
        b.upperArm = 3.0f, b.foreArm = 2.8f, b.armR = 1.2f, b.handR = 1.4f, b.legR = 1.3f, b.hipHalf = 1.4f;
        b.shoulderNear = 2.0f, b.shoulderFar = -2.6f, b.footLen = 1.6f;
        e.look.skin = pal::GoblinSkin, e.look.hairStyle = HairStyle::Bald, e.look.pointyEars = true;
        e.look.bigNose = true, e.look.shirt = e.look.sleeve = pal::ClothBrown,
        e.look.pants = pal::LeatherDark;
        e.look.barefoot = true, e.look.bareArms = true, e.look.eye = Hex(0x501010);
        e.weapon = Weapon(WeaponKind::Dagger, 6, pal::Iron, pal::WoodDark);
        // The only foe that asks for the extra roll animation.
        e.roll = true;
        defs.push_back(e);
    }
    {
        EnemyDef e{"ogre", 96, 80, {}, {}, {}, Fight::TwoHand, {}, {}};
        Build& b = e.build;
        b.legLen = 12, b.torsoLen = 15, b.chestHalf = 10, b.waistHalf = 9, b.belly = 3, b.headRx = 7.6f,
        b.headRy = 6.8f;
        b.armR = 3.2f, b.handR = 3.3f, b.upperArm = 7, b.foreArm = 6.5f, b.legR = 3.5f, b.hipHalf = 3.6f;
        b.shoulderNear = 5.0f, b.shoulderFar = -7.0f, b.footLen = 3.0f, b.neck = -1.5f;
        e.look.skin = pal::OgreSkin, e.look.hairStyle = HairStyle::Mohawk, e.look.hair = pal::HairBlack;
        e.look.bigNose = true, e.look.tusks = true, e.look.apron = true, e.look.apronR = pal::Leather;
        // The legs use the skin ramp, so they match the bare chest and feet.
        e.look.bareChest = true, e.look.bareArms = true, e.look.pants = pal::OgreSkin, e.look.barefoot = true;
        Gear g;
        g.bracers = true, g.trim = pal::LeatherDark, g.main = pal::Iron;
        e.gear = g;
        e.look.belt = pal::LeatherDark, e.look.eye = Hex(0x2a0a0a);
        WeaponLook club = Weapon(WeaponKind::Club, 22, pal::Iron, pal::Wood, 1);
        e.weapon = club;
        defs.push_back(e);
    }
    {
        EnemyDef e{"archer", 64, 48, {}, {}, {}, Fight::Bow, {}, {}};
        e.look.skin = pal::SkinPale, e.look.hood = true, e.look.hoodR = pal::ClothGreen,
        e.look.hairStyle = HairStyle::Bald;
        e.look.shirt = e.look.sleeve = pal::ClothBrown, e.look.pants = pal::ClothGrey, e.look.cape_ = true;
        e.look.cape = pal::ClothGreen;
        Gear g;
        g.body = BodyArmour::Jerkin, g.main = pal::Leather, g.trim = pal::LeatherDark, g.bracers = true;
        e.gear = g;
        // Fight::Bow and this weapon belong together, since the bow poses write to the weapon's
        // draw value.
        e.weapon = Weapon(WeaponKind::Bow, 16, pal::ClothCream, pal::Wood);
        defs.push_back(e);
    }
    for (const EnemyDef& e : defs) out.push_back(MakeEnemySheet(e));
}

}  // namespace artgen
