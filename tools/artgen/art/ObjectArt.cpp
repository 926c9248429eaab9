/*
 * Paints dungeon props such as jars, chests, traps, a fountain, a portal and coins as small
 * canvases, and gathers them into one sheet named dungeon_objects. A painter stacks shapes in a
 * Figure, later ones over earlier ones, and Render turns the stack into a Canvas. Glows, twinkles
 * and single-pixel touches then go straight onto that Canvas, except where light belongs behind
 * the solid shape, as in Portal and XpOrb, which paint it first. Painters keep no state between
 * calls, so BuildDungeonObjects makes an animation by calling one painter with successive frame
 * numbers or flags. Coordinates are pixels with y growing downward.
 */
#include <cmath>

#include "art/Art.h"
#include "art/Fx.h"
#include "core/Figure.h"
#include "core/Rng.h"

namespace artgen {

namespace {

// Sets just shade and tone; the other LayerStyle fields keep their own defaults. Style() therefore
// means round shading at tone 0.
LayerStyle Style(Shade s = Shade::Round, int tone = 0) {
    LayerStyle st;
    st.shade = s, st.tone = tone;
    return st;
}

// Must be called before the object's own layers, because later shapes cover earlier ones. The last
// colour component, 90 of 255, leaves it translucent.
void Shadow(Figure& f, V2 c, float rx, float ry = 2.5f) {
    f.Flat(Ellipse(c, rx, ry), Rgba{20, 12, 30, 90});
}

// Any nonzero kind gives the tall two-handled shape in redder clay. When broken is set, kind
// affects the clay colour alone: both kinds share the same shards and get no shadow.
Canvas Jar(int kind, bool broken) {
    Figure f(24, 28);
    Ramp clay = kind ? MakeRamp(Hex(0xa86a48)) : MakeRamp(Hex(0xc08a58));
    if (broken) {
        f.Add(Ellipse({12, 23}, 8, 3), clay, Style(Shade::Flat, -1));  // the broken base
        f.Add(Poly({{5, 22}, {9, 15}, {11, 22}}) | Poly({{13, 22}, {16, 17}, {19, 23}}), clay, Style());
        f.Add(Poly({{2, 25}, {5, 24}, {4, 27}}) | Poly({{19, 26}, {22, 25}, {21, 27}}), clay,
              Style(Shade::Flat));
        return f.Render();
    }
    Shadow(f, {12, 25}, 8);
    if (kind == 0) {
        f.Add(Ellipse({12, 16}, 8, 8.5f) | RoundRect(8, 4, 8, 6, 1.5f), clay, Style());
        f.Add(Ellipse({12, 4.5f}, 5, 1.8f), clay, Style(Shade::Flat, 1));
        f.Add(Rect(4.5f, 14, 15, 2), clay, Style(Shade::Flat, -1));
    } else {
        f.Add(Ellipse({12, 14}, 6.5f, 10) | RoundRect(9, 1, 6, 5, 1.5f), clay, Style());
        f.Add(Capsule({5, 8}, {6, 14}, 1.0f) | Capsule({19, 8}, {18, 14}, 1.0f), clay, Style());
        f.Add(Rect(6, 12, 12, 1.5f), pal::ClothOchre, Style(Shade::Flat));
    }
    return f.Render();
}

// The blink version is the same box with a yellow triangle, washed toward a pale colour after
// rendering.
Canvas ExplosiveBox(bool blink) {
    Figure f(28, 30);
    Shadow(f, {14, 26}, 11);
    f.Add(Rect(2, 4, 24, 6), pal::Wood, Style(Shade::Flat, 1));
    f.Add(Rect(2, 10, 24, 16), pal::Wood, Style(Shade::Flat));
    f.Add(Rect(2, 13, 24, 3), pal::Iron, Style(Shade::Metal));
    f.Add(Poly({{14, 15}, {19, 23}, {9, 23}}), blink ? MakeRamp(Hex(0xffe060)) : pal::ClothOchre,
          Style(Shade::Flat));
    f.Dot(14, 18, pal::Outline), f.Dot(14, 19, pal::Outline), f.Dot(14, 21, pal::Outline);
    f.Add(Capsule({20, 5}, {23, 0.5f}, 0.7f), pal::ClothCream, Style(Shade::Flat));  // fuse
    Canvas c = f.Render();
    // Works on finished pixels, so the wash covers every layer without a second set of ramps. The
    // alpha test passes over pixels that are not fully opaque, and the outline test keeps the dark
    // edges crisp so the box stays readable while it flashes.
    if (blink) {
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x)
                if (c.At(x, y).a == 255 && !(c.At(x, y) == pal::Outline))
                    c.Set(x, y, Mix(c.At(x, y), Hex(0xfff0e0), 0.55f));
        DrawTwinkle(c, 23, 1, 2, pal::Fire[4]);
    } else {
        // The fuse capsule ends at (23, 0.5), so this lit pixel sits on its tip. Move both
        // together.
        c.Set(23, 0, pal::Fire[3]);
    }
    return c;
}

Canvas FloorTrap(bool active) {
    Figure f(32, 32);
    f.Add(RoundRect(3, 6, 26, 22, 2), pal::Iron, Style(Shade::Flat, -1));
    // Rows run from top to bottom so that nearer spikes overlap the ones behind. Holes fall at x
    // 8, 16, 24 and y 11, 18, 25; a spike rises 8 above its hole, so the middle row's tips at y 10
    // cover the bases of the top row.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            float x = 8.0f + i * 8, y = 11.0f + j * 7;
            f.Flat(Circle({x, y}, 1.5f), pal::Outline);
            if (active)
                f.Add(Poly({{x - 2.2f, y + 1}, {x, y - 8}, {x + 2.2f, y + 1}}), pal::Silver,
                      Style(Shade::Metal, 1));
        }
    Canvas c = f.Render();
    // Glints go on the top row alone, at (8, 4), (16, 5) and (24, 4), just under its tips at y 3.
    // They are set after Render so that no shading or outline touches them.
    if (active)
        for (int i = 0; i < 3; ++i) c.Set(8 + i * 8, 4 + (i % 2), Hex(0xffffff));
    return c;
}

