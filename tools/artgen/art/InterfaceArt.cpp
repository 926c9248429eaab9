/*
 * Draws the interface sprites from shapes and per-pixel rules and gathers them in one sheet named
 * "ui". Most helpers stack layers in a Figure, where a later layer covers an earlier one, and
 * render it to a Canvas; some then write single pixels on top, which has to come after the render.
 * BuildInterface calls the helpers with fixed sizes, kinds and colours, names the results, sets
 * stretch borders on those that need them and appends the finished sheet to the caller's list. The
 * helpers share no changing state, so a sprite depends only on the arguments it is given.
 */
#include <cmath>
#include <functional>

#include "art/Art.h"
#include "art/Fx.h"
#include "art/Glyphs.h"
#include "art/Textures.h"
#include "core/Figure.h"
#include "core/Rng.h"

namespace artgen {

namespace {

// Sets the three style fields used in these sprites and leaves the rest of LayerStyle at its
// defaults. Rim rings laid over a face pass edge = false, while the shapes that form a sprite's
// body keep the default true.
LayerStyle St(Shade s = Shade::Round, int tone = 0, bool edge = true) {
    LayerStyle st;
    st.shade = s, st.tone = tone, st.edge = edge;
    return st;
}

/// A framed panel: wooden rim with gold corner studs round a fill (meant for 9-slicing, 12 px border).
Canvas Panel(int w, int h, const Ramp& fill, bool parchment) {
    Canvas c(w, h);
    Figure f(w, h);
    f.Add(RoundRect(0, 0, float(w), float(h), 5), pal::WoodDark, St(Shade::Flat));
    // The fill is inset by 4 px on each side (a 48 px panel gets a 40 px fill), and what it leaves
    // uncovered of the first layer is the wooden rim.
    f.Add(RoundRect(4, 4, float(w - 8), float(h - 8), 3), fill,
          St(parchment ? Shade::Soft : Shade::Flat, parchment ? 0 : -1));
    for (V2 p : {V2{5, 5}, V2{float(w - 6), 5}, V2{5, float(h - 6)}, V2{float(w - 6), float(h - 6)}})
        f.Add(Circle(p, 2.2f), pal::Gold, St(Shade::Metal));
    // The figure goes onto the canvas first because the speckle below mixes with the pixels
    // already there. Integer division makes the specks 3 by 2 px: x = 6, 7, 8 give 2 and y = 6, 7
    // give 3, so those six pixels share one hash and change together.
    c.Draw(f.Render(), 0, 0);
    if (parchment)
        for (int y = 6; y < h - 6; ++y)
            for (int x = 6; x < w - 6; ++x)
                if (Hash2(x / 3, y / 2, 71) < 0.1f) c.Set(x, y, Mix(c.At(x, y), fill[1], 0.35f));
    return c;
}

Canvas Button(int state) {  // 0 normal, 1 pressed, 2 disabled
    const int w = 64, h = 24;
    Figure f(w, h);
    Ramp face = state == 2 ? pal::ClothGrey : pal::ClothRed;
    // Pressing slides the face down over a base that stays put. The base ends at y = 24; the
    // normal face spans 0 to 21 and shows 3 px of base below it, the pressed face spans 2 to 23
    // and shows 1 px.
    float dy = state == 1 ? 2.0f : 0.0f;
    f.Add(RoundRect(0, 2, w, h - 2, 5), face, St(Shade::Flat, -2));
    f.Add(RoundRect(0, dy, w, h - 3, 5), face, St(Shade::Soft, state == 1 ? -1 : 0));
    // Subtracting the inner rectangle leaves a 2 px ring. It uses the same dy as the face, and the
    // two must move together or the rim would slip off.
    f.Add(RoundRect(0, dy, w, h - 3, 5) - RoundRect(2, dy + 2, w - 4, h - 7, 4),
          state == 2 ? pal::Iron : pal::Gold, St(Shade::Metal, 0, false));
    return f.Render();
}

// The tier indexes the rim table directly, so it must be 0 to 5. A new tier needs a table entry
// here as well as a place in the loop and the border list of BuildInterface.
Canvas Slot(int tier, bool selected) {
    const Ramp* rims[] = {&pal::Iron,     &pal::Silver,   &pal::Emerald,
                          &pal::Sapphire, &pal::Amethyst, &pal::Gold};
    Figure f(40, 40);
    f.Add(RoundRect(0, 0, 40, 40, 4), MakeRamp(Hex(0x2a2230)), St(Shade::Flat));
    f.Add(RoundRect(0, 0, 40, 40, 4) - RoundRect(3, 3, 34, 34, 3), *rims[tier], St(Shade::Metal, 0, false));
    // The metal ring is 3 px wide and the well starts at 4 px, so a 1 px line of the dark base
    // shows between them.
    f.Add(RoundRect(4, 4, 32, 32, 2), MakeRamp(Hex(0x3a3042)), St(Shade::Flat, -1));
    Canvas c = f.Render();
    if (selected)
        for (int i = 0; i < 40; ++i) {
            // Written to the canvas after rendering, so the frame replaces the outermost pixels of
            // the rim and also fills the corners that the rounded shape leaves open.
            c.Set(i, 0, pal::Holy[4]), c.Set(i, 39, pal::Holy[4]), c.Set(0, i, pal::Holy[4]),
                c.Set(39, i, pal::Holy[4]);
        }
    return c;
}

/// A pale outline of what goes into an empty equipment slot.
Canvas Silhouette(int kind) {
    Figure f(32, 32);
    Ramp ghost = MakeRamp(Hex(0x6a6078));
    // The case numbers follow the order of the name list in BuildInterface, so the two must change
    // together. Kind 7 has no case of its own and takes the default, as would a number outside the
    // range.
    switch (kind) {
        case 0:
            glyph::Sword(f, {9, 23}, -45, 20, ghost);
            break;
        case 1:
            f.Add(Poly({{9, 7}, {23, 7}, {26, 12}, {24, 27}, {8, 27}, {6, 12}}), ghost, St(Shade::Flat));
            break;
        case 2:
            f.Add(Circle({16, 18}, 8) - Circle({16, 18}, 5), ghost, St(Shade::Flat)),
                f.Add(Circle({16, 9}, 3.5f), ghost, St(Shade::Flat));
            break;
        case 3:
            // Angles run clockwise on screen because y points down, so 20 to 160 degrees is the
            // lower half of a circle. The chain's outer edge reaches y = 8 + 9.5 = 17.5 and
            // overlaps the pendant, whose top is at 21 - 5 = 16.
            f.Add(Arc({16, 8}, 8, 9.5f, 20, 160), ghost, St(Shade::Flat)),
                f.Add(Circle({16, 21}, 5), ghost, St(Shade::Flat));
            break;
        case 4:
            f.Add(Poly({{9, 6}, {22, 5}, {26, 14}, {24, 27}, {10, 28}, {6, 17}}), ghost, St(Shade::Flat));
            break;
        case 5:
            glyph::Arm(f, {16, 16}, 11, false);
            break;
        case 6:
            f.Add(RoundRect(11, 12, 10, 15, 3) | Rect(13.5f, 6, 5, 7), ghost, St(Shade::Flat));
            break;
        default:
            glyph::Star(f, {16, 16}, 10, ghost);
            break;
    }
    Canvas c = f.Render(false);
    // The arm glyph is not given the ghost ramp as the other shapes are, so this kind is made pale
    // by fading the finished picture.
    if (kind == 5) c.Fade(0.45f);
    return c;
}

Canvas BarFrame(int w) {
    Figure f(w, 14);
    f.Add(RoundRect(0, 0, float(w), 14, 4), MakeRamp(Hex(0x2a2230)), St(Shade::Flat));
    // The 2 px ring leaves an opening of w - 4 by 10 px. For the 100 px frame that is 96 by 10,
    // the exact size of the player and boss bar fills, so a change here has to be matched in
    // BarFill and its callers.
    f.Add(RoundRect(0, 0, float(w), 14, 4) - RoundRect(2, 2, float(w - 4), 10, 3), pal::Iron,
          St(Shade::Metal, 0, false));
    return f.Render();
}

Canvas BarFill(int w, const Ramp& r) {
    Canvas c(w, 10);
    // Colour depends on the row alone, which lets the bar stretch sideways without a seam: rows
    // 0-1 take r[4], 2-3 r[3], 4-7 r[2] and 8-9 r[1].
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < w; ++x) c.Set(x, y, y < 2 ? r[4] : y < 4 ? r[3] : y < 8 ? r[2] : r[1]);
    for (int x = 3; x < w; x += 6) c.Set(x, 2, r[3]);  // a glint pattern keeps the bar from looking flat
    return c;
}

Canvas RoundButton(int size, const Ramp& face, const std::function<void(Figure&, V2, float)>& glyphFn,
                   bool pressed = false) {
    Figure f(size, size);
    V2 c{size / 2.0f, size / 2.0f};
    // The radius stays 1 px short of the canvas edge: size 72 gives r = 35, with the gold ring
    // from 32 to 35.
    float r = size / 2.0f - 1;
    f.Add(Circle(c, r), face, St(Shade::Soft, pressed ? -1 : 0));
    f.Add(Circle(c, r) - Circle(c, r - 3), pal::Gold, St(Shade::Metal, 0, false));
    // The symbol is drawn last so that it lies over face and rim. It gets the centre and outer
    // radius in canvas pixels, and being part of the same figure it fades with the button.
    glyphFn(f, c, r);
    Canvas img = f.Render();
    img.Fade(0.9f);  // the touch controls let the game show through a little
    return img;
}

Canvas Joystick(bool handle) {
    if (handle) {
        Figure f(48, 48);
        f.Add(Circle({24, 24}, 22), pal::Silver, St(Shade::Round));
        f.Add(Circle({24, 24}, 12) - Circle({24, 24}, 10), pal::Silver, St(Shade::Flat, -1, false));
        Canvas c = f.Render();
        c.Fade(0.85f);
        return c;
    }
    Canvas c(112, 112);
    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 112; ++x) {
            // Adding 0.5 measures from the pixel's centre. The middle, 56, lies between pixels 55
            // and 56, which come out at -0.5 and +0.5, so the disc is symmetric.
            float d = std::hypot(x + 0.5f - 56, y + 0.5f - 56);
            if (d < 54) c.Set(x, y, WithAlpha(Hex(0x1a1222), d > 50 ? 200 : 90));
            // Comes after the disc so that it overwrites part of the denser band: silver takes 50
            // to 52, and the dark band from 52 to 54 remains as an outer edge.
            if (d >= 50 && d < 52) c.Set(x, y, WithAlpha(pal::Silver[3], 200));
        }
    for (int k = 0; k < 4; ++k) {  // direction notches
        V2 d = Polar(44, k * 90.0f);
        // Each notch is rendered on its own so that the fade touches only the notch and not the
        // base, which already has its final alpha values.
        Figure f(112, 112);
        V2 p{56 + d.x, 56 + d.y};
        // Three corners 120 degrees apart, the first pointing away from the middle. For k = 0 the
        // centre is (100, 56) and the tip (104, 56), 48 px out and so just inside the ring that
        // starts at 50.
        f.Add(Poly({p + Polar(4, k * 90.0f), p + Polar(4, k * 90.0f + 120), p + Polar(4, k * 90.0f + 240)}),
              pal::Silver, St(Shade::Flat));
        Canvas n = f.Render(false);
        n.Fade(0.7f);
        c.Draw(n, 0, 0);
    }
    return c;
}

