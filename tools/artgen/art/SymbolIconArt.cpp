/*
 * Draws three sheets of 32 by 32 icons, for effects, abilities and traits, and appends them to the
 * caller's list. Each icon starts as a badge whose outline tells its group: a disc, a rounded
 * square or an octagon. The badge function lays down a dark ground and a metal rim, then calls the
 * drawing function it was given to add the glyph, and renders last. The glyph must therefore be
 * complete when that call returns.
 */
#include <functional>

#include "art/Art.h"
#include "art/Glyphs.h"

namespace artgen {

namespace {

using Draw = std::function<void(Figure&)>;
// Centre of the 32 by 32 icons, for badges and for glyphs that sit in the middle.
const V2 C{16, 16};

// Shorthand that fills in three LayerStyle fields and leaves the others at their defaults. The
// rims pass edge as false, the grounds keep it true.
LayerStyle St(Shade s, int tone = 0, bool edge = true) {
    LayerStyle st;
    st.shade = s, st.tone = tone, st.edge = edge;
    return st;
}

// Badge grounds are dark so the bright glyph on them reads at a glance.
Ramp Dark(const Ramp& r) {
    // One colour, r[1] moved 42% toward the outline colour, is the seed of a whole new ramp, so
    // the ground keeps the hue of the rim around it.
    return MakeRamp(Mix(r[1], pal::Outline, 0.42f));
}

// Round badge: a ground of radius 14.5 and over it a ring from 12.5 to 14.5, two pixels wide. The
// glyph goes on after both, so a large one may overlap the rim.
Canvas EffectIcon(const Ramp& r, const Draw& g) {
    Figure f(32, 32);
    f.Add(Circle(C, 14.5f), Dark(r), St(Shade::Soft));
    f.Add(Circle(C, 14.5f) - Circle(C, 12.5f), r, St(Shade::Metal, 0, false));
    g(f);
    return f.Render();
}

// Square badge. The ramp colours the ground only; the rim is bronze for every ability, two pixels
// wide because the cut-out runs from 3 to 29 inside a plate from 1 to 31.
Canvas AbilityIcon(const Ramp& r, const Draw& g) {
    Figure f(32, 32);
    f.Add(RoundRect(1, 1, 30, 30, 5), Dark(r), St(Shade::Soft));
    f.Add(RoundRect(1, 1, 30, 30, 5) - RoundRect(3, 3, 26, 26, 4), pal::Bronze, St(Shade::Metal, 0, false));
    g(f);
    return f.Render();
}

// Octagonal badge coloured by the sign alone, not its size: positive gives teal with silver,
// negative red with iron, and zero leather with bronze.
Canvas TraitIcon(int sign, const Draw& g) {
    const Ramp& r = sign > 0 ? pal::ClothTeal : sign < 0 ? pal::ClothRed : pal::Leather;
    Figure f(32, 32);
    std::vector<V2> oct;
    // Starting at 22.5 degrees and stepping by 45 puts flat sides at the top, bottom, left and
    // right. Those sides lie about 14.3 pixels from the centre, as 15.5 * cos(22.5) shows, so the
    // shape fits the canvas.
    for (int i = 0; i < 8; ++i) oct.push_back(C + Polar(15.5f, 22.5f + i * 45));
    f.Add(Poly(oct), Dark(r), St(Shade::Soft));
    std::vector<V2> inner;
    for (int i = 0; i < 8; ++i) inner.push_back(C + Polar(13.2f, 22.5f + i * 45));
    f.Add(Poly(oct) - Poly(inner),
          sign > 0   ? pal::Silver
          : sign < 0 ? pal::Iron
                     : pal::Bronze,
          St(Shade::Metal, 0, false));
    g(f);
    return f.Render();
}

// The ramp is built on the first call and kept until the program ends, so the returned reference
// stays valid.
const Ramp& Red() {
    static const Ramp r = MakeRamp(Hex(0xd03030));
    return r;
}

}  // namespace

// Appends the sheets in the order effects, abilities, traits and leaves what is already in the
// list alone. The icon names are lookup keys within their sheet, so a renamed icon is no longer
// found under its old name.
void BuildSymbolIcons(std::vector<Sheet>& out) {
    using namespace glyph;
    const Rgba white = Hex(0xf4f0e8), green = pal::Nature[3], blue = pal::Ice[4], gold = pal::Holy[3];

    Sheet e("icons_effects");
    e.Add("poison", EffectIcon(pal::Poison, [](Figure& f) {
              Drop(f, {14, 14}, 14, MakeRamp(Hex(0xa8e060)));
              Skull(f, {21, 21}, 8, pal::Bone);
          }));
    // Capturing the local colour by reference works because the badge function runs the lambda
    // before it returns; nothing here stores it for later.
    e.Add("daze", EffectIcon(pal::ClothPurple, [&](Figure& f) { Swirl(f, C, 17, white); }));
    e.Add("stun", EffectIcon(pal::ClothOchre, [](Figure& f) { Stars(f, C, 16, pal::Holy); }));
    e.Add("bleed", EffectIcon(pal::Blood, [](Figure& f) {
              Drop(f, {13, 14}, 13, pal::Ruby);
              Drop(f, {21, 19}, 8, pal::Ruby);
          }));
    e.Add("fire", EffectIcon(pal::Fire, [](Figure& f) { Flame(f, {16, 17}, 12, pal::Fire); }));
    e.Add("freeze", EffectIcon(pal::Ice, [&](Figure& f) { Snowflake(f, C, 12, white); }));
    e.Add("curse", EffectIcon(pal::Death, [](Figure& f) { Skull(f, C, 16, MakeRamp(Hex(0xc898f0))); }));
    e.Add("natural", EffectIcon(pal::Nature, [](Figure& f) {
              Leaf(f, {14, 17}, 9, -40, pal::Nature);
              Leaf(f, {20, 13}, 6, -70, pal::Nature);
          }));
    e.Add("fury", EffectIcon(pal::Blood, [](Figure& f) { Fist(f, C, 14, pal::SkinTan); }));
    e.Add("positive", EffectIcon(pal::Holy, [](Figure& f) { Star(f, C, 10, pal::Gold); }));
    // The three regeneration icons share the same white plus at (23, 23), size 9. Keep them equal
    // so that they read as one set.
    e.Add("hp_regen", EffectIcon(pal::Ruby, [&](Figure& f) {
              Heart(f, {15, 16}, 16, pal::Ruby);
              Plus(f, {23, 23}, 9, white);
          }));
    e.Add("mp_regen", EffectIcon(pal::Sapphire, [&](Figure& f) {
              Drop(f, {15, 14}, 12, pal::Arcane);
              Plus(f, {23, 23}, 9, white);
          }));
    e.Add("sp_regen", EffectIcon(pal::ClothOchre, [&](Figure& f) {
              Bolt(f, {15, 15}, 17, pal::Holy);
              Plus(f, {23, 23}, 9, white);
          }));
    e.Add("crit_up", EffectIcon(pal::ClothRed, [](Figure& f) {
              Target(f, {17, 15}, 10, pal::Holy);
              Dagger(f, {8, 24}, -45, pal::Silver, 15);
          }));
    e.Add("recklessness", EffectIcon(pal::Blood, [](Figure& f) {
              Flame(f, {16, 15}, 12, pal::Fire);
              Skull(f, {16, 18}, 10, pal::Bone);
          }));
    e.Add("poisoned_stab", EffectIcon(pal::Poison, [](Figure& f) {
              Dagger(f, {8, 24}, -45, MakeRamp(Hex(0xa8e060)), 17);
              Drop(f, {23, 21}, 7, MakeRamp(Hex(0xa8e060)));
          }));
    e.Add("repulsive_feint", EffectIcon(pal::ClothBlue, [&](Figure& f) {
              Shield(f, {13, 16}, 10, pal::Steel);
              Speed(f, {23, 16}, 7, white);
          }));
    // This copies the sheet, so an icon added to e afterwards would not reach the output.
    out.push_back(e);

    const Ramp& fire = pal::Fire;
    const Ramp berserk = MakeRamp(Hex(0x9a2030));
    const Ramp rogue = MakeRamp(Hex(0x2e6a50));
    Sheet a("icons_abilities");
    a.Add("berserk", AbilityIcon(berserk, [](Figure& f) {
              Flame(f, {16, 14}, 14, pal::Fire);
              Fist(f, {16, 18}, 12, pal::SkinTan);
          }));
    // Four names, from crit_up to repulsive_feint, also exist in the effects sheet. Each sheet has
    // its own drawing, so a change here leaves the effect icon as it was.
    a.Add("crit_up", AbilityIcon(rogue, [](Figure& f) {
              Target(f, {18, 14}, 10, pal::Ruby);
              Dagger(f, {7, 25}, -45, pal::Silver, 17);
          }));
    a.Add("recklessness", AbilityIcon(berserk, [](Figure& f) {
              Skull(f, {16, 15}, 16, pal::Bone);
              Axe(f, {9, 26}, -60, 10);
          }));
    a.Add("poisoned_stab", AbilityIcon(rogue, [](Figure& f) {
              Dagger(f, {7, 25}, -45, MakeRamp(Hex(0xa8e060)), 18);
              Drop(f, {23, 23}, 7, MakeRamp(Hex(0xa8e060)));
              Drop(f, {25, 12}, 5, MakeRamp(Hex(0xa8e060)));
          }));
    a.Add("repulsive_feint", AbilityIcon(rogue, [&](Figure& f) {
              Shield(f, {12, 16}, 12, pal::Steel);
              Speed(f, {24, 16}, 8, white);
          }));
    a.Add("windblow", AbilityIcon(berserk, [&](Figure& f) { Tornado(f, C, 12, white); }));
    a.Add("dash", AbilityIcon(rogue, [&](Figure& f) {
              Boot(f, {19, 16}, 12, false);
              Speed(f, {9, 16}, 7, white);
          }));
    a.Add("fire_ball", AbilityIcon(fire, [](Figure& f) {
              // The bright core sits one pixel up and right of the ball's centre, away from the
              // tail, whose tip is at (5, 25). This makes the ball seem to fly to the upper right.
              f.Add(Circle({19, 13}, 7), pal::Fire, St(Shade::Soft, 1));
              f.Add(Circle({20, 12}, 3.5f), pal::Holy, St(Shade::None, 1, false));
              f.Add(Poly({{13, 9}, {5, 25}, {16, 18}}), pal::Fire, St(Shade::Soft));
          }));
    a.Add("fire_shield", AbilityIcon(fire, [](Figure& f) {
              Ring(f, C, 9, 12, pal::Fire);
              Head(f, {16, 16}, 9, 0, pal::SkinFair);
              Flame(f, {7, 12}, 5, pal::Fire), Flame(f, {25, 12}, 5, pal::Fire),
                  Flame(f, {16, 27}, 5, pal::Fire);
          }));
    a.Add("fire_trap", AbilityIcon(fire, [](Figure& f) {
              f.Add(Ellipse({16, 24}, 11, 4), pal::Fire, St(Shade::Flat, -1));
              // Gives flames at (9, 22), (16, 19) and (23, 22), the middle one three pixels
              // higher.
              for (int k = 0; k < 3; ++k) Flame(f, {9.0f + k * 7, 22.0f - (k % 2) * 3}, 6, pal::Fire);
          }));
    out.push_back(a);

    Sheet t("icons_traits");
    // The sign is given by hand for each trait and decides only the badge colours, never the
    // glyph.
    auto add = [&](const char* name, int sign, const Draw& g) { t.Add(name, TraitIcon(sign, g)); };
    add("CantShoot", -1, [](Figure& f) {
        Bow(f, C, 11);
        // The cross comes after the bow so that it lies on top; the other crossed-out traits rely
        // on the same order.
        CrossOut(f, C, 8);
    });
    add("DoesNotKnowNumbers", -1, [](Figure& f) {
        Book(f, C, 12, pal::ClothPurple);
        CrossOut(f, C, 8);
    });
    add("InjuredHands", -1, [](Figure& f) {
        Fist(f, C, 14, pal::SkinFair);
        Bandage(f, {16, 16}, 9);
    });
    add("Nudist", -1, [](Figure& f) {
        Cloak(f, C, 11, pal::ClothBrown);
        CrossOut(f, C, 8);
    });
    add("EagleEye", 1, [](Figure& f) {
        Eye(f, {16, 12}, 10, pal::Gold);
        Crossbow(f, {16, 22}, 8);
    });
    add("Hunter", 1, [](Figure& f) { Bow(f, C, 12); });
    add("Pyromaniac", 1, [](Figure& f) { Flame(f, {16, 17}, 13, pal::Fire); });
    add("Swordsman", 1, [](Figure& f) { Sword(f, {9, 23}, -45, 18, pal::Steel); });
    add("Woodcutter", 1, [](Figure& f) { Axe(f, {10, 25}, -60, 18); });
    add("Cloak", 1, [](Figure& f) { Cloak(f, C, 12, pal::ClothPurple); });
    add("Mad", 0, [&](Figure& f) { Skull(f, C, 15, Red()); });
    add("Clumsy", 1, [&](Figure& f) {
        Boot(f, {17, 18}, 11, false);
        Swirl(f, {11, 9}, 9, white);
    });
    add("Restless", -1, [](Figure& f) { Hourglass(f, C, 13); });
    add("DwarvenCurse", -1, [](Figure& f) {
        Anvil(f, {16, 18}, 12);
        Skull(f, {16, 9}, 8, pal::Death);
    });
    add("Loan", 1, [](Figure& f) { CoinBag(f, C, 13); });
    add("NoBackPack", -1, [](Figure& f) {
        Backpack(f, C, 12);
        CrossOut(f, C, 8);
    });
    add("BeatenAsAChild", 1, [](Figure& f) {
        Heart(f, C, 20, pal::Ruby);
        Bandage(f, {16, 14}, 7);
    });
    add("Concentrated", 1, [](Figure& f) { Target(f, C, 11, pal::Ruby); });
    add("ExpandedMind", 1, [](Figure& f) { Brain(f, C, 12); });
    add("FiveHead", 1, [](Figure& f) { Head(f, {16, 18}, 14, 0.6f, pal::SkinFair); });
    add("Fragile", -1, [](Figure& f) { Heart(f, C, 20, pal::Ruby, true); });
    add("PerfectVision", 1, [&](Figure& f) { Eye(f, C, 12, pal::Sapphire); });
    add("Smoker", -1, [](Figure& f) { Pipe(f, {15, 18}, 11); });
    add("ThreeHead", -1, [](Figure& f) { Head(f, {16, 17}, 11, -0.3f, pal::SkinFair); });
    add("Tough", 1, [](Figure& f) { Arm(f, C, 12, false); });
    add("Absent", -1, [&](Figure& f) { Zzz(f, C, 12, white); });
    add("CoagulationDisorder", -1, [&](Figure& f) {
        Drop(f, {14, 15}, 13, pal::Blood);
        Arrow(f, {23, 21}, 5, false, white);
    });
    add("DenseBlood", 1, [&](Figure& f) {
        Drop(f, {14, 15}, 13, MakeRamp(Hex(0x801828)));
        Arrow(f, {23, 21}, 5, true, white);
    });
    add("Flamingheart", 1, [](Figure& f) {
        Flame(f, {16, 12}, 10, pal::Fire);
        Heart(f, {16, 19}, 15, pal::Ruby);
    });
    add("Immunodeficiency", -1, [](Figure& f) { Germ(f, C, 11); });
    add("Lame", -1, [](Figure& f) { Crutch(f, C, 12); });
    add("Runner", 1, [](Figure& f) { Boot(f, {18, 16}, 12, true); });
    add("Dystrophic", -1, [](Figure& f) { Arm(f, C, 12, true); });
    add("Idiot", -1, [](Figure& f) { Cap(f, C, 13); });
    add("Retarded", -1, [](Figure& f) { Snail(f, C, 12); });
    add("Jugernaut", 0, [](Figure& f) { Helmet(f, C, 12); });
    add("ParryMaster", 0, [](Figure& f) {
        // The second sword mirrors the first about x = 16: 9 becomes 23, and the angle -45 becomes
        // -135.
        Sword(f, {9, 23}, -45, 16, pal::Steel);
        Sword(f, {23, 23}, -135, 16, pal::Steel);
    });
    add("Rock", 0, [](Figure& f) { Rock(f, C, 12); });
    add("PassingBy", 0, [](Figure& f) { Footprints(f, C, 12); });
    add("WasNotAccepted", 0, [](Figure& f) {
        Door(f, C, 12);
        // Smaller and lower right than the other crosses, which leaves most of the door visible.
        CrossOut(f, {21, 21}, 4);
    });
    add("Addicted", 0, [](Figure& f) { Bottle(f, {16, 17}, 12, pal::ClothOchre); });
    (void)green, (void)blue, (void)gold;
    out.push_back(t);
}

}  // namespace artgen