// Draws the chest from back to front for a lid position between 0 (shut) and 1 (open). The inside
// and its gold appear only above 0.5 and the clasp only below 0.5, so gold has no effect on a shut
// chest.
void ChestBody(Figure& f, float lidOpen, bool gold) {
    Shadow(f, {16, 27}, 13);
    f.Add(Rect(3, 13, 26, 13), pal::Wood, Style(Shade::Flat));
    f.Add(Rect(3, 13, 3, 13) | Rect(26, 13, 3, 13), pal::Iron, Style(Shade::Metal));
    if (lidOpen > 0.5f) {
        f.Add(Rect(6, 12, 20, 4), pal::ClothBlack, Style(Shade::None));
        if (gold) {
            f.Add(Ellipse({16, 13}, 9, 2.5f), pal::Gold, Style(Shade::Metal));
            f.Dot(12, 12, Hex(0xffffff));
        }
    }
    // As the lid swings back it looks thinner and its lower edge lifts off the box. Shut, lh is 10
    // and top is 3, so the lid reaches y 14 and overlaps the box top at 13 by one pixel; fully
    // open, lh is 2 and top is 5, which leaves it ending at y 8, clear of the opening.
    float lh = 8 * (1 - lidOpen) + 2;
    float top = 13 - lh - lidOpen * 6;
    f.Add(RoundRect(3, top, 26, lh + 1, 3), pal::Wood, Style(Shade::Round, lidOpen > 0.5f ? -1 : 0));
    f.Add(Rect(3, top, 3, lh + 1) | Rect(26, top, 3, lh + 1), pal::Iron, Style(Shade::Metal));
    if (lidOpen < 0.5f) f.Add(RoundRect(14, top + lh - 2, 4, 5, 1), pal::Gold, Style(Shade::Metal));
}