Canvas Die(int n) {
    Figure f(20, 20);
    f.Add(RoundRect(0, 0, 20, 20, 4), pal::Bone, St(Shade::Soft));
    Canvas c = f.Render();
    // Row n holds the pips for a throw of n, and the empty row 0 lets n be used as the index
    // unchanged. n must therefore stay within 0 to 6; shorter rows are filled up with zeros that
    // the loop never reaches.
    const int pips[7][6][2] = {{},
                               {{10, 10}},
                               {{5, 5}, {14, 14}},
                               {{5, 5}, {10, 10}, {14, 14}},
                               {{5, 5}, {14, 5}, {5, 14}, {14, 14}},
                               {{5, 5}, {14, 5}, {10, 10}, {5, 14}, {14, 14}},
                               {{5, 5}, {14, 5}, {5, 10}, {14, 10}, {5, 14}, {14, 14}}};
    for (int k = 0; k < n; ++k) {
        int x = pips[n][k][0], y = pips[n][k][1];
        Rgba pip = n == 1 ? pal::Ruby[1] : pal::Outline;
        // A pip is 2 by 2 px with (x, y) as its lower right pixel, so {10, 10} covers 9 to 10 and
        // sits exactly in the middle of the 20 px die.
        c.Set(x - 1, y - 1, pip), c.Set(x, y - 1, pip), c.Set(x - 1, y, pip), c.Set(x, y, pip);
    }
    return c;
}

