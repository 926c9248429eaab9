/*
 * Draws the 32 by 32 item icons and stores them by name in one sheet called "icons_items". Solid
 * parts are queued as layers on a Figure, back to front, and rendered; glows, flames, twinkles and
 * thin strokes are painted directly on a Canvas, so their place before or after that drawing
 * decides what covers what. BuildItemIcons takes the weapons from WeaponCatalogue, together with a
 * pivot for each, and makes the rest from numbered kinds. Those numbers are positions in its name
 * tables, so a table and the switch behind it must change together.
 */
#include <cmath>

#include "art/Art.h"
#include "art/Fx.h"
#include "art/WeaponCatalogue.h"
#include "core/Figure.h"
#include "core/Rng.h"

namespace artgen {

namespace {

// Side of the square icons. Most shape coordinates below are written out for 32 px, so changing
// this value alone would resize the canvas but not the drawings.
constexpr int S = 32;

// Builds the style of one layer in a single expression; LayerStyle fields not named here keep
// their defaults.
LayerStyle Style(Shade s = Shade::Round, int tone = 0, bool edge = true) {
    LayerStyle st;
    st.shade = s, st.tone = tone, st.edge = edge;
    return st;
}

// ---- weapons ------------------------------------------------------------------------------

// The icon doubles as the held weapon's picture, so its pivot sits on the grip.
Canvas WeaponIcon(const WeaponLook& base, V2* pivot) {
    Figure f(S, S);
    // Works on a copy because thickness and length are changed for the icon, while the catalogue's
    // own entry must stay as it is.
    WeaponLook w = base;
    // These starting values stay in force for a weapon kind without a case below, which also keeps
    // its own thickness.
    float reach = 26;
    V2 grip{9, 23};
    float angle = -45;
    // Each case sets length, grip and thickness together. The grip moves with the length to keep
    // the diagonal weapon in the square: a dagger of 17 is held at (11, 21), a greatsword of 25
    // further into the corner at (8, 24).
    switch (w.kind) {
        case WeaponKind::Dagger:
            reach = 17, grip = {11, 21}, w.thick = 1.5f;
            break;
        case WeaponKind::Sword:
            reach = 21, grip = {9, 23}, w.thick = 1.45f;
            break;
        case WeaponKind::Greatsword:
            reach = 25, grip = {8, 24}, w.thick = 1.3f;
            break;
        case WeaponKind::Axe:
            reach = 22, grip = {9, 24}, w.thick = 1.5f;
            break;
        case WeaponKind::BigAxe:
            reach = 24, grip = {8, 25}, w.thick = 1.3f;
            break;
        case WeaponKind::Hammer:
            reach = 22, grip = {8, 25}, w.thick = 1.4f;
            break;
        case WeaponKind::Spear:
            reach = 23, grip = {11, 21}, w.thick = 1.35f;
            break;
        case WeaponKind::Staff:
            reach = 19, grip = {12, 20}, w.thick = 1.4f;
            break;
        case WeaponKind::Bow:
            // A bow extends to both sides of the hand, so its grip is near the middle of the icon
            // instead of the lower left corner.
            reach = 26, grip = {15, 17}, w.thick = 1.4f, angle = -45;
            break;
        case WeaponKind::Crossbow:
            reach = 21, grip = {10, 22}, w.thick = 1.35f;
            break;
        default:
            break;
    }
    // Has to be set before DrawWeapon, which takes its measurements from this copy.
    w.length = reach;
    DrawWeapon(f, grip, angle, w);
    *pivot = {grip.x / S, 1.0f - grip.y / S};
    return f.Render();
}

// ---- armour -------------------------------------------------------------------------------

Canvas ArmourIcon(int kind) {
    Figure f(S, S);
    // Shared by kinds 0 to 2. Both it and the sleeves are mirrored about x 16, so a point moved on
    // one side needs its partner moved too.
    Shape body = Poly({{9, 7}, {23, 7}, {26, 12}, {24, 27}, {8, 27}, {6, 12}});
    Shape sleeves = Poly({{6, 9}, {10, 7}, {10, 18}, {3, 19}, {2, 13}}) |
                    Poly({{26, 9}, {22, 7}, {22, 18}, {29, 19}, {30, 13}});
    switch (kind) {
        case 0:  // leather jerkin with studs
            // The subtracted triangle cuts a V neck that ends at y 12.
            f.Add(body - Poly({{13, 7}, {19, 7}, {16, 12}}), pal::Leather, Style(Shade::Soft));
            f.Add(Rect(8, 19, 16, 2.5f), pal::LeatherDark, Style(Shade::Flat));
            // The upper studs are at x 10, 14, 18 and 22, and the lower ones 2 px further right,
            // so the two rows are staggered.
            for (int k = 0; k < 4; ++k)
                f.Dot(10 + k * 4, 14, pal::Silver[4]), f.Dot(12 + k * 4, 24, pal::Silver[3]);
            f.Add(Rect(15, 19, 3, 2.5f), pal::Bronze, Style(Shade::Metal));
            break;
        case 1: {  // mail shirt
            f.Add(sleeves, pal::Iron, Style(Shade::Flat, -1));
            f.Add(body, pal::Iron, Style(Shade::Flat));
            // The start column alternates by row to form a mesh: y 9 gives 4 % 2 = 0 and starts at
            // 7, y 11 gives 5 % 2 = 1 and starts at 8.
            for (int y = 9; y < 27; y += 2)
                for (int x = 7 + (y / 2) % 2; x < 26; x += 2) f.Dot(x, y, pal::Iron[1]);
            f.Add(Rect(7, 19, 18, 2), pal::Leather, Style(Shade::Flat));
            break;
        }
        case 2:  // plate cuirass
            // The shoulder plates go in before the body so that the cuirass overlaps their inner
            // halves.
            f.Add(Ellipse({7, 10}, 5, 4) | Ellipse({25, 10}, 5, 4), pal::Steel, Style(Shade::Metal, -1));
            f.Add(body, pal::Steel, Style(Shade::Metal));
            f.Add(Rect(8, 7, 16, 1.5f) | Rect(8, 20, 16, 1.5f), pal::Gold, Style(Shade::Metal));
            f.Line({16, 9}, {16, 19}, pal::Steel[1]);
            break;
        default: {  // robes: 3 apprentice, 4 archmage, 5 warlock
            // Whatever is neither 3 nor 4 gets the black and red robe, so a further kind needs its
            // own branch here and in the trim below.
            const Ramp& cloth = kind == 3 ? pal::ClothBlue : kind == 4 ? pal::ClothPurple : pal::ClothBlack;
            const Ramp& trim = kind == 3 ? pal::ClothCream : kind == 4 ? pal::Gold : pal::ClothRed;
            // The robe has its own outline because it widens to the hem at y 29, while the shared
            // body ends at 27. The shared sleeves still fit and are added first, behind it.
            Shape robe = Poly({{10, 6}, {22, 6}, {25, 11}, {27, 29}, {5, 29}, {7, 11}});
            f.Add(sleeves, cloth, Style(Shade::Soft, -1));
            f.Add(robe, cloth, Style(Shade::Soft));
            f.Add(Poly({{15, 6}, {17, 6}, {17, 29}, {15, 29}}), trim, Style(Shade::Flat, 0, false));
            f.Add(Rect(5, 27, 22, 2), trim, Style(Shade::Flat));
            // Added after the front stripe so that the fold covers its upper end at the neck.
            f.Add(Ellipse({16, 6}, 6, 3), cloth, Style(Shade::Soft, 1));  // hood fold
            if (kind == 4) f.Dot(11, 16, pal::Gold[4]), f.Dot(21, 21, pal::Gold[4]);
            break;
        }
    }
    return f.Render();
}

// ---- jewellery and runes ------------------------------------------------------------------

Canvas RingIcon(const Ramp& metal, const Ramp& gem) {
    Figure f(S, S);
    // The hole is centred half a pixel lower than the band, which makes the metal thicker under
    // the stone: about 3.7 px at the top against 2.7 px at the bottom.
    f.Add(Ellipse({16, 19}, 9, 8) - Ellipse({16, 19.5f}, 5.5f, 4.8f), metal, Style(Shade::Metal));
    f.Add(Poly({{12, 10}, {20, 10}, {18, 13}, {14, 13}}), metal, Style(Shade::Metal));
    // The stone reaches down to y 11.5 and the setting starts at 10, so it overlaps the metal and
    // looks seated in it.
    f.Add(Ellipse({16, 8}, 4.5f, 3.5f), gem, Style(Shade::Round, 0));
    f.Dot(15, 7, gem[4]);
    return f.Render();
}

Canvas AmuletIcon(int kind) {
    Figure f(S, S);
    // The chain hangs in a V from the top corners to the pendant.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 6; ++k) {
            // t runs from 0 to 5/6 and stops short of the point where the two sides would meet,
            // which the pendant takes. The sine terms pull the beads inward and down so the chain
            // sags: at k = 3 the left bead is at (11.75, 11) instead of (11, 9).
            float t = k / 6.0f;
            V2 p{16 + side * (10 - 10 * t) * (1 - 0.15f * std::sin(t * 3.14159f)),
                 4 + 10 * t + 2 * std::sin(t * 3.14159f)};
            f.Add(Circle(p, 1.1f), kind == 2 ? pal::Leather : pal::Gold, Style(Shade::Flat));
        }
    V2 c{16, 21};
    if (kind == 0) {  // sun disc
        // Eight rays stand 45 degrees apart. Their bases lie 6 px from the centre, and the disc of
        // radius 6.5 added next hides them, leaving just the points.
        for (int k = 0; k < 8; ++k)
            f.Add(Poly({c + Polar(6, k * 45.0f - 12), c + Polar(9.5f, k * 45.0f),
                        c + Polar(6, k * 45.0f + 12)}),
                  pal::Gold, Style(Shade::Metal));
        f.Add(Circle(c, 6.5f), pal::Gold, Style(Shade::Metal));
        f.Add(Circle(c, 3.2f), pal::Ruby, Style());
    } else if (kind == 1) {  // crescent moon
        // The cutting circle is moved 5 px up and to the right. Its far side reaches 12 px from
        // the centre, beyond the disc's 8.5, so the cut opens the edge and leaves a crescent
        // instead of a ring.
        f.Add(Circle(c, 8.5f) - Circle(c + V2{4, -3}, 7), pal::Silver, Style(Shade::Metal));
        // The gem stays within the cut-out circle, so it appears in the hollow of the moon and not
        // on the metal.
        f.Add(Circle(c + V2{4, 2}, 1.8f), pal::Sapphire, Style());
    } else if (kind == 2) {  // beast fang
        f.Add(Poly({c + V2{-4, -6}, c + V2{4, -6}, c + V2{2, 3}, c + V2{-1, 9}}), pal::Bone, Style());
        // The band spans y 13.5 to 16 and covers the flat top of the fang, which starts at 15.
        f.Add(Rect(c.x - 4.5f, c.y - 7.5f, 9, 2.5f), pal::Leather, Style(Shade::Flat));
    } else {  // watching eye
        f.Add(Ellipse(c, 9.5f, 6.5f), pal::Gold, Style(Shade::Metal));
        f.Add(Ellipse(c, 5.5f, 4), pal::Emerald, Style());
        f.Add(Circle(c, 1.6f), MakeRamp(Hex(0x202030)), Style(Shade::None, 0, false));
        f.Dot(14, 19, pal::Emerald[4]);
    }
    return f.Render();
}

Canvas RuneIcon(const Ramp& glow, int glyph) {
    Canvas c(S, S);
    Figure f(S, S);
    f.Add(Poly({{8, 6}, {22, 4}, {26, 14}, {24, 27}, {10, 28}, {6, 17}}), pal::StoneCold, Style());
    // The stone is put down before the glow so the light falls on its surface. The rune strokes
    // come last and keep their full colour.
    c.Draw(f.Render(), 0, 0);
    DrawGlow(c, {16, 16}, 9, glow[3], 0.5f);
    Rgba g = glow[4];
    switch (glyph) {
        case 0:
            c.Line(16, 9, 12, 17, g), c.Line(12, 17, 20, 17, g), c.Line(20, 17, 16, 23, g);
            break;  // fire
        case 1:
            // Three lines cross at (16, 16) and give the six arms of a snowflake.
            c.Line(16, 8, 16, 24, g), c.Line(10, 12, 22, 20, g), c.Line(22, 12, 10, 20, g);
            break;  // frost
        case 2:
            c.Line(16, 8, 16, 24, g), c.Line(16, 13, 11, 9, g), c.Line(16, 13, 21, 9, g),
                c.Line(16, 19, 11, 15, g), c.Line(16, 19, 21, 15, g);
            break;  // life
        case 3:
            c.Line(11, 9, 21, 9, g), c.Line(16, 9, 16, 23, g), c.Line(11, 23, 21, 23, g),
                c.Line(11, 16, 21, 16, g);
            break;  // power
        default:
            c.Line(11, 9, 21, 23, g), c.Line(21, 9, 11, 23, g), c.Line(11, 16, 21, 16, g);
            break;  // shadow
    }
    return c;
}

Canvas LampIcon(bool lantern) {
    Canvas c(S, S);
    Figure f(S, S);
    if (lantern) {
        f.Add(Capsule({16, 3}, {16, 6}, 1.0f), pal::Iron, Style(Shade::Metal));
        f.Add(Poly({{10, 10}, {22, 10}, {16, 5}}), pal::Iron, Style(Shade::Metal));
        f.Add(Rect(10, 10, 12, 15), pal::Holy, Style(Shade::None));
        // The bars and base are added after the bright pane, so they frame it. The flame is
        // painted later on the canvas and therefore lies in front of the pane.
        f.Add(Rect(10, 10, 2, 15) | Rect(20, 10, 2, 15) | Rect(8, 24, 16, 3), pal::Iron, Style(Shade::Metal));
    } else {
        f.Add(Ellipse({15, 20}, 10, 5) | Poly({{22, 18}, {29, 14}, {28, 17}, {23, 22}}), pal::Bronze,
              Style(Shade::Metal));
        f.Add(Capsule({5, 19}, {2, 14}, 1.2f), pal::Bronze, Style(Shade::Metal));
    }
    // Must come before the flame calls, because the figure would otherwise cover the flames. The
    // oil lamp's flame stands at (28, 14), the tip of the spout.
    c.Draw(f.Render(), 0, 0);
    if (lantern)
        DrawFlame(c, {16, 22}, 3, 1, 5);
    else
        DrawFlame(c, {28, 14}, 3, 2, 6);
    return c;
}

// ---- potions and consumables --------------------------------------------------------------

Canvas PotionIcon(const Ramp& liquid, int size, int mark) {
    Canvas c(S, S);
    Figure f(S, S);
    Shape glass, fill;
    // Top edge of the glass. Every branch must set it, because the cork's position is worked out
    // from it after the branches.
    float neckTop;
    if (size == 0) {  // small round vial
        glass = Circle({16, 21}, 7) | Rect(13, 9, 6, 8);
        // Cutting the circle with everything below y 17 gives the liquid a level surface. Its
        // radius of 6 inside a 7 px vial leaves a 1 px glass wall.
        fill = Circle({16, 21}, 6) & Rect(0, 17, S, S);
        neckTop = 9;
    } else if (size == 1) {  // conical flask
        glass = Poly({{13, 8}, {19, 8}, {19, 13}, {25, 26}, {24, 28}, {8, 28}, {7, 26}, {13, 13}});
        fill = Poly({{11, 18}, {21, 18}, {24, 26}, {23, 27}, {9, 27}, {8, 26}});
        neckTop = 8;
    } else {  // tall bottle
        glass = RoundRect(10, 12, 12, 17, 3) | Rect(13, 5, 6, 9);
        fill = RoundRect(11, 15, 10, 13, 2.5f);
        neckTop = 5;
    }
    f.Add(glass, pal::Glass, Style(Shade::Soft, 0));
    // Drawn without an edge so that there is no outline between liquid and glass.
    f.Add(fill, liquid, Style(Shade::Round, 0, false));
    // The cork starts 3 px above the neck and is 4 px high, so it goes 1 px into the glass. For
    // the tall bottle it spans y 2 to 6.
    f.Add(Rect(12.5f, neckTop - 3, 7, 4), pal::Wood, Style(Shade::Round));
    c.Draw(f.Render(), 0, 0);
    // Glass glint and a few bubbles.
    int gx = size == 2 ? 12 : (size == 1 ? 11 : 12), gy = size == 0 ? 18 : 17;
    c.Set(gx, gy, Hex(0xffffff)), c.Set(gx, gy + 1, Hex(0xe0f0f0));
    // Both bubbles lie inside the liquid of all three bottle shapes, so they need no cases by
    // size. A new shape has to keep these points filled.
    c.Set(18, 22, liquid[4]), c.Set(15, 24, liquid[3]);
    Rgba m = Hex(0xfff8e8);
    switch (mark) {
        case 1:
            c.Line(15, 21, 18, 21, m), c.Line(16, 20, 16, 23, m), c.Line(17, 20, 17, 23, m);
            break;  // plus: regeneration
        default:
            break;
    }
    return c;
}

Canvas DissolverIcon(int kind) {
    Canvas c(S, S);
    Figure f(S, S);
    // Some cases begin with a finished PotionIcon and return it from an immediately called lambda.
    // The others add layers to the shared figure and break, and are drawn at the end.
    switch (kind) {
        case 0:  // antidote: green vial with a leaf label
            return [&] {
                Canvas p = PotionIcon(pal::Poison, 2, 0);
                Figure l(S, S);
                // The label is a figure of its own, because the bottle is already a finished
                // canvas and a new layer can no longer join it.
                l.Add(Rect(11, 18, 10, 6), pal::Parchment, Style(Shade::Flat));
                l.Add(Ellipse({16, 21}, 3, 1.5f, -30), pal::Nature, Style(Shade::Flat));
                p.Draw(l.Render(), 0, 0);
                return p;
            }();
        case 1:  // burn salve tin
            f.Add(Ellipse({16, 22}, 11, 6) | Rect(5, 15, 22, 7), pal::Silver, Style(Shade::Metal));
            // The salve is as wide as the tin and centred on its upper edge at y 15, so it closes
            // the open top and makes the tin look round.
            f.Add(Ellipse({16, 15}, 11, 5), pal::Ice, Style(Shade::Soft, 1));
            f.Add(Ellipse({14, 14}, 4, 1.5f), pal::Ice, Style(Shade::None, 2, false));
            break;
        case 2:  // warming draught: orange flask with a flame mark
            return [&] {
                Canvas p = PotionIcon(pal::Fire, 1, 0);
                DrawFlame(p, {16, 26}, 2.5f, 0, 2, pal::Holy);
                return p;
            }();
        case 3:  // bandage roll
            f.Add(Circle({14, 18}, 8), pal::ClothCream, Style(Shade::Soft));
            f.Add(Circle({14, 18}, 3), pal::ClothCream, Style(Shade::Flat, -1));
            f.Add(Poly({{20, 22}, {29, 26}, {27, 29}, {18, 25}}), pal::ClothCream, Style(Shade::Soft));
            f.Line({22, 24}, {26, 26}, pal::Blood[2]);
            break;
        case 4:  // clarity crystal vial
            return [&] {
                Canvas p = PotionIcon(MakeRamp(Hex(0xd0e8ff)), 0, 0);
                DrawTwinkle(p, 21, 12, 2, Hex(0xffffff));
                return p;
            }();
        default:  // holy water
            return [&] {
                Canvas p = PotionIcon(MakeRamp(Hex(0xe8f0ff)), 2, 0);
                // The crossbar is at y 20, above the middle of the upright from 17 to 25, which
                // gives a cross with a long foot. Both strokes stay within the bottle's liquid.
                p.Line(16, 17, 16, 25, pal::Gold[3]), p.Line(13, 20, 19, 20, pal::Gold[3]);
                return p;
            }();
    }
    c.Draw(f.Render(), 0, 0);
    return c;
}

Canvas TeleportStone() {
    Canvas c(S, S);
    // Painted before the stone, unlike in RuneIcon, so the light shows around the stone and not on
    // it.
    DrawGlow(c, {16, 17}, 14, pal::Arcane[3], 0.4f);
    Figure f(S, S);
    f.Add(Ellipse({16, 17}, 10, 11, 20), pal::Sapphire, Style());
    c.Draw(f.Render(), 0, 0);
    // The angle grows by 0.55 radians and the radius by half a pixel a step. The last point, k =
    // 13, is at radius 7.5 after a little more than one turn, still within the stone's half-axes
    // of 10 and 11.
    for (int k = 0; k < 14; ++k) {  // spiral rune
        float a = k * 0.55f, r = 1.0f + k * 0.5f;
        c.Set(int(16 + std::cos(a) * r), int(17 + std::sin(a) * r), pal::Ice[4]);
    }
    return c;
}

// ---- treasures ----------------------------------------------------------------------------

Canvas Treasure(int kind) {
    Canvas c(S, S);
    Figure f(S, S);
    switch (kind) {
        case 0:  // goblet
            f.Add(Poly({{8, 6}, {24, 6}, {21, 15}, {11, 15}}) | Ellipse({16, 13}, 6, 3), pal::Gold,
                  Style(Shade::Metal));
            f.Add(Rect(14.5f, 14, 3, 9), pal::Gold, Style(Shade::Metal));
            f.Add(Ellipse({16, 25}, 7, 2.5f), pal::Gold, Style(Shade::Metal));
            f.Add(Circle({16, 10}, 1.8f), pal::Ruby, Style());
            break;
        case 1:  // crown
            f.Add(Poly({{5, 24}, {5, 10}, {10, 16}, {16, 7}, {22, 16}, {27, 10}, {27, 24}}), pal::Gold,
                  Style(Shade::Metal));
            f.Add(Rect(5, 21, 22, 3), pal::Gold, Style(Shade::Metal, -1));
            for (int k = 0; k < 3; ++k)
                f.Add(Circle({9.0f + k * 7, 22.5f}, 1.5f), k == 1 ? pal::Sapphire : pal::Ruby, Style());
            break;
        case 2:
        case 3:
        case 4: {  // cut gems
            // The three gems share one cut and differ in the ramp alone. The facet lines take
            // fixed entries of that ramp, so they follow the gem's colour.
            const Ramp& g = kind == 2 ? pal::Ruby : kind == 3 ? pal::Sapphire : pal::Emerald;
            f.Add(Poly({{9, 12}, {13, 7}, {19, 7}, {23, 12}, {16, 26}}), g, Style(Shade::Metal));
            f.Line({9, 12}, {23, 12}, g[4]);
            f.Line({13, 12}, {16, 25}, g[1]);
            f.Line({19, 12}, {16, 25}, g[3]);
            break;
        }
        case 5:  // pearl necklace
            for (int k = 0; k < 11; ++k) {
                // y grows downward, so 90 degrees is the lowest point. The angles run from -15 to
                // 195 and k = 5 falls on 90, which puts the middle pearl at (16, 19), just above
                // the pendant.
                float a = (-15 + k * 21) * 3.14159265f / 180;  // hangs in a U from two raised ends
                f.Add(Circle({16 + std::cos(a) * 10, 8 + std::sin(a) * 11}, 1.9f), pal::Bone, Style());
            }
            f.Add(Circle({16, 22.5f}, 2.8f), pal::Amethyst, Style());
            break;
        case 6:  // golden idol
            f.Add(Circle({16, 9}, 5), pal::Gold, Style(Shade::Metal));
            f.Add(Poly({{11, 13}, {21, 13}, {23, 26}, {9, 26}}), pal::Gold, Style(Shade::Metal));
            f.Add(Rect(8, 25, 16, 3), pal::Gold, Style(Shade::Metal, -1));
            f.Dot(14, 9, pal::Emerald[3]), f.Dot(18, 9, pal::Emerald[3]);
            break;
        case 7:  // gold bar
            // The whole outline is laid down first and the top face over it with a different tone,
            // so the uncovered part becomes the front and side.
            f.Add(Poly({{4, 20}, {10, 12}, {28, 12}, {28, 18}, {22, 26}, {4, 26}}), pal::Gold,
                  Style(Shade::Metal, -1));
            f.Add(Poly({{4, 20}, {10, 12}, {28, 12}, {22, 20}}), pal::Gold, Style(Shade::Metal, 1));
            break;
        case 8:  // sceptre
            f.Add(Capsule({8, 26}, {21, 11}, 1.4f), pal::Gold, Style(Shade::Metal));
            f.Add(Circle({23, 9}, 4), pal::Amethyst, Style());
            f.Add(Capsule({18, 11}, {22, 15}, 1.3f), pal::Gold, Style(Shade::Metal));
            break;
        case 9:  // ancient coin
            f.Add(Circle({16, 16}, 10), pal::Bronze, Style(Shade::Metal));
            f.Add(Circle({16, 16}, 7) - Circle({16, 16}, 6), pal::Bronze, Style(Shade::Flat, -1, false));
            f.Add(Ellipse({16, 15}, 3, 4), pal::Bronze, Style(Shade::Round, 1));
            break;
        default:  // silver hand mirror
            f.Add(Capsule({10, 27}, {14, 19}, 1.6f), pal::Silver, Style(Shade::Metal));
            f.Add(Ellipse({18, 12}, 8, 9, 20), pal::Silver, Style(Shade::Metal));
            // Glass and frame share the same centre and 20 degree tilt, and the half-axes differ
            // by 2.5 px, so the rim is the same width along both axes. Change the tilt in both.
            f.Add(Ellipse({18, 12}, 5.5f, 6.5f, 20), pal::Glass, Style(Shade::Soft, 1));
            break;
    }
    c.Draw(f.Render(), 0, 0);
    // The twinkle comes after the figure is drawn, so it sits on top. It is given to the goblet,
    // the crown, the gems and the sceptre.
    if (kind <= 4 || kind == 8) DrawTwinkle(c, 24, 6, 2, Hex(0xffffff));
    return c;
}

Canvas ContractIcon(bool major) {
    Figure f(S, S);
    f.Add(RoundRect(7, 5, 18, 22, 2), pal::Parchment, Style(Shade::Soft));
    f.Add(Capsule({6, 5}, {26, 5}, 2.2f) | Capsule({6, 27}, {26, 27}, 2.2f), pal::Parchment,
          Style(Shade::Round, -1));
    // Lines are at y 10, 13, 16 and 19. The last stops at x 17 instead of 22, like the end of a
    // paragraph, and makes room for the seal.
    for (int k = 0; k < 4; ++k)
        f.Line({10, 10.0f + k * 3}, {k == 3 ? 17.0f : 22.0f, 10.0f + k * 3}, pal::Parchment[0]);
    if (major) {
        // The ribbons come before the seal, which hides the place where their upper ends meet.
        f.Add(Poly({{17, 22}, {15, 31}, {18, 29}, {20, 31}}) | Poly({{21, 22}, {24, 31}, {21, 29}, {19, 31}}),
              pal::ClothBlue, Style(Shade::Flat));
        f.Add(Circle({19, 22}, 4), pal::Gold, Style(Shade::Metal));
    } else {
        f.Add(Circle({20, 22}, 3.5f), pal::Ruby, Style());
    }
    return f.Render();
}

Canvas GoldIcon() {
    Figure f(S, S);
    f.Add(Ellipse({16, 22}, 12, 6) | Ellipse({16, 12}, 6, 4), pal::Leather, Style(Shade::Soft));
    f.Add(Capsule({11, 12}, {21, 12}, 1.2f), pal::ClothRed, Style(Shade::Flat));
    for (int k = 0; k < 3; ++k)
        f.Add(Ellipse({8.0f + k * 7, 27.0f - (k % 2)}, 3.5f, 2), pal::Gold, Style(Shade::Metal));
    f.Flat(Rect(13, 19, 6, 1), pal::Gold[3]);
    return f.Render();
}

Canvas RenownIcon() {
    Canvas c(S, S);
    Figure f(S, S);
    // Laurel: leaves along two arcs meeting under the star.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 5; ++k) {
            // The two sides mirror each other: for the same k their angles add up to 180. They
            // start 10 degrees either side of the lowest point, at 100 and 80, and climb to 228
            // and -48, so the wreath stays open at the top.
            float a = (side < 0 ? 100.0f + k * 32 : 80.0f - k * 32) * 3.14159265f / 180;
            V2 p{16 + std::cos(a) * 11, 16 + std::sin(a) * 11};
            // This is the direction along the circle, equal to the position angle plus 90 degrees.
            // Turning the leaf a further 25 degrees, with opposite signs on the two sides, makes
            // the leaves spread evenly.
            float tangent = std::atan2(std::cos(a), -std::sin(a)) * 180 / 3.14159265f;
            f.Add(Ellipse(p, 3.2f, 1.6f, tangent + side * 25), pal::Nature, Style(Shade::Soft));
        }
    std::vector<V2> star;
    // Ten points 36 degrees apart alternate between radius 7.5 and 3.2 and make five tips.
    // Starting at -90 puts the first tip at the top.
    for (int i = 0; i < 10; ++i) star.push_back(V2{16, 16} + Polar(i % 2 ? 3.2f : 7.5f, -90 + i * 36.0f));
    f.Add(Poly(star), pal::Gold, Style(Shade::Metal));
    c.Draw(f.Render(), 0, 0);
    DrawTwinkle(c, 23, 7, 1, Hex(0xffffff));
    return c;
}

}  // namespace