Canvas Chest(float lidOpen, bool gold) {
    Figure f(32, 32);
    ChestBody(f, lidOpen, gold);
    Canvas c = f.Render();
    // Uses the same 0.5 threshold as ChestBody, so the glow appears exactly when the gold is
    // drawn.
    if (lidOpen > 0.5f && gold) DrawGlow(c, {16, 11}, 8, pal::Holy[3], 0.5f);
    return c;
}

// When full is false the frame number is ignored and the basin is drawn dark and dry.
Canvas Fountain(bool full, int frame) {
    Canvas c(40, 44);
    Figure f(40, 44);
    Shadow(f, {20, 40}, 17, 3);
    f.Add(Ellipse({20, 33}, 17, 7), pal::StoneCold, Style(Shade::Flat));
    f.Add(Ellipse({20, 31}, 14, 5), full ? pal::Ruby : pal::StoneColdDark,
          Style(full ? Shade::Soft : Shade::Flat, full ? 0 : -1));
    f.Add(RoundRect(16, 8, 8, 22, 2), pal::StoneCold, Style());
    f.Add(Ellipse({20, 9}, 7, 3), pal::StoneCold, Style(Shade::Flat, 1));
    if (full) f.Add(Ellipse({20, 9}, 5, 1.8f), pal::Ruby, Style(Shade::Soft, 1));
    c.Draw(f.Render(), 0, 0);
    if (full) {  // red healing water trickling down
        for (int k = 0; k < 4; ++k) {
            // Spaces four drops 5 apart, moves them down 3 per frame and wraps them within y 11 to
            // 28, between the upper bowl and the pool. In frame 1 the drop k = 3 gives (15 + 3) %
            // 18 = 0 and starts again at y 11.
            int y = 11 + ((k * 5 + frame * 3) % 18);
            c.Set(14 - (k % 2), y, pal::Ruby[3]);
            c.Set(26 + (k % 2), y, pal::Ruby[3]);
        }
        DrawTwinkle(c, 14 + frame * 4, 30, 1, pal::Ruby[4]);
        DrawGlow(c, {20, 31}, 14, pal::Ruby[3], 0.35f);
    }
    return c;
}

Canvas RestSpot(int frame, bool used) {
    Canvas c(44, 32);
    Figure f(44, 32);
    f.Add(RoundRect(2, 16, 20, 10, 4), pal::ClothRed, Style(Shade::Soft));  // bedroll
    f.Add(Ellipse({5, 21}, 3, 5), pal::ClothCream, Style(Shade::Soft));
    for (int k = 0; k < 7; ++k) {
        // Steps of 51.4 are about a seventh of 360, which spreads the seven stones evenly. Scaling
        // y by 0.45 flattens the ring so it looks as if it lies on the ground.
        V2 d = Polar(7, k * 51.4f);
        f.Add(Ellipse({32 + d.x, 25 + d.y * 0.45f}, 2.2f, 1.7f), pal::StoneCold, Style());
    }
    f.Add(Capsule({27, 25}, {37, 23}, 1.6f) | Capsule({28, 23}, {36, 26}, 1.5f), pal::WoodDark, Style());
    c.Draw(f.Render(), 0, 0);
    // A used spot keeps two ember pixels in place of the flame, and the frame number no longer
    // matters.
    if (used) {
        c.Set(31, 23, pal::Fire[1]), c.Set(33, 24, pal::Fire[2]);
    } else {
        DrawGlow(c, {32, 18}, 12, pal::Fire[3], 0.5f);
        DrawFlame(c, {32, 24}, 5, frame, 61);
    }
    return c;
}

