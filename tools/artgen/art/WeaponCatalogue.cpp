/*
 * Holds the fixed table that ties an item name to the look it is drawn with. W packs the
 * positional arguments of one row into a WeaponLook, and WeaponCatalogue gathers the rows in a
 * static vector and hands out a const reference to it. Where a row's colours end up depends on its
 * kind, because DrawWeapon reads the ramps differently per kind: a Bow's blade ramp, for instance,
 * colours its string.
 */
#include "art/WeaponCatalogue.h"

namespace artgen {

namespace {

// Arguments go by position, so two swapped ramps still compile and only show in the picture. An
// accent can be given only after variant and gem; the claymore row stops at gem and so gets Ruby.
WeaponLook W(WeaponKind k, float len, Ramp blade, Ramp hilt, Ramp grip, int variant = 0, bool gem = false,
             Ramp accent = pal::Ruby) {
    // Fields not assigned below, such as thick and draw, keep what WeaponLook itself gives them.
    WeaponLook w;
    w.kind = k, w.length = len, w.blade = blade, w.hilt = hilt, w.grip = grip, w.variant = variant,
    w.gem = gem;
    w.accent = accent;
    return w;
}

}  // namespace

const std::vector<NamedWeapon>& WeaponCatalogue() {
    using K = WeaponKind;
    // Built on the first call and reused by later ones. The kind, not the name, picks the shape:
    // sword_reach is drawn as a Spear.
    static const std::vector<NamedWeapon> all = {
        {"sword_short", W(K::Sword, 10, pal::Steel, pal::Bronze, pal::LeatherDark)},
        {"sword_arming", W(K::Sword, 12, pal::Steel, pal::Iron, pal::Leather)},
        {"sword_falchion", W(K::Sword, 12, pal::Steel, pal::Bronze, pal::WoodDark, 1)},
        {"sword_knight", W(K::Sword, 14, pal::Silver, pal::Gold, pal::ClothBlue, 0, true, pal::Sapphire)},
        {"greatsword", W(K::Greatsword, 19, pal::Steel, pal::Iron, pal::LeatherDark)},
        {"claymore", W(K::Greatsword, 20, pal::Silver, pal::Gold, pal::ClothRed, 0, true)},
        {"battle_axe", W(K::BigAxe, 17, pal::Steel, pal::Iron, pal::Wood)},
        {"war_hammer", W(K::Hammer, 16, pal::Iron, pal::Iron, pal::WoodDark)},
        {"hand_axe", W(K::Axe, 11, pal::Steel, pal::Iron, pal::WoodLight)},
        {"dagger", W(K::Dagger, 7, pal::Steel, pal::Iron, pal::LeatherDark)},
        {"stiletto", W(K::Dagger, 8, pal::Silver, pal::Bronze, pal::ClothBlack)},
        {"kris", W(K::Dagger, 8, pal::Steel, pal::Gold, pal::WoodDark, 2, true, pal::Emerald)},
        {"bow_short", W(K::Bow, 14, pal::ClothCream, pal::Leather, pal::WoodLight)},
        {"bow_long", W(K::Bow, 18, pal::ClothCream, pal::Leather, pal::Wood)},
        {"bow_recurve", W(K::Bow, 16, pal::ClothCream, pal::ClothRed, pal::WoodDark, 1)},
        {"crossbow_light", W(K::Crossbow, 13, pal::Wood, pal::ClothCream, pal::WoodLight)},
        {"crossbow_heavy", W(K::Crossbow, 15, pal::Iron, pal::ClothCream, pal::WoodDark)},
        {"staff_nature_1", W(K::Staff, 16, pal::Steel, pal::Bronze, pal::Wood, 0, true, pal::Emerald)},
        {"staff_nature_2", W(K::Staff, 18, pal::Steel, pal::Gold, pal::WoodLight, 0, true, pal::Nature)},
        {"staff_fire_1", W(K::Staff, 16, pal::Steel, pal::Iron, pal::WoodDark, 1, true, pal::Fire)},
        {"staff_fire_2", W(K::Staff, 18, pal::Steel, pal::Gold, pal::WoodDark, 1, true, pal::Ruby)},
        {"staff_death_1", W(K::Staff, 16, pal::Steel, pal::Iron, pal::WoodDark, 2, true, pal::Death)},
        {"staff_death_2", W(K::Staff, 18, pal::Steel, pal::Silver, pal::ClothBlack, 2, true, pal::Amethyst)},
        {"sword_reach", W(K::Spear, 20, pal::Steel, pal::Bronze, pal::Wood)},
        {"sword_arcane", W(K::Sword, 14, pal::Arcane, pal::Silver, pal::ClothPurple, 0, true, pal::Sapphire)},
        {"sword_splash", W(K::Greatsword, 17, pal::Fire, pal::Iron, pal::LeatherDark, 1)},
        {"sword_vladimir", W(K::Sword, 15, pal::Blood, pal::ClothBlack, pal::ClothBlack, 0, true, pal::Ruby)},
    };
    return all;
}

}  // namespace artgen
