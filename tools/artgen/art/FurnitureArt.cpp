/*
 * Paints tables, shelves, fires and other furnishings from simple shapes and gathers them in one
 * sheet. Helpers such as Block, Mug and Barrel add to a Figure owned by the caller, so larger
 * pieces can share them, while whole pieces return a finished Canvas. Later shapes cover earlier
 * ones, so parts are added from back to front. Glow and flames are not Figure shapes: they go
 * straight onto a Canvas, between or after the rendered figures. BuildFurniture calls the pieces
 * and gives each its name and, mostly, a pivot.
 */
#include <cmath>

#include "art/Art.h"
#include "art/Fx.h"
#include "art/Weapons.h"
#include "core/Figure.h"
#include "core/Rng.h"

namespace artgen {

namespace {

// Shorthand for a layer's shading; tone shifts it, with 1 used for surfaces facing up and -1 for
// recessed ones.
LayerStyle Style(Shade s = Shade::Round, int tone = 0) {
    LayerStyle st;
    st.shade = s, st.tone = tone;
    return st;
}

/// A box in three-quarter view: a lit top face over a front face.
void Block(Figure& f, float x, float y, float w, float top, float front, const Ramp& r, bool grain = true) {
    // The top gets tone 1 and the front tone 0, and that difference alone separates the two faces.
    // The full height is top plus front, which callers need when placing legs or trim.
    f.Add(Rect(x, y, w, top), r, Style(Shade::Flat, 1));
    f.Add(Rect(x, y + top, w, front), r, Style(Shade::Flat, 0));
    // Grain lines run every 3 pixels, starting 2 below the back edge and stopping before the front
    // one. A bar top at y 4 with depth 8 gets lines at 6 and 9. Blocks 8 wide or less get none.
    if (grain && w > 8)
        for (float gy = y + 2; gy < y + top - 1; gy += 3) f.Line({x + 2, gy}, {x + w * 0.6f, gy}, r[2]);
}

// The base is the middle of the bottom, so a bottle stands on a shelf by passing the shelf's y.
// The neck reaches down to 0.55 of the height and the body up to 0.6, and this small overlap joins
// them into one outline.
void Bottle(Figure& f, V2 base, const Ramp& glass, float h = 9) {
    f.Add(RoundRect(base.x - 2, base.y - h * 0.6f, 4, h * 0.6f, 1.2f) |
              Rect(base.x - 0.8f, base.y - h, 1.6f, h * 0.45f),
          glass, Style());
    f.Dot(int(base.x - 1), int(base.y - h * 0.5f), glass[4]);
    f.Add(Rect(base.x - 1, base.y - h - 1, 2, 1.5f), pal::Wood, Style(Shade::Flat));
}

// Like Bottle, it is placed by the middle of its bottom. The handle is a ring, made by cutting a
// small circle out of a larger one, so the background shows through it.
void Mug(Figure& f, V2 base) {
    f.Add(RoundRect(base.x - 2.5f, base.y - 5, 5, 5, 1), pal::WoodLight, Style());
    f.Add(Rect(base.x - 2.5f, base.y - 5.5f, 5, 1.5f), pal::ClothCream, Style(Shade::Flat));
    f.Add(Circle({base.x + 3, base.y - 2.5f}, 1.5f) - Circle({base.x + 3, base.y - 2.5f}, 0.6f),
          pal::WoodLight, Style(Shade::Flat));
}

void Barrel(Figure& f, float x, float y, float w, float h) {
    f.Add(RoundRect(x, y, w, h, w * 0.3f), pal::Wood, Style());
    f.Add(Ellipse({x + w / 2, y + 2}, w / 2 - 0.5f, 2), pal::WoodLight, Style(Shade::Flat, 1));
    // Each hoop is 2 thick and shifted up by 1, which centres it on a quarter and three quarters
    // of the height.
    for (float k : {0.25f, 0.75f}) f.Add(Rect(x, y + h * k - 1, w, 2), pal::Iron, Style(Shade::Metal));
}

Canvas BarPiece(int kind) {  // 0 left end, 1 middle, 2 right end
    Figure f(32, 40);
    // Only the outer side of an end piece is inset by 4. The inner edges run to the canvas border,
    // so middle pieces can be repeated between the ends without a gap.
    float x0 = kind == 0 ? 4.0f : 0.0f, x1 = kind == 2 ? 28.0f : 32.0f;
    Block(f, x0, 4, x1 - x0, 8, 26, pal::Wood);
    f.Add(Rect(x0, 36, x1 - x0, 3), pal::WoodDark, Style(Shade::Flat));
    for (float px = x0 + 3; px < x1 - 4; px += 10)
        f.Add(Rect(px, 15, 7, 18), pal::Wood, Style(Shade::Flat, -1));
    f.Add(Rect(x0, 12, x1 - x0, 1.5f), pal::Bronze, Style(Shade::Metal));
    // The mug appears on the middle piece only, so it repeats along the bar with every middle
    // piece placed.
    if (kind == 1) Mug(f, {22, 10});
    return f.Render();
}

Canvas BackShelf(int level) {
    Figure f(64, 56);
    f.Add(Rect(2, 2, 60, 52), pal::WoodDark, Style(Shade::Flat));
    // The level is the seed, so the bottles differ between levels but do not change from one run
    // to the next. The loop shares this one generator, so an extra draw anywhere shifts all the
    // items after it.
    Rng r(uint64_t(level) * 7 + 1);
    const Ramp* glass[] = {&pal::Emerald, &pal::Ruby, &pal::Glass, &pal::ClothOchre, &pal::Amethyst};
    for (int row = 0; row < 3; ++row) {
        // Boards lie at 18, 34 and 50, and items take the same y as their base, so they stand on
        // the board's upper edge.
        float y = 18.0f + row * 16;
        f.Add(Rect(2, y, 60, 3), pal::Wood, Style(Shade::Flat, 1));
        // Higher levels are fuller, and the middle row holds one more: level 2 gives 6, 7 and 6
        // items, level 3 gives 8, 9 and 8.
        int n = 2 + level * 2 + row % 2;
        for (int k = 0; k < n; ++k) {
            // Items are spread evenly over 50 pixels, then nudged by up to 1 so the row looks less
            // regular.
            float x = 7.0f + k * (50.0f / n) + r.Range(-1, 1);
            if (r.Chance(0.3f))
                Mug(f, {x, y});
            else
                Bottle(f, {x, y}, *glass[r.Int(0, 4)], r.Range(8, 11));
        }
    }
    if (level >= 3) f.Add(Rect(2, 2, 60, 2), pal::Gold, Style(Shade::Metal));
    return f.Render();
}

Canvas RoundTable(bool set) {
    Figure f(48, 40);
    f.Add(Rect(21, 18, 6, 16) | Ellipse({24, 35}, 8, 2.5f), pal::WoodDark, Style());
    // The same ellipse as the table top but 2 lower and darker; the strip left visible becomes the
    // thickness of the edge. DiceTable uses the same trick.
    f.Add(Ellipse({24, 17}, 21, 9.5f), pal::WoodDark, Style(Shade::Flat));
    f.Add(Ellipse({24, 15}, 21, 9.5f), pal::WoodLight, Style(Shade::Soft));
    f.Line({10, 14}, {28, 12}, pal::WoodLight[1]);
    f.Line({14, 18}, {36, 17}, pal::WoodLight[1]);
    if (set) {
        Mug(f, {16, 16});
        Mug(f, {31, 13});
        f.Add(Ellipse({25, 19}, 4, 1.6f), pal::Silver, Style(Shade::Metal));
    }
    return f.Render();
}

Canvas LongTable() {
    Figure f(64, 36);
    // The legs start at 16, while the block drawn next reaches down to 20, so it hides their upper
    // ends.
    f.Add(Rect(5, 16, 4, 18) | Rect(55, 16, 4, 18), pal::WoodDark, Style());
    Block(f, 1, 4, 62, 12, 4, pal::WoodLight);
    Mug(f, {14, 12});
    f.Add(Ellipse({40, 11}, 6, 2.5f), pal::Silver, Style(Shade::Metal));
    f.Add(Ellipse({40, 9.5f}, 3.5f, 2), MakeRamp(Hex(0xb86a3a)), Style());  // a roast on a plate
    return f.Render();
}

// The right leg is measured from the width, so one function serves both benches and the stool. At
// width 14 the legs take 3 to 6 and 8 to 11, leaving a gap of 2.
Canvas Bench(int w) {
    Figure f(w, 20);
    f.Add(Rect(3, 9, 3, 10) | Rect(float(w - 6), 9, 3, 10), pal::WoodDark, Style());
    Block(f, 0, 3, float(w), 5, 3, pal::Wood);
    return f.Render();
}

Canvas Chair() {
    Figure f(20, 30);
    f.Add(Rect(3, 2, 14, 14), pal::Wood, Style(Shade::Flat, -1));
    f.Add(Rect(5, 4, 10, 3) | Rect(5, 9, 10, 3), pal::WoodDark, Style(Shade::Flat));
    f.Add(Rect(3, 22, 2.5f, 7) | Rect(14.5f, 22, 2.5f, 7), pal::WoodDark, Style());
    // The seat goes on last because it has to cover both the lower edge of the back and the tops
    // of the legs.
    Block(f, 1, 15, 18, 5, 3, pal::Wood);
    return f.Render();
}

Canvas DiceTable() {
    Figure f(56, 44);
    f.Add(Rect(25, 22, 6, 16) | Ellipse({28, 39}, 9, 2.5f), pal::WoodDark, Style());
    f.Add(Ellipse({28, 21}, 25, 11), pal::WoodDark, Style(Shade::Flat));
    f.Add(Ellipse({28, 19}, 25, 11), pal::Wood, Style(Shade::Soft));
    f.Add(Ellipse({28, 19}, 19, 8), pal::ClothGreen, Style(Shade::Soft));
    // Board of fields: a ring of small squares round the wedding pot.
    for (int k = 0; k < 8; ++k) {
        // 0.785 is about an eighth of a turn in radians, so eight steps close the ring. The radii
        // 14 and 5.6 flatten it much like the cloth beneath: k = 0 lands at (42, 19) and k = 2
        // near (28, 24.6).
        V2 p = V2{28, 19} + V2{std::cos(k * 0.785f) * 14, std::sin(k * 0.785f) * 5.6f};
        // Odd and even fields use neighbouring shades, so the ring reads as separate squares.
        f.Flat(Rect(p.x - 1.5f, p.y - 1, 3, 2), pal::ClothCream[k % 2 ? 2 : 3]);
    }
    f.Add(Circle({28, 19}, 2.4f), pal::Gold, Style(Shade::Metal));
    f.Add(RoundRect(18, 15, 4, 4, 1), pal::Bone, Style());
    f.Add(RoundRect(34, 20, 4, 4, 1), pal::Bone, Style());
    f.Dot(19, 16, pal::Outline), f.Dot(20, 17, pal::Outline), f.Dot(36, 21, pal::Outline);
    return f.Render();
}

Canvas Keg() {
    Figure f(32, 28);
    f.Add(Rect(4, 20, 3, 7) | Rect(25, 20, 3, 7), pal::WoodDark, Style());
    f.Add(RoundRect(2, 4, 28, 18, 7), pal::Wood, Style());
    for (float x : {8.0f, 24.0f}) f.Add(Rect(x - 1, 4, 2, 18), pal::Iron, Style(Shade::Metal));
    // The end face sits at the right edge, over the body, which makes the cask appear to lie on
    // its side. The tap comes after it so that it stays in front.
    f.Add(Ellipse({29, 13}, 2.5f, 8), pal::WoodLight, Style(Shade::Flat, 1));
    f.Add(Rect(28, 13, 4, 2) | Rect(31, 13, 1.5f, 4), pal::Bronze, Style(Shade::Metal));
    return f.Render();
}

Canvas Crate(bool stack) {
    Figure f(28, stack ? 44 : 28);
    // Draws a crate s wide and 1.05 s tall, since the top takes 0.35 s and the front 0.7 s. The
    // two lines cross between the corners of the front face only.
    auto crate = [&](float x, float y, float s) {
        Block(f, x, y, s, s * 0.35f, s * 0.7f, pal::WoodLight);
        f.Line({x + 1, y + s * 0.35f + 1}, {x + s - 2, y + s * 1.05f - 2}, pal::WoodLight[1]);
        f.Line({x + s - 2, y + s * 0.35f + 1}, {x + 1, y + s * 1.05f - 2}, pal::WoodLight[1]);
    };
    if (stack)
        crate(5, 2, 18), crate(1, 20, 24);
    else
        crate(2, 2, 24);
    return f.Render();
}

Canvas Sack() {
    Figure f(22, 22);
    f.Add(Ellipse({11, 14}, 9, 7) | Ellipse({11, 6}, 4, 3), pal::ClothCream, Style(Shade::Soft));
    // The tie lies at y 7, where the two ellipses meet, and so covers the join at the neck.
    f.Add(Capsule({7, 7}, {15, 7}, 1.0f), pal::Leather, Style(Shade::Flat));
    return f.Render();
}

Canvas Fireplace(int frame) {
    Canvas img(64, 64);
    Figure f(64, 64);
    f.Add(Rect(4, 10, 56, 52), pal::StoneWarm, Style(Shade::Flat));
    f.Add(Rect(0, 6, 64, 8), pal::WoodDark, Style(Shade::Flat, 1));  // mantel
    f.Add(Arc({32, 62}, 0, 20, 180, 360) | Rect(12, 40, 40, 22), pal::ClothBlack, Style(Shade::None));
    // Rendered early because the mortar loop has to read finished pixels, which a Figure does not
    // offer here.
    Canvas stone = f.Render();
    // Rows are 6 apart and y / 6 % 2 moves every other row by 5, half a stone: row 16 starts at x
    // 4 and row 22 at x 9. A line begins only on a pixel that still has a plain stone shade, so
    // none starts on the mantel or in the black opening.
    for (int y = 16; y < 62; y += 6)
        for (int x = 4 + (y / 6 % 2) * 5; x < 60; x += 10)
            if (stone.At(x, y) == pal::StoneWarm[2] || stone.At(x, y) == pal::StoneWarm[1])
                stone.HLine(x, x + 6, y, pal::StoneWarm[0]);
    img.Draw(stone, 0, 0);
    // The glow goes over the stone but under the logs, so it lights the hearth without washing out
    // the wood.
    DrawGlow(img, {32, 52}, 22, pal::Fire[3], 0.7f);
    Figure logs(64, 64);
    logs.Add(Capsule({20, 58}, {44, 56}, 2.5f) | Capsule({22, 56}, {40, 59}, 2.2f), pal::WoodDark, Style());
    img.Draw(logs.Render(), 0, 0);
    DrawFlame(img, {27, 56}, 8, frame, 3);
    // The frame offsets keep the three flames out of step with each other. They also mean that
    // DrawFlame receives numbers beyond the last animation frame, up to 5 here.
    DrawFlame(img, {36, 56}, 10, frame + 2, 5);
    DrawFlame(img, {31, 57}, 6, frame + 1, 7);
    return img;
}

Canvas NoticeBoard() {
    Figure f(40, 40);
    f.Add(Rect(4, 24, 3, 15) | Rect(33, 24, 3, 15), pal::WoodDark, Style());
    f.Add(Rect(1, 2, 38, 26), pal::Wood, Style(Shade::Flat));
    f.Add(Rect(4, 5, 32, 20), pal::Leather, Style(Shade::Flat, -1));
    Rng r(5);
    for (int k = 0; k < 4; ++k) {
        // Notes alternate between y 7 and 11, so they look pinned up by hand.
        float x = 6.0f + k * 7.5f, y = 7.0f + (k % 2) * 4;
        f.Add(Rect(x, y, 6, 9), pal::Parchment, Style(Shade::Flat));
        f.Line({x + 1, y + 3}, {x + 4, y + 3}, pal::Parchment[0]);
        f.Line({x + 1, y + 5}, {x + 5, y + 5}, pal::Parchment[0]);
        f.Dot(int(x + 3), int(y), pal::Ruby[3]);
    }
    return f.Render();
}

Canvas Bookshelf(bool rich) {
    Figure f(32, 52);
    f.Add(Rect(1, 1, 30, 50), pal::WoodDark, Style(Shade::Flat));
    const Ramp* spines[] = {&pal::ClothRed,   &pal::ClothBlue,   &pal::ClothGreen,
                            &pal::ClothOchre, &pal::ClothPurple, &pal::Leather};
    for (int row = 0; row < 3; ++row) {
        float y = 16.0f + row * 16;
        f.Add(Rect(1, y, 30, 2.5f), pal::Wood, Style(Shade::Flat, 1));
        float x = 3;
        // Rows start at 0, 3 and 6. Book widths repeat every three, so the rows share the same
        // widths, while heights and colours differ.
        int k = row * 3;
        while (x < 28) {
            // Widths cycle through 2, 3 and 4 and heights through 9 to 12, with no random
            // generator. The tallest book still fits, as there are 13.5 pixels between boards.
            // Each row's last book ends at 29.5, inside the case.
            float w = 2.0f + float((k * 7) % 3);
            float h = 9.0f + float((k * 5) % 4);
            f.Add(Rect(x, y - h, w, h), *spines[k % 6], Style(Shade::Flat));
            if (rich) f.Dot(int(x + w / 2), int(y - h + 2), pal::Gold[3]);
            x += w + 0.5f, ++k;
        }
    }
    return f.Render();
}

Canvas Rug() {
    Canvas img(64, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            // The edge is 3 pixels wide and the band reaches 7 in from each side. Edge pixels also
            // count as band, so the colour choice below must test edge first.
            bool edge = x < 3 || y < 3 || x > 60 || y > 36, band = x < 7 || y < 7 || x > 56 || y > 32;
            // 8 / 5 is the ratio of the rug's 64 by 40 size, so the diamonds stretch with it. The
            // multiplication comes first on purpose: 3 * 8 / 5 gives 4, whereas 3 * (8 / 5) would
            // give only 3 in whole numbers.
            int dx = std::abs(x - 32), dy = std::abs(y - 20) * 8 / 5;
            bool diamond = (dx + dy) % 10 < 2 && !band;
            Rgba c = edge      ? pal::ClothOchre[2]
                     : band    ? pal::ClothRed[1]
                     : diamond ? pal::ClothOchre[3]
                               : pal::ClothRed[2];
            // Darkens scattered pixels for a worn look. The choice depends on the position, not on
            // a generator's state, so the loop order does not matter.
            if (!edge && Hash2(x, y, 9) < 0.08f) c = Mix(c, pal::ClothRed[0], 0.4f);
            img.Set(x, y, c);
        }
    // Written after the main loop because it replaces every second pixel of the top and bottom
    // edge with a pale fringe.
    for (int x = 0; x < 64; x += 2) img.Set(x, 0, pal::ClothCream[2]), img.Set(x, 39, pal::ClothCream[2]);
    return img;
}

Canvas Torch(int frame) {
    Canvas img(16, 32);
    Figure f(16, 32);
    f.Add(Rect(6, 16, 4, 12), pal::WoodDark, Style());
    f.Add(Rect(4, 24, 8, 3), pal::Iron, Style(Shade::Metal));
    f.Add(Poly({{4, 14}, {12, 14}, {10, 18}, {6, 18}}), pal::Iron, Style(Shade::Metal));
    img.Draw(f.Render(), 0, 0);
    DrawGlow(img, {8, 10}, 8, pal::Fire[3], 0.6f);
    // The flame starts at y 15, just inside the cup that begins at 14, so it seems to rise out of
    // it.
    DrawFlame(img, {8, 15}, 5, frame, 11);
    return img;
}

Canvas Brazier(int frame) {
    Canvas img(24, 32);
    Figure f(24, 32);
    f.Add(Capsule({5, 30}, {10, 20}, 1) | Capsule({19, 30}, {14, 20}, 1), pal::Iron, Style(Shade::Metal));
    f.Add(Poly({{2, 14}, {22, 14}, {18, 21}, {6, 21}}), pal::Iron, Style(Shade::Metal));
    img.Draw(f.Render(), 0, 0);
    DrawGlow(img, {12, 10}, 11, pal::Fire[3], 0.6f);
    DrawFlame(img, {10, 15}, 6, frame, 21);
    // Two frames ahead of its neighbour, so the pair does not flicker as one.
    DrawFlame(img, {14, 15}, 5, frame + 2, 22);
    return img;
}

Canvas Candle(int frame) {
    Canvas img(10, 18);
    Figure f(10, 18);
    f.Add(Rect(3, 9, 4, 7), pal::ClothCream, Style());
    f.Add(Ellipse({5, 16}, 4, 1.5f), pal::Bronze, Style(Shade::Metal));
    img.Draw(f.Render(), 0, 0);
    DrawGlow(img, {5, 6}, 5, pal::Fire[3], 0.5f);
    DrawFlame(img, {5, 9}, 2.5f, frame, 31);
    return img;
}

Canvas Lantern(int frame) {
    Canvas img(16, 32);
    Figure f(16, 32);
    f.Line({8, 0}, {8, 9}, pal::Iron[1]);
    f.Add(Poly({{4, 12}, {12, 12}, {8, 9}}), pal::Iron, Style(Shade::Metal));
    // The bright pane goes in first and the iron bars are laid over it, which leaves light only
    // between them.
    f.Add(Rect(4, 12, 8, 11), pal::Holy, Style(Shade::None));
    f.Add(Rect(4, 12, 1.5f, 11) | Rect(10.5f, 12, 1.5f, 11) | Rect(3, 22, 10, 2), pal::Iron,
          Style(Shade::Metal));
    img.Draw(f.Render(), 0, 0);
    // The strength alternates between 0.5 and 0.6 on even and odd frames, giving a soft pulse on
    // top of the moving flame.
    DrawGlow(img, {8, 17}, 10, pal::Holy[3], 0.5f + 0.1f * (frame % 2));
    DrawFlame(img, {8, 21}, 2.5f, frame, 41);
    return img;
}

Canvas Plant() {
    Figure f(18, 26);
    for (int k = 0; k < 5; ++k) {
        // Gives -150, -120, -90, -60 and -30, a fan that is even on both sides of straight up.
        // Each leaf is also turned by its own angle, so it points away from the centre.
        float a = -150 + k * 30.0f;
        f.Add(Ellipse(V2{9, 12} + Polar(5, a), 4.5f, 1.8f, a), pal::Nature, Style(Shade::Soft));
    }
    // Added after the leaves to hide where they come together.
    f.Add(Poly({{4, 16}, {14, 16}, {12, 25}, {6, 25}}), MakeRamp(Hex(0xb0603a)), Style());
    return f.Render();
}

// ---- upgrade looks of the three corners ---------------------------------------------------

Canvas KeeperCorner(int level) {
    // The shelf is 64 wide and placed at 16, which leaves 16 pixels on each side for the barrels.
    // Upgrades are tested with >=, so each level keeps what the lower ones added.
    Canvas img(96, 64);
    img.Draw(BackShelf(level), 16, 0);
    Figure f(96, 64);
    Barrel(f, 2, 34, 14, 22);
    if (level >= 2) {
        f.Add(Rect(84, 30, 2, 12), pal::WoodDark, Style());
        Barrel(f, 80, 36, 14, 22);
        for (int k = 0; k < 3; ++k)
            f.Add(Capsule({18.0f + k * 5, 2}, {18.0f + k * 5, 9}, 1.6f), MakeRamp(Hex(0xa04a38)), Style());
    }
    if (level >= 3) {
        for (int k = 0; k < 2; ++k)
            f.Add(Ellipse({70.0f + k * 8, 8}, 3, 5), MakeRamp(Hex(0xc07a50)), Style());  // hams
        f.Add(Rect(10, 58, 76, 3), pal::Gold, Style(Shade::Metal));
        f.Add(Rect(44, 50, 3, 8) | Rect(52, 50, 3, 8), pal::Bronze, Style(Shade::Metal));  // brass taps
    }
    img.Draw(f.Render(), 0, 0);
    // Always frame 0, since the corner is a still picture. The lantern brings its own glow, so it
    // is drawn after the rest.
    if (level >= 3) img.Draw(Lantern(0), 2, 0);
    return img;
}

// Adds the anvil to the caller's figure. x and y mark the left end of the flat top, not the outer
// bounds: the shape runs from x - 3 to x + 24 and is 14 high.
Canvas Anvil(Figure& f, float x, float y) {
    f.Add(Poly({{x, y},
                {x + 20, y},
                {x + 24, y + 3},
                {x + 16, y + 5},
                {x + 16, y + 10},
                {x + 19, y + 14},
                {x + 2, y + 14},
                {x + 5, y + 10},
                {x + 5, y + 5},
                {x - 3, y + 3}}),
          pal::Iron, Style(Shade::Metal));
    return {};
}

Canvas SmithCorner(int level) {
    Canvas img(96, 64);
    Figure f(96, 64);
    // Forge: a stone hearth growing with each level.
    float fw = 26.0f + level * 6;
    f.Add(RoundRect(2, 22, fw, 34, 3), pal::StoneWarm, Style(Shade::Flat));
    f.Add(Rect(6, 30, fw - 8, 10), pal::ClothBlack, Style(Shade::None));
    if (level >= 2) f.Add(Rect(8, 0, fw - 12, 23), MakeRamp(Hex(0x5a4a44)), Style(Shade::Flat));  // chimney
    if (level >= 2)
        f.Add(Poly({{fw + 2, 44}, {fw + 14, 38}, {fw + 14, 50}}), pal::Leather, Style());  // bellows
    Anvil(f, 56, 44);
    // The block starts at 58, exactly where the anvil placed at 44 ends.
    f.Add(Rect(59, 58, 16, 4), pal::WoodDark, Style(Shade::Flat));
    if (level >= 2) {  // weapon rack
        f.Add(Rect(78, 10, 16, 3) | Rect(78, 40, 16, 3), pal::WoodDark, Style(Shade::Flat));
        WeaponLook sw;
        sw.length = 26;
        // At -90 the weapon stands upright from the given point, which is why both are anchored
        // near the lower rail.
        DrawWeapon(f, {82, 40}, -90, sw);
        WeaponLook ax;
        ax.kind = WeaponKind::Axe, ax.length = 24, ax.grip = pal::Wood;
        DrawWeapon(f, {90, 42}, -90, ax);
    }
    if (level >= 3) {  // armour stand
        f.Add(Rect(48, 8, 2, 30), pal::WoodDark, Style());
        f.Add(RoundRect(41, 12, 16, 14, 4), pal::Steel, Style(Shade::Metal));
        f.Add(Ellipse({49, 8}, 5, 4.5f), pal::Steel, Style(Shade::Metal));
        f.Add(Rect(41, 17, 16, 1.5f), pal::Gold, Style(Shade::Metal));
    }
    img.Draw(f.Render(), 0, 0);
    int glowN = 1 + level;
    // Centred on the hearth, which begins at x 2, and drawn after the solid parts so that it
    // lights the stone.
    DrawGlow(img, {2 + fw / 2, 36}, 8.0f + level * 3, pal::Fire[3], 0.6f);
    for (int k = 0; k < glowN; ++k)
        DrawFlame(img, {8.0f + k * (fw - 12) / glowN, 40}, 3.0f + level, k, 51 + uint32_t(k));
    return img;
}

Canvas MasterCorner(int level) {
    Canvas img(96, 64);
    // Drawn before the figure so that the desk and wall pieces end up in front. Only level 3 gets
    // the gilded spines.
    if (level >= 2) img.Draw(Bookshelf(level >= 3), 62, 4);
    Figure f(96, 64);
    if (level >= 2) {  // a map pinned on the wall
        f.Add(Rect(6, 4, 26, 18), pal::Parchment, Style(Shade::Flat));
        f.Flat(Ellipse({14, 12}, 6, 4) | Ellipse({25, 15}, 5, 3.5f), pal::ClothGreen[3]);
        f.Flat(Ellipse({24, 8}, 3, 2), pal::Water[3]);
        // A dotted route of six steps that climbs two pixels and drops back: y runs 14, 13, 12 and
        // then again. The red mark below sits at its end.
        for (int k = 0; k < 6; ++k) f.Dot(11 + k * 3, 14 - (k % 3), pal::ClothRed[1]);
        f.Dot(27, 12, pal::Ruby[3]), f.Dot(28, 13, pal::Ruby[3]), f.Dot(27, 13, pal::Ruby[2]);
    }
    if (level >= 3) {  // banner and a trophy
        f.Add(Poly({{38, 0}, {54, 0}, {54, 24}, {46, 20}, {38, 24}}), pal::ClothPurple, Style(Shade::Soft));
        f.Add(Circle({46, 9}, 3.5f), pal::Gold, Style(Shade::Metal));
    }
    Ramp desk = level >= 3 ? pal::WoodDark : pal::Wood;
    f.Add(Rect(10, 46, 4, 14) | Rect(50, 46, 4, 14), pal::WoodDark, Style());
    Block(f, 6, 32, 52, 10, 8, desk);
    // y 42 is where the desk's top face, 10 deep from 32, meets its front, so the trim covers that
    // edge.
    if (level >= 3) f.Add(Rect(6, 42, 52, 1.5f), pal::Gold, Style(Shade::Metal));
    f.Add(Rect(14, 33, 10, 7), pal::Parchment, Style(Shade::Flat));  // open scroll
    if (level >= 2)
        f.Add(Rect(34, 30, 8, 4) | Rect(35, 27, 7, 3), pal::ClothRed, Style(Shade::Flat));  // books
    f.Add(Capsule({28, 36}, {32, 31}, 0.7f), pal::ClothCream, Style(Shade::Flat));          // quill
    img.Draw(f.Render(), 0, 0);
    // The level serves as the frame number, so each level's still picture asks for a different
    // flame. At this offset the candle's foot lands at y 36, in the middle of the desk top.
    img.Draw(Candle(level), 44, 20);
    return img;
}

}  // namespace

// Builds the whole sheet locally and appends it once at the end. Pivots are fractions of the
// canvas: x is usually the middle, and y lies at or just above the bottom for standing pieces.
// Names are part of the output, so renaming one affects whoever looks it up.
void BuildFurniture(std::vector<Sheet>& out) {
    Sheet s("furniture");
    s.Add("bar_left", BarPiece(0), 0.5f, 0.0f);
    s.Add("bar_mid", BarPiece(1), 0.5f, 0.0f);
    s.Add("bar_right", BarPiece(2), 0.5f, 0.0f);
    s.Add("bar_shelf", BackShelf(2), 0.5f, 0.0f);
    s.Add("table_round", RoundTable(false), 0.5f, 0.1f);
    s.Add("table_round_set", RoundTable(true), 0.5f, 0.1f);
    s.Add("table_long", LongTable(), 0.5f, 0.05f);
    s.Add("bench", Bench(48), 0.5f, 0.05f);
    s.Add("bench_short", Bench(32), 0.5f, 0.05f);
    s.Add("stool", Bench(14), 0.5f, 0.05f);
    s.Add("chair", Chair(), 0.5f, 0.05f);
    s.Add("dice_table", DiceTable(), 0.5f, 0.1f);
    {
        // Barrel only adds to a figure, so the standalone version needs its own canvas around it.
        Figure f(24, 30);
        Barrel(f, 3, 3, 18, 25);
        s.Add("barrel", f.Render(), 0.5f, 0.05f);
    }
    s.Add("keg", Keg(), 0.5f, 0.05f);
    s.Add("crate", Crate(false), 0.5f, 0.05f);
    s.Add("crate_stack", Crate(true), 0.5f, 0.05f);
    s.Add("sack", Sack(), 0.5f, 0.05f);
    s.Add("notice_board", NoticeBoard(), 0.5f, 0.02f);
    s.Add("bookshelf", Bookshelf(false), 0.5f, 0.0f);
    s.Add("rug", Rug());
    s.Add("plant", Plant(), 0.5f, 0.05f);
    for (int lv = 1; lv <= 3; ++lv)
        s.Add("keeper_corner_" + std::to_string(lv), KeeperCorner(lv), 0.5f, 0.0f);
    for (int lv = 1; lv <= 3; ++lv) s.Add("smith_corner_" + std::to_string(lv), SmithCorner(lv), 0.5f, 0.0f);
    for (int lv = 1; lv <= 3; ++lv)
        s.Add("master_corner_" + std::to_string(lv), MasterCorner(lv), 0.5f, 0.0f);
    // Takes any painter that needs just a frame number and calls it for frames 0 to 3. It writes
    // into s by reference, so it has to run before s is copied into the list.
    auto anim = [&](const std::string& name, Canvas (*fn)(int), float px, float py, float fps) {
        std::vector<Canvas> frames;
        for (int i = 0; i < 4; ++i) frames.push_back(fn(i));
        s.AddAnim(name, frames, px, py, fps, true);
    };
    anim("fireplace", Fireplace, 0.5f, 0.0f, 8);
    anim("torch", Torch, 0.5f, 0.3f, 10);
    anim("brazier", Brazier, 0.5f, 0.05f, 10);
    anim("candle", Candle, 0.5f, 0.1f, 8);
    // The pivot is at the very top, where the chain begins, so the lantern hangs from its position
    // instead of standing on it.
    anim("lantern", Lantern, 0.5f, 1.0f, 6);
    out.push_back(s);
}

}  // namespace artgen