Canvas MagicStone(int frame, bool used) {
    Canvas c(32, 40);
    Figure f(32, 40);
    Shadow(f, {16, 36}, 11);
    f.Add(Poly({{8, 36}, {6, 18}, {11, 5}, {19, 3}, {25, 14}, {25, 36}}), pal::StoneColdDark, Style());
    c.Draw(f.Render(), 0, 0);
    // The rune colour alternates on odd and even frames, in step with the glow radius of 10 or 12
    // below. A used stone takes a plain stone colour instead.
    Rgba rune = used ? pal::StoneCold[1] : (frame % 2 ? pal::Arcane[4] : pal::Arcane[3]);
    const int pts[][4] = {
        {13, 12, 18, 12}, {15, 12, 15, 22}, {12, 17, 18, 17}, {13, 26, 17, 30}, {17, 26, 13, 30}};
    for (auto& p : pts) c.Line(p[0], p[1], p[2], p[3], rune);
    if (!used) {
        DrawGlow(c, {16, 20}, 10 + (frame % 2) * 2, pal::Arcane[3], 0.45f);
        // The remainder is taken before the addition, which keeps the twinkle within x 8 to 25 and
        // y 6 to 25. Frame 3 gives x 8 + 15 = 23 and y 6 + 21 % 20 = 7.
        DrawTwinkle(c, 8 + frame * 5 % 18, 6 + frame * 7 % 20, 1, pal::Arcane[4]);
    }
    return c;
}

Canvas Portal(bool open, int frame) {
    Canvas c(64, 72);
    if (open) {
        // Swirling violet light inside the arch.
        for (int y = 0; y < 72; ++y)
            for (int x = 0; x < 64; ++x) {
                // Scales the offset from the centre (32, 40) so that d is 1 on the rim of an
                // ellipse with radii 17 and 26. These are one less than the radii of the hole in
                // the arch below, so change them together.
                float dx = (x - 32) / 17.0f, dy = (y - 40) / 26.0f;
                float d = std::sqrt(dx * dx + dy * dy);
                if (d > 1) continue;
                // Adding d * 5 to the angle bends straight rays into spirals, and the frame term
                // turns them. Multiplying by the whole number 3 gives three arms and hides the
                // seam where atan2 jumps by a full turn.
                float a = std::atan2(dy, dx) + d * 5 - frame * 0.9f;
                float band = 0.5f + 0.5f * std::sin(a * 3);
                Rgba col =
                    d < 0.3f ? pal::Death[4]
                             : (band > 0.6f ? pal::Death[3] : (band > 0.3f ? pal::Death[2] : pal::Death[1]));
                c.Set(x, y, col);
            }
        DrawGlow(c, {32, 42}, 30, pal::Death[3], 0.35f);
    } else {
        for (int y = 14; y < 68; ++y)
            for (int x = 15; x < 50; ++x) {
                float dx = (x - 32) / 17.0f, dy = (y - 40) / 26.0f;
                // Dividing x and y by 3 as integers gives each 3 by 3 block one noise value, so
                // the closed gate looks mottled rather than grainy.
                if (dx * dx + dy * dy <= 1)
                    c.Set(x, y, Mix(pal::ClothBlack[1], pal::Death[0], Hash2(x / 3, y / 3, 4) * 0.5f));
            }
    }
    Figure f(64, 72);
    // Subtracting the smaller ellipse leaves a ring, and the rectangle cuts it at y 68 so that it
    // stands on the two foot blocks. It is drawn after the light, so the stone stays on top.
    Shape arch = (Ellipse({32, 40}, 26, 34) - Ellipse({32, 40}, 18, 27)) & Rect(0, 0, 64, 68);
    f.Add(arch, pal::StoneCold, Style());
    f.Add(Rect(2, 62, 14, 8) | Rect(48, 62, 14, 8), pal::StoneCold, Style(Shade::Flat, -1));
    f.Add(Circle({32, 8}, 3.5f), open ? pal::Death : pal::StoneColdDark, Style());
    c.Draw(f.Render(), 0, 0);
    return c;
}

Canvas Coin(int frame) {
    Figure f(12, 12);
    // The narrowing widths make the coin seem to spin. Frame 3 repeats the width of frame 1, and
    // the mark is dropped at 1.5, where the coin is nearly edge-on.
    const float widths[] = {4.5f, 3.5f, 1.5f, 3.5f};
    float w = widths[frame % 4];
    f.Add(Ellipse({6, 6}, w, 4.5f), pal::Gold, Style(Shade::Metal));
    if (w > 2) f.Flat(Rect(5.5f, 4, 1, 4), pal::Gold[1]);
    return f.Render();
}

