/*
 * Draws the player character's sprites and the held weapons, and appends four sheets to the
 * caller's list: body, skins, armour, weapons. The first three share one set of poses, one frame
 * size and one ground point, so an armour frame fits over the skin frame with the same running
 * number. Two tables of looks and gear sets supply colours and styles, and the humanoid renderer
 * turns them into pictures. When ARTGEN_PREVIEW is set, two pictures for checking by eye are
 * written to that directory as well.
 */
#include <cstdlib>

#include "art/AdventurerPoses.h"
#include "art/Art.h"
#include "art/WeaponCatalogue.h"

namespace artgen {

namespace {

constexpr int kW = 64, kH = 48;
constexpr V2 kGround{32, 44};
// A fraction of the frame height counted from the bottom: the ground line lies at y 44 of 48,
// which leaves 4 pixels below it. It has to change together with kGround, or the figures float or
// sink.
constexpr float kPivotY = 4.0f / kH;

// The name becomes the first part of the frame names, as in "rookie_0".
struct NamedLook {
    std::string name;
    Look look;
};

struct NamedGear {
    std::string name;
    Gear gear;
};

// The other looks start as copies of this one, so a part they don't set keeps the value from here;
// the ranger's boots are an example.
Look BaseLook() {
    Look l;
    l.skin = pal::SkinFair, l.hair = pal::HairBrown, l.hairStyle = HairStyle::Short;
    l.shirt = pal::ClothGreen, l.sleeve = pal::ClothGreen, l.pants = pal::ClothCream,
    l.boots = pal::LeatherDark;
    return l;
}

// The rookie has to stay first: entry 0 is the look of the plain body sheet and the figure the
// armour overlays are cut from.
std::vector<NamedLook> Skins() {
    std::vector<NamedLook> s;
    s.push_back({"rookie", BaseLook()});
    Look ranger = BaseLook();
    ranger.skin = pal::SkinPale, ranger.hair = pal::HairRed, ranger.hairStyle = HairStyle::Ponytail;
    ranger.shirt = ranger.sleeve = pal::ClothTeal, ranger.pants = pal::ClothGrey,
    ranger.belt = pal::LeatherDark;
    s.push_back({"ranger", ranger});
    Look sell = BaseLook();
    sell.skin = pal::SkinBrown, sell.hair = pal::HairBlack, sell.hairStyle = HairStyle::Mohawk;
    sell.beard = BeardStyle::Stubble, sell.shirt = sell.sleeve = pal::ClothRed, sell.pants = pal::ClothBlack;
    s.push_back({"sellsword", sell});
    Look wand = BaseLook();
    wand.skin = pal::SkinTan, wand.hair = pal::HairBlond, wand.hairStyle = HairStyle::Long;
    wand.beard = BeardStyle::Full, wand.shirt = wand.sleeve = pal::ClothBlue, wand.pants = pal::ClothBrown;
    wand.boots = pal::Leather;
    s.push_back({"wanderer", wand});
    Look north = BaseLook();
    north.skin = pal::SkinDark, north.hair = pal::HairWhite, north.hairStyle = HairStyle::Topknot;
    north.beard = BeardStyle::Moustache, north.shirt = north.sleeve = pal::ClothOchre,
    north.pants = pal::ClothGrey;
    s.push_back({"northman", north});
    return s;
}

std::vector<NamedGear> ArmourSets() {
    std::vector<NamedGear> g;
    Gear leather;
    leather.helm = HelmStyle::Cap, leather.body = BodyArmour::Jerkin, leather.main = pal::Leather;
    leather.trim = pal::LeatherDark, leather.bracers = true, leather.studs = true;
    g.push_back({"leather", leather});
    Gear mail;
    mail.helm = HelmStyle::Coif, mail.body = BodyArmour::Mail, mail.main = pal::Iron,
    mail.trim = pal::Leather;
    mail.cloth = pal::ClothRed, mail.bracers = true;
    g.push_back({"chainmail", mail});
    Gear plate;
    plate.helm = HelmStyle::GreatHelm, plate.body = BodyArmour::Plate, plate.main = pal::Steel,
    plate.trim = pal::Gold;
    plate.pauldrons = plate.gauntlets = plate.greaves = plate.plume = true;
    g.push_back({"plate", plate});
    Gear appr;
    appr.helm = HelmStyle::Hood, appr.body = BodyArmour::Robe, appr.cloth = pal::ClothBlue,
    appr.trim = pal::ClothCream;
    g.push_back({"apprentice", appr});
    Gear arch;
    arch.helm = HelmStyle::WizardHat, arch.body = BodyArmour::Robe, arch.cloth = pal::ClothPurple,
    arch.trim = pal::Gold;
    g.push_back({"archmage", arch});
    Gear lock;
    lock.helm = HelmStyle::Hood, lock.body = BodyArmour::Robe, lock.cloth = pal::ClothBlack,
    lock.trim = pal::ClothRed;
    lock.bracers = true;
    g.push_back({"warlock", lock});
    for (NamedGear& set : g) set.gear.coversAnyHair = true;  // drawn over every look
    return g;
}

// Treats the animations as one long list of poses. With 4 poses in the first and 6 in the second,
// index 5 becomes pose 1 of the second. An index past the end gives the very first pose, so that
// one must exist, and the index must not be negative.
const Pose& PoseAt(const std::vector<AnimPoses>& anims, int index) {
    for (const AnimPoses& a : anims) {
        if (index < int(a.poses.size())) return a.poses[size_t(index)];
        index -= int(a.poses.size());
    }
    return anims[0].poses[0];
}

}  // namespace

void BuildAdventurer(std::vector<Sheet>& out) {
    auto anims = AdventurerAnimations();
    Build b;
    std::vector<NamedLook> skins = Skins();
    Sheet body("adventurer");
    for (const AnimPoses& a : anims) {
        std::vector<Canvas> frames;
        for (const Pose& p : a.poses) frames.push_back(RenderHumanoid(kW, kH, kGround, b, skins[0].look, p));
        body.AddAnim(a.name, frames, 0.5f, kPivotY, a.fps, a.loop);
    }
    out.push_back(body);

    Sheet skinSheet("adventurer_skins");
    for (const NamedLook& s : skins) {
        // The number runs on from one animation to the next instead of restarting, and the armour
        // loop below counts the same way, so "ranger_9" and "plate_9" show the same pose.
        int index = 0;
        for (const AnimPoses& a : anims)
            for (const Pose& p : a.poses)
                skinSheet.Add(s.name + "_" + std::to_string(index++),
                              RenderHumanoid(kW, kH, kGround, b, s.look, p), 0.5f, kPivotY);
    }
    out.push_back(skinSheet);

    Sheet armour("adventurer_armour");
    // Overlays are cut once, from the first look, and not once per skin. That works because the
    // looks change colours and hair but share the same proportions.
    for (const NamedGear& g : ArmourSets()) {
        int index = 0;
        for (const AnimPoses& a : anims)
            for (const Pose& p : a.poses)
                armour.Add(g.name + "_" + std::to_string(index++),
                           RenderGearOverlay(kW, kH, kGround, b, skins[0].look, p, g.gear), 0.5f, kPivotY);
    }
    out.push_back(armour);

    // Worn looks, for checking overlays against skins while drawing (not part of the kit).
    if (const char* dir = std::getenv("ARTGEN_PREVIEW")) {
        // Eleven rows: six armour sets, then the five bare looks. A new set or look needs a taller
        // canvas.
        Canvas all(kW * 12, kH * 11);
        auto sets = ArmourSets();
        for (size_t g = 0; g < sets.size(); ++g)
            for (int i = 0; i < 12; ++i) {
                // Steps of 7 wrapped at 43 spread the twelve columns over the animations: 0, 7, 14
                // and so on to 42, then 6, 13, 20.
                const Pose& p = PoseAt(anims, (i * 7) % 43);
                // Shifting the look by row and column puts each set over different skins, while
                // the overlay itself still comes from the first look.
                const Look& lk = skins[(g + i) % skins.size()].look;
                all.Draw(RenderHumanoid(kW, kH, kGround, b, lk, p), i * kW, int(g) * kH);
                all.Draw(RenderGearOverlay(kW, kH, kGround, b, skins[0].look, p, sets[g].gear), i * kW,
                         int(g) * kH);
            }
        for (size_t s2 = 0; s2 < skins.size(); ++s2)
            for (int i = 0; i < 12; ++i)
                all.Draw(RenderHumanoid(kW, kH, kGround, b, skins[s2].look, PoseAt(anims, (i * 5) % 43)),
                         i * kW, int(sets.size() + s2) * kH);
        WritePng(std::string(dir) + "/worn.png", all.Scaled(3));
        // Every look under every helmet, large: hair must not show through.
        Canvas heads(kW * int(skins.size()), kH * int(sets.size()));
        for (size_t g = 0; g < sets.size(); ++g)
            for (size_t s2 = 0; s2 < skins.size(); ++s2) {
                const Pose& p = PoseAt(anims, 0);
                heads.Draw(RenderHumanoid(kW, kH, kGround, b, skins[s2].look, p), int(s2) * kW, int(g) * kH);
                heads.Draw(RenderGearOverlay(kW, kH, kGround, b, skins[0].look, p, sets[g].gear),
                           int(s2) * kW, int(g) * kH);
            }
        WritePng(std::string(dir) + "/helmets.png", heads.Scaled(4));
    }

    // Held weapons point up with the pivot on the grip, ready to be turned toward the aim.
    Sheet held("weapons");
    for (const NamedWeapon& w : WeaponCatalogue()) {
        int len = int(w.look.length);
        // 14 pixels more than the weapon's length: 8 lie below the grip and the rest leave room at
        // the tip. A length of 20 gives a height of 34 with the grip at y 26.
        int h = len + 14,
            wdt = w.look.kind == WeaponKind::Bow || w.look.kind == WeaponKind::Crossbow ? len + 4 : 16;
        if (w.look.kind == WeaponKind::BigAxe || w.look.kind == WeaponKind::Hammer) wdt = 20;
        Figure f(wdt, h);
        V2 grip{wdt / 2.0f, float(h - 8)};
        DrawWeapon(f, grip, -90, w.look);
        // The pivot counts from the bottom while the grip was placed from the top, so 8 / h is the
        // same point as h - 8 above.
        held.Add(w.name, f.Render(), 0.5f, 8.0f / h);
    }
    out.push_back(held);
}

}  // namespace artgen