Canvas CoinStack(int n) {
    Figure f(32, 32);
    // Zero coins still gives a sprite: a flat oval that marks the empty place.
    if (n == 0) {
        f.Add(Ellipse({16, 22}, 11, 5), MakeRamp(Hex(0x2a4a30)), St(Shade::Flat, -1));
        return f.Render(false);
    }
    Rng r(uint64_t(n) + 3);
    const V2 spots[] = {{16, 22}, {10, 20}, {22, 21}, {13, 16}, {19, 15}, {16, 11}};
    // Coins fill the lower row of three, then two, then one on top, and later ones cover earlier
    // ones. The second condition guards the six-entry table, so a larger n draws the same pile as
    // six.
    for (int k = 0; k < n && k < 6; ++k) {
        V2 p = spots[k];
        // The same ellipse moved down 1.5 px and drawn first shows below the coin's face as its
        // thickness.
        f.Add(Ellipse(p + V2{0, 1.5f}, 5.5f, 2.5f), pal::Gold, St(Shade::Flat, -1));
        f.Add(Ellipse(p, 5.5f, 2.5f), pal::Gold, St(Shade::Metal));
    }
    return f.Render();
}

Canvas Field(int kind) {  // 0 ordinary, 1 pig, 2 wedding pot, 3 king
    Figure f(40, 40);
    Ramp felt = MakeRamp(Hex(0x2e6a3a));
    f.Add(RoundRect(0, 0, 40, 40, 5), felt, St(Shade::Soft, -1));
    // A non-zero kind gets the gold rim, but only 1 to 3 add a symbol below; a new kind needs its
    // own branch.
    f.Add(RoundRect(0, 0, 40, 40, 5) - RoundRect(2, 2, 36, 36, 4), kind ? pal::Gold : pal::ClothCream,
          St(Shade::Flat, 0, false));
    if (kind == 1) {  // a pig's snout
        f.Add(Ellipse({20, 20}, 9, 7), MakeRamp(Hex(0xe0a0a8)), St());
        f.Flat(Ellipse({16.5f, 20}, 1.5f, 2.5f), pal::Outline),
            f.Flat(Ellipse({23.5f, 20}, 1.5f, 2.5f), pal::Outline);
    } else if (kind == 2) {  // two rings
        f.Add(Circle({16, 20}, 7) - Circle({16, 20}, 5), pal::Gold, St(Shade::Metal));
        // The centres are 8 px apart and the outer radii are 7, so the rings cross, with this one
        // on top at both crossings.
        f.Add(Circle({24, 20}, 7) - Circle({24, 20}, 5), pal::Gold, St(Shade::Metal));
    } else if (kind == 3) {  // crown
        f.Add(Poly({{9, 27}, {9, 13}, {14, 19}, {20, 10}, {26, 19}, {31, 13}, {31, 27}}), pal::Gold,
              St(Shade::Metal));
    }
    return f.Render();
}