Canvas CoinPile() {
    Figure f(20, 16);
    for (int k = 0; k < 6; ++k) {
        // Integer division puts three coins in each of two rows: k = 4 lands at (10, 8). The upper
        // row comes second and so overlaps the lower one.
        V2 p{5.0f + (k % 3) * 5, 11.0f - (k / 3) * 3.0f};
        f.Add(Ellipse(p, 3.5f, 2), pal::Gold, Style(Shade::Metal));
    }
    return f.Render();
}

Canvas XpOrb(int frame) {
    Canvas c(14, 14);
    DrawGlow(c, {7, 7}, 7, pal::Nature[3], 0.6f);
    Figure f(14, 14);
    f.Add(Circle({7, 7}, 3.2f + (frame % 2) * 0.5f), MakeRamp(Hex(0x60e0a0)), Style());
    c.Draw(f.Render(), 0, 0);
    DrawTwinkle(c, 5 + frame % 3, 5, 1, Hex(0xe0fff0));
    return c;
}

}  // namespace

// The two numbers after an image are its pivot as fractions, with the second measured up from the
// bottom edge: the magic stone's foot at y 36 of 40 gives 0.1. Change a painter's canvas height or
// base line and its pivot must follow.
void BuildDungeonObjects(std::vector<Sheet>& out) {
    Sheet s("dungeon_objects");
    s.Add("jar", Jar(0, false), 0.5f, 0.1f);
    s.Add("jar_broken", Jar(0, true), 0.5f, 0.1f);
    s.Add("amphora", Jar(1, false), 0.5f, 0.1f);
    s.Add("amphora_broken", Jar(1, true), 0.5f, 0.1f);
    s.Add("explosive_box", ExplosiveBox(false), 0.5f, 0.1f);
    s.AddAnim("explosive_blink", {ExplosiveBox(true), ExplosiveBox(false)}, 0.5f, 0.1f, 10, true);
    s.Add("trap_sleep", FloorTrap(false));
    s.Add("trap_active", FloorTrap(true));
    s.Add("chest_shut", Chest(0, false), 0.5f, 0.1f);
    // Begins with the same image as chest_shut. Gold is passed from 0.7 on, the first frame in
    // which the lid is open far enough to show it.
    s.AddAnim("chest_open", {Chest(0, false), Chest(0.35f, false), Chest(0.7f, true), Chest(1, true)}, 0.5f,
              0.1f, 8, false);
    s.Add("chest_empty", Chest(1, false), 0.5f, 0.1f);
    s.AddAnim("fountain", {Fountain(true, 0), Fountain(true, 1), Fountain(true, 2), Fountain(true, 3)}, 0.5f,
              0.08f, 6, true);
    s.Add("fountain_empty", Fountain(false, 0), 0.5f, 0.08f);
    s.AddAnim("rest_spot", {RestSpot(0, false), RestSpot(1, false), RestSpot(2, false), RestSpot(3, false)},
              0.5f, 0.2f, 8, true);
    s.Add("rest_spot_used", RestSpot(0, true), 0.5f, 0.2f);
    s.AddAnim("magic_stone",
              {MagicStone(0, false), MagicStone(1, false), MagicStone(2, false), MagicStone(3, false)}, 0.5f,
              0.1f, 5, true);
    s.Add("magic_stone_used", MagicStone(0, true), 0.5f, 0.1f);
    s.Add("portal_closed", Portal(false, 0), 0.5f, 0.03f);
    std::vector<Canvas> portal;
    for (int i = 0; i < 6; ++i) portal.push_back(Portal(true, i));
    s.AddAnim("portal_open", portal, 0.5f, 0.03f, 10, true);
    s.AddAnim("coin", {Coin(0), Coin(1), Coin(2), Coin(3)}, 0.5f, 0.5f, 10, true);
    s.Add("coin_pile", CoinPile(), 0.5f, 0.2f);
    s.AddAnim("xp_orb", {XpOrb(0), XpOrb(1), XpOrb(2), XpOrb(3)}, 0.5f, 0.5f, 8, true);
    out.push_back(s);
}

}  // namespace artgen