void BuildItemIcons(std::vector<Sheet>& out) {
    Sheet s("icons_items");
    for (const NamedWeapon& w : WeaponCatalogue()) {
        // WeaponIcon fills this before Add reads it. It is the grip as a fraction of the icon with
        // y counted from the bottom: a sword held at (9, 23) gives 9 / 32 and 1 - 23 / 32, both
        // about 0.28.
        V2 pivot;
        Canvas icon = WeaponIcon(w.look, &pivot);
        s.Add(w.name, icon, pivot.x, pivot.y);
    }
    const char* armour[] = {"armour_leather",  "armour_chainmail", "armour_plate",
                            "robe_apprentice", "robe_archmage",    "robe_warlock"};
    // The index is both the name and the kind passed to ArmourIcon, so the robes have to stay at 3
    // to 5, behind the three armours.
    for (int k = 0; k < 6; ++k) s.Add(armour[k], ArmourIcon(k));
    s.Add("ring_ruby", RingIcon(pal::Gold, pal::Ruby));
    s.Add("ring_sapphire", RingIcon(pal::Silver, pal::Sapphire));
    s.Add("ring_emerald", RingIcon(pal::Gold, pal::Emerald));
    s.Add("ring_iron", RingIcon(pal::Iron, pal::StoneCold));
    s.Add("ring_amethyst", RingIcon(pal::Bone, pal::Amethyst));
    const char* amulets[] = {"amulet_sun", "amulet_moon", "amulet_fang", "amulet_eye"};
    for (int k = 0; k < 4; ++k) s.Add(amulets[k], AmuletIcon(k));
    // The second argument chooses the carved sign and the first just the light, so the pairing of
    // colour and sign is decided in these calls.
    s.Add("rune_fire", RuneIcon(pal::Fire, 0));
    s.Add("rune_frost", RuneIcon(pal::Ice, 1));
    s.Add("rune_life", RuneIcon(pal::Nature, 2));
    s.Add("rune_power", RuneIcon(pal::Holy, 3));
    s.Add("rune_shadow", RuneIcon(pal::Death, 4));
    s.Add("lamp_oil", LampIcon(false));
    s.Add("lamp_lantern", LampIcon(true));
    const Ramp stamina = MakeRamp(Hex(0xe0c030));
    const char* sizes[] = {"small", "medium", "large"};
    // k is the bottle shape as well as the size name: 0 the round vial, 1 the flask, 2 the tall
    // bottle. The liquid's colour tells the three potion types apart.
    for (int k = 0; k < 3; ++k) {
        s.Add(std::string("potion_health_") + sizes[k], PotionIcon(pal::Ruby, k, 0));
        s.Add(std::string("potion_mana_") + sizes[k], PotionIcon(pal::Sapphire, k, 0));
        s.Add(std::string("potion_stamina_") + sizes[k], PotionIcon(stamina, k, 0));
    }
    // Regeneration potions use the medium flask, and their plus mark and lighter colours set them
    // apart from the ordinary ones.
    s.Add("potion_regen_health", PotionIcon(MakeRamp(Hex(0xe05878)), 1, 1));
    s.Add("potion_regen_mana", PotionIcon(MakeRamp(Hex(0x58a0e8)), 1, 1));
    s.Add("potion_regen_stamina", PotionIcon(MakeRamp(Hex(0x98d048)), 1, 1));
    const char* dissolvers[] = {"antidote", "burn_salve",   "warming_draught",
                                "bandage",  "clarity_vial", "holy_water"};
    for (int k = 0; k < 6; ++k) s.Add(dissolvers[k], DissolverIcon(k));
    s.Add("teleport_stone", TeleportStone());
    const char* treasures[] = {"goblet",      "crown",          "gem_ruby",     "gem_sapphire",
                               "gem_emerald", "pearl_necklace", "golden_idol",  "gold_bar",
                               "sceptre",     "ancient_coin",   "silver_mirror"};
    // The count must equal the length of the name table. Treasure draws the mirror for kinds
    // without a case, so a name added without a drawing would show a second mirror.
    for (int k = 0; k < 11; ++k) s.Add(treasures[k], Treasure(k));
    s.Add("contract_regular", ContractIcon(false));
    s.Add("contract_major", ContractIcon(true));
    s.Add("gold", GoldIcon());
    s.Add("renown", RenownIcon());
    out.push_back(s);
}

}  // namespace artgen