Canvas DiceBoard() {
    Canvas c(224, 112);
    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 224; ++x) {
            float n = Hash2(x / 2, y / 2, 17);
            c.Set(x, y, n < 0.15f ? Hex(0x24562f) : Hex(0x2a6034));
        }
    // Only the outer 5 px of this panel are used: columns 0-4 and 219-223, rows 0-4 and 107-111.
    // It must have the board's size because pixels are copied at equal coordinates.
    Canvas frame = Panel(224, 112, MakeRamp(Hex(0x2a6034)), false);
    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 224; ++x)
            if (x < 5 || y < 5 || x > 218 || y > 106) c.Set(x, y, frame.At(x, y));
    return c;
}

Canvas Cursor(bool hand) {
    Figure f(16, 16);
    if (hand) {
        // Palm and finger are joined into one shape before being added, so they are shaded as a
        // single layer.
        f.Add(RoundRect(4, 6, 9, 9, 2) | Capsule({6, 7}, {6, 1.5f}, 1.4f), pal::SkinFair, St());
        for (int k = 0; k < 3; ++k) f.Line({8.0f + k * 2, 7}, {8.0f + k * 2, 9}, pal::SkinFair[1]);
    } else {
        f.Add(Poly({{1, 1}, {12, 8}, {7, 9}, {10, 14}, {8, 15}, {5, 10}, {1, 13}}), MakeRamp(Hex(0xf0ece4)),
              St(Shade::Soft));
    }
    return f.Render();
}

Canvas MapRoom(const Ramp& r, bool current) {
    Figure f(16, 16);
    // The tile fills pixels 1 to 14, which leaves the outermost ring free for the white frame of
    // the current room.
    f.Add(RoundRect(1, 1, 14, 14, 2), r, St(Shade::Flat));
    Canvas c = f.Render();
    if (current) {
        for (int i = 0; i < 16; ++i)
            c.Set(i, 0, Hex(0xffffff)), c.Set(i, 15, Hex(0xffffff)), c.Set(0, i, Hex(0xffffff)),
                c.Set(15, i, Hex(0xffffff));
    }
    return c;
}

// The callback draws everything, background tile included, on an empty 16 by 16 figure. The figure
// is local, so the callback must not keep a reference to it.
Canvas MapMark(const std::function<void(Figure&)>& g) {
    Figure f(16, 16);
    g(f);
    return f.Render();
}

Canvas Chain() {
    Figure f(48, 16);
    for (int k = 0; k < 6; ++k) {
        // Links alternate between an open and a narrow ellipse, as if turned a quarter. They are 9
        // px wide at a spacing of 7.5, so neighbours overlap by 1.5 px, and the last one ends at 5
        // + 37.5 + 4.5 = 47, inside the 48 px canvas.
        V2 c{5.0f + k * 7.5f, 8};
        if (k % 2)
            f.Add(Ellipse(c, 4.5f, 2.2f) - Ellipse(c, 2.8f, 0.9f), pal::Iron, St(Shade::Metal));
        else
            f.Add(Ellipse(c, 4.5f, 3.5f) - Ellipse(c, 2.6f, 1.8f), pal::Iron, St(Shade::Metal));
    }
    return f.Render();
}

Canvas Lock() {
    Figure f(16, 20);
    // The half ring spans radius 3 to 5 around x = 8, so its ends lie at x = 3-5 and 11-13,
    // exactly where the two straight legs continue it. The legs run to y = 10, and the body added
    // next, starting at 9, covers their ends.
    f.Add(Arc({8, 8}, 3, 5, 180, 360) | Rect(3, 8, 2, 2) | Rect(11, 8, 2, 2), pal::Iron, St(Shade::Metal));
    f.Add(RoundRect(1, 9, 14, 10, 2), pal::Gold, St(Shade::Metal));
    f.Flat(Rect(7, 12, 2, 4), pal::Outline);
    return f.Render();
}

Canvas SmallButton(int kind) {  // 0 close, 1 left, 2 right, 3 plus, 4 minus
    Figure f(24, 24);
    f.Add(RoundRect(0, 0, 24, 24, 5),
          kind == 0   ? pal::ClothRed
          : kind >= 3 ? pal::ClothGreen
                      : pal::ClothBlue,
          St(Shade::Soft));
    Rgba w = Hex(0xf4f0e8);
    // The plus glyph is handed the plain colour and the other symbols this ramp made from it, so
    // changing w changes them together.
    Ramp wr = MakeRamp(w);
    LayerStyle flat = St(Shade::Flat);
    switch (kind) {
        case 0:
            f.Add(Capsule({7, 7}, {17, 17}, 1.6f) | Capsule({17, 7}, {7, 17}, 1.6f), wr, flat);
            break;
        case 1:
            f.Add(Poly({{15, 6}, {15, 18}, {7, 12}}), wr, flat);
            break;
        case 2:
            f.Add(Poly({{9, 6}, {9, 18}, {17, 12}}), wr, flat);
            break;
        case 3:
            glyph::Plus(f, {12, 12}, 12, w);
            break;
        default:
            f.Add(Rect(6, 10, 12, 4), wr, flat);
            break;
    }
    return f.Render();
}

Canvas TargetMarker(int frame) {
    Canvas c(48, 24);
    // Odd frames are 6 % larger: the radii go from 20 and 8 to 21.2 and 8.48, which still fit the
    // half size of 24 and 12.
    float pulse = 1.0f + 0.06f * (frame % 2);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 48; ++x) {
            // Dividing by the two radii turns the ellipse into a unit circle: d = 1 is its
            // outline, and the ring drawn is the band from 0.82 to 1.
            float dx = (x + 0.5f - 24) / (20 * pulse), dy = (y + 0.5f - 12) / (8 * pulse);
            float d = std::sqrt(dx * dx + dy * dy);
            // Adding 180 moves the angle to 0 to 360. fmod keeps the sign of its first argument,
            // so with negative angles the gap test would be true over half the ring.
            float a = std::atan2(dy, dx) * 180 / 3.14159265f + 180;
            // Repeating at 90 degrees gives four gaps of 22 degrees. A step of one frame shifts
            // them by 10: the gap at 0-22 in frame 0 lies at 80-102, counted past its neighbour,
            // in frame 1.
            bool gap = std::fmod(a + frame * 10, 90.0f) < 22;
            if (d > 0.82f && d < 1.0f && !gap) c.Set(x, y, WithAlpha(pal::Ruby[3], 230));
        }
    return c;
}

Canvas EnemyBar(bool fill) {
    // The crop starts at row 1, so a single row of the two in r[4] is kept and the highlight suits
    // the lower bar.
    if (fill) return BarFill(26, pal::Ruby).Cropped(0, 1, 26, 4);
    Canvas c(30, 8);
    // The whole area takes the outline colour first, then columns 1-28 and rows 1-6 are replaced,
    // which leaves a 1 px rim.
    c.Fill(WithAlpha(pal::Outline, 220));
    for (int x = 1; x < 29; ++x)
        for (int y = 1; y < 7; ++y) c.Set(x, y, Hex(0x3a2030));
    return c;
}

Canvas Book() {
    Canvas c(176, 120);
    Figure f(176, 120);
    f.Add(RoundRect(0, 4, 176, 116, 6), pal::ClothRed, St(Shade::Soft, -1));
    f.Add(Poly({{6, 6}, {86, 10}, {88, 112}, {8, 110}}), pal::Parchment, St(Shade::Soft));
    f.Add(Poly({{90, 10}, {170, 6}, {168, 110}, {88, 112}}), pal::Parchment, St(Shade::Soft));
    // Covers the seam between the pages, whose inner edges are at 86 and 90 on top and meet at 88
    // at the bottom.
    f.Add(Rect(86, 8, 4, 106), pal::Parchment, St(Shade::Flat, -2));
    // Has to precede the speckle, which reads the canvas back. The ranges below stay within the
    // paper, so the red cover gets no specks.
    c.Draw(f.Render(), 0, 0);
    for (int y = 14; y < 106; ++y)
        for (int x = 10; x < 166; ++x)
            if (Hash2(x / 4, y / 3, 91) < 0.07f && c.At(x, y).a)
                c.Set(x, y, Mix(c.At(x, y), pal::Parchment[1], 0.3f));
    return c;
}

Canvas NavButton(const std::function<void(Figure&)>& g) {
    Figure f(48, 48);
    f.Add(RoundRect(0, 0, 48, 48, 8), pal::WoodDark, St(Shade::Soft));
    f.Add(RoundRect(0, 0, 48, 48, 8) - RoundRect(3, 3, 42, 42, 6), pal::Bronze, St(Shade::Metal, 0, false));
    g(f);
    return f.Render();
}

Canvas NavOutline() {
    Canvas c(56, 56);
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 56; ++x) {
            // Pixels that pass the first test also pass the second, so the order of the branches
            // matters: x = 2 takes the strong outer band, x = 4 the faint inner one. The inside is
            // left unset so the button shows through.
            bool out = x < 3 || y < 3 || x > 52 || y > 52;
            bool in = x < 5 || y < 5 || x > 50 || y > 50;
            if (out)
                c.Set(x, y, WithAlpha(pal::Holy[4], 230));
            else if (in)
                c.Set(x, y, WithAlpha(pal::Holy[3], 120));
        }
    return c;
}

}  // namespace

// Adds the sprites in groups and sets a border only after the sprite of that name has been added.
// Names are written again in the border lists, so renaming a sprite means changing both places.
void BuildInterface(std::vector<Sheet>& out) {
    using namespace glyph;
    Sheet s("ui");
    s.Add("panel", Panel(48, 48, MakeRamp(Hex(0x3a2e3e)), false));
    s.Add("panel_parchment", Panel(48, 48, pal::Parchment, true));
    s.Add("panel_tooltip", Panel(32, 32, MakeRamp(Hex(0x2a2230)), false));
    // Without arguments this is the large open book above; the call with a figure under
    // "nav_quests" picks the small glyph of the same name.
    s.Add("book", Book());
    s.Add("button", Button(0));
    s.Add("button_pressed", Button(1));
    s.Add("button_disabled", Button(2));
    // Panels, buttons, slots and bars stretch to any size in the interface: keep their rims whole.
    s.SetBorder("panel", 8, 8, 8, 8);
    s.SetBorder("panel_parchment", 8, 8, 8, 8);
    s.SetBorder("panel_tooltip", 6, 6, 6, 6);
    for (const char* b : {"button", "button_pressed", "button_disabled"}) s.SetBorder(b, 6, 6, 6, 6);
    s.Add("slot", Slot(0, false));
    for (int t = 1; t <= 5; ++t) s.Add("slot_tier" + std::to_string(t), Slot(t, false));
    s.Add("slot_selected", Slot(0, true));
    for (const char* slot : {"slot", "slot_tier1", "slot_tier2", "slot_tier3", "slot_tier4", "slot_tier5", "slot_selected"})
        s.SetBorder(slot, 6, 6, 6, 6);
    const char* sil[] = {"silhouette_weapon", "silhouette_armour", "silhouette_ring",
                         "silhouette_amulet", "silhouette_rune",   "silhouette_attribute",
                         "silhouette_potion", "silhouette_ability"};
    for (int k = 0; k < 8; ++k) s.Add(sil[k], Silhouette(k));
    s.Add("bar_frame", BarFrame(100));
    s.SetBorder("bar_frame", 4, 4, 4, 4);
    s.Add("bar_health", BarFill(96, pal::Ruby));
    s.Add("bar_mana", BarFill(96, pal::Sapphire));
    s.Add("bar_stamina", BarFill(96, MakeRamp(Hex(0xd8b030))));
    s.Add("bar_xp", BarFill(96, pal::Amethyst));
    s.Add("bar_trail", BarFill(96, MakeRamp(Hex(0xe8d8c8))));
    s.Add("bar_boss", BarFill(96, MakeRamp(Hex(0xd85020))));
    for (const char* fill : {"bar_health", "bar_mana", "bar_stamina", "bar_xp", "bar_trail", "bar_boss"})
        s.SetBorder(fill, 3, 3, 3, 3);
    s.Add("enemy_bar_frame", EnemyBar(false));
    s.Add("enemy_bar_fill", EnemyBar(true));
    s.Add("joystick_base", Joystick(false));
    s.Add("joystick_handle", Joystick(true));
    s.Add("button_attack", RoundButton(72, pal::ClothRed, [](Figure& f, V2 c, float) {
              // The sword starts down left of the centre and runs up right: 30 px at 45 degrees is
              // about 21 px each way, from (-11, 11) to (10, -10), so it looks centred.
              Sword(f, c + V2{-11, 11}, -45, 30, pal::Silver);
          }));
    s.Add("button_attack_pressed", RoundButton(
                                       72, pal::ClothRed,
                                       [](Figure& f, V2 c, float) {
                                           Sword(f, c + V2{-11, 11}, -45, 30, pal::Silver);
                                       },
                                       true));
    s.Add("button_roll", RoundButton(56, pal::ClothBlue, [](Figure& f, V2 c, float) {
              Speed(f, c + V2{-4, 0}, 10, Hex(0xf4f0e8));
              Boot(f, c + V2{6, 0}, 10, false);
          }));
    s.Add("button_interact",
          RoundButton(56, pal::ClothGreen, [](Figure& f, V2 c, float) { Fist(f, c, 14, pal::SkinFair); }));
    s.Add("button_talk", RoundButton(56, pal::ClothTeal, [](Figure& f, V2 c, float) {
              f.Add(Ellipse(c + V2{0, -2}, 13, 9) | Poly({c + V2{-6, 4}, c + V2{-9, 12}, c + V2{0, 5}}),
                    MakeRamp(Hex(0xf4f0e8)), St(Shade::Soft));
              for (int k = -1; k <= 1; ++k) f.Flat(Circle(c + V2{k * 5.0f, -2}, 1.5f), pal::Outline);
          }));
    s.Add("button_player", RoundButton(64, pal::Leather, [](Figure& f, V2 c, float) {
              Head(f, c + V2{0, 1}, 20, 0.1f, pal::SkinFair);
          }));
    s.Add("button_quick", RoundButton(48, MakeRamp(Hex(0x3a3042)), [](Figure&, V2, float) {}));
    s.Add("nav_inventory", NavButton([](Figure& f) { Backpack(f, {24, 25}, 17); }));
    s.Add("nav_stats", NavButton([](Figure& f) { Arm(f, {24, 24}, 16, false); }));
    s.Add("nav_skills", NavButton([](Figure& f) { Star(f, {24, 24}, 15, pal::Gold); }));
    s.Add("nav_quests", NavButton([](Figure& f) { Book(f, {24, 24}, 17, pal::ClothRed); }));
    s.Add("nav_return", NavButton([](Figure& f) {
              f.Add(Poly({{12, 24}, {24, 13}, {24, 20}, {36, 20}, {36, 28}, {24, 28}, {24, 35}}),
                    MakeRamp(Hex(0xf4f0e8)), St(Shade::Soft));
          }));
    s.Add("nav_outline", NavOutline());
    s.Add("map_room", MapRoom(MakeRamp(Hex(0x8a8090)), false));
    s.Add("map_room_current", MapRoom(MakeRamp(Hex(0xb0a8b8)), true));
    s.Add("map_room_start",
          MapMark([](Figure& f) { f.Add(RoundRect(1, 1, 14, 14, 2), pal::ClothGreen, St(Shade::Flat)); }));
    s.Add("map_room_boss", MapMark([](Figure& f) {
              f.Add(RoundRect(1, 1, 14, 14, 2), pal::ClothRed, St(Shade::Flat));
              Skull(f, {8, 8}, 8, pal::Bone);
          }));
    s.Add("map_room_reward", MapMark([](Figure& f) {
              f.Add(RoundRect(1, 1, 14, 14, 2), pal::ClothOchre, St(Shade::Flat));
              Star(f, {8, 8}, 5, pal::Gold);
          }));
    s.Add("map_room_shop", MapMark([](Figure& f) {
              f.Add(RoundRect(1, 1, 14, 14, 2), pal::ClothTeal, St(Shade::Flat));
              CoinBag(f, {8, 8}, 7);
          }));
    s.Add("map_room_event", MapMark([](Figure& f) {
              f.Add(RoundRect(1, 1, 14, 14, 2), pal::ClothPurple, St(Shade::Flat));
              Star(f, {8, 8}, 4, pal::Holy);
          }));
    s.Add("map_room_hub",
          MapMark([](Figure& f) { f.Add(RoundRect(1, 1, 14, 14, 2), pal::ClothBlue, St(Shade::Flat)); }));
    s.Add("map_door_h", MapMark([](Figure& f) { f.Add(Rect(4, 6, 8, 4), pal::Wood, St(Shade::Flat)); }));
    // Same bar as the horizontal door with width and height swapped, both centred on (8, 8).
    s.Add("map_door_v", MapMark([](Figure& f) { f.Add(Rect(6, 4, 4, 8), pal::Wood, St(Shade::Flat)); }));
    s.Add("map_player", MapMark([](Figure& f) {
              f.Add(Circle({8, 8}, 3.5f), MakeRamp(Hex(0xf4f0e8)), St());
          }));
    for (int n = 1; n <= 6; ++n) s.Add("die_" + std::to_string(n), Die(n));
    for (int n = 0; n <= 6; ++n) s.Add("coins_" + std::to_string(n), CoinStack(n));
    s.Add("field", Field(0));
    s.Add("field_pig", Field(1));
    s.Add("field_wedding", Field(2));
    s.Add("field_king", Field(3));
    s.Add("dice_board", DiceBoard());
    // The two fractions put the hot spot on the tip, counted from the left and from the bottom:
    // the arrow's tip at (1, 1) of 16 px gives 1/16 = 0.06 and 15/16 = 0.94. The hand uses its
    // finger at x = 6, 6/16 or about 0.37.
    s.Add("cursor", Cursor(false), 0.06f, 0.94f);
    s.Add("cursor_hand", Cursor(true), 0.37f, 0.94f);
    s.Add("chain", Chain());
    s.Add("lock", Lock());
    s.Add("button_close", SmallButton(0));
    s.Add("button_left", SmallButton(1));
    s.Add("button_right", SmallButton(2));
    s.Add("button_plus", SmallButton(3));
    s.Add("button_minus", SmallButton(4));
    // The lambda is called on the spot, which lets several drawing statements stand where a single
    // canvas is expected.
    s.Add("fist", [] {
        Figure f(32, 32);
        Fist(f, {16, 16}, 16, pal::SkinFair);
        return f.Render();
    }());
    s.AddAnim("target_marker", {TargetMarker(0), TargetMarker(1), TargetMarker(2), TargetMarker(3)}, 0.5f,
              0.5f, 8, true);
    out.push_back(s);
}

}  // namespace artgen
