/*
 * Paints complete tile sheets for four room themes. BuildTiles holds the table of themes, and
 * MakeTheme runs each one through the painters for floors, decals, walls and doors, storing the
 * results under fixed names. The painters share no changing state: they read a Theme and return a
 * new canvas, with seeds offset from the theme's own. Most work from the base material outward,
 * adding features and then shade, so the order of the drawing calls matters.
 */
#include <cmath>

#include "art/Art.h"
#include "art/Textures.h"
#include "core/Figure.h"
#include "core/Rng.h"

namespace artgen {

namespace {

// Edge of a tile in pixels. Many positions below are plain numbers chosen for 32, so changing this
// value alone would not rescale the art.
constexpr int T = 32;

// Selects the branch in Floor, Decal and WallFace. Those switches have no default, so a value
// without a case would give an empty image, while the door painters would treat it as stone.
enum class Kind { Tavern, Cold, Moss, Ember };

// Filled by position in BuildTiles. Six neighbouring fields have the same type, so reordering them
// would swap colours without a compile error.
struct Theme {
    std::string sheet;
    Kind kind;
    Ramp floor, wall, top, trim, door, metal;
    uint32_t seed;
};

// Variant 0 is the plain floor and 1 to 3 add a detail. The variant also indexes a table of four,
// so it must stay within 0 to 3.
Canvas Floor(const Theme& th, int variant) {
    Canvas c(T, T);
    MasonryStyle st;
    switch (th.kind) {
        case Kind::Tavern: {
            st.grain = true, st.speckle = 0.03f, st.toneJitter = 0.07f, st.bevel = false;
            // Each bit is one board row: 0x5 puts joints in rows 0 and 2, 0xA in rows 1 and 3, 0x1
            // in row 0 and 0x4 in row 2.
            const unsigned joints[4] = {0x5, 0xA, 0x1, 0x4};  // boards run across several tiles
            PaintCells(c, 0, 0, Planks(T, T, 8, th.seed + variant * 5, false, joints[variant]), th.floor,
                       th.seed, st);
            Rng r(th.seed + variant);
            if (variant == 1) {  // knot
                // Boards are 8 pixels high, so ky is 3, 11, 19 or 27. The knot takes that row and
                // the next, which keeps it clear of the lines between boards.
                int kx = r.Int(6, 24), ky = 8 * r.Int(0, 3) + 3;
                c.Set(kx, ky, th.floor[0]), c.Set(kx + 1, ky, th.floor[1]), c.Set(kx, ky + 1, th.floor[1]);
            }
            if (variant == 2)  // old ale stain
                for (int y = 0; y < T; ++y)
                    for (int x = 0; x < T; ++x) {
                        // Scaling y by 1.4 makes the stain wider than tall, and the hash lets its
                        // radius vary between 7 and 9 for a ragged rim.
                        float d = std::hypot(x - 18.0f, (y - 14.0f) * 1.4f);
                        if (d < 7 + Hash2(x, y, 3) * 2) c.Set(x, y, Mix(c.At(x, y), th.floor[0], 0.35f));
                    }
            if (variant == 3)  // nails at the plank ends
                for (int row = 0; row < 4; ++row) {
                    // One column is picked per board, with a light nail pixel 2 rows below the
                    // board's top and a dark one at 5.
                    int x = r.Int(2, 29);
                    c.Set(x, row * 8 + 2, th.metal[3]), c.Set(x, row * 8 + 5, th.metal[1]);
                }
            break;
        }
        case Kind::Cold:
        case Kind::Moss:
        case Kind::Ember: {
            int across = th.kind == Kind::Cold ? 2 : (th.kind == Kind::Moss ? 2 : 3);
            st.toneJitter = 0.07f, st.speckle = 0.1f, st.softBevel = true;
            // The stone layout uses the theme seed without the variant, so all four variants have
            // the same joints and can lie side by side. Only the tone and grit change with the
            // variant.
            PaintCells(c, 0, 0, Flagstones(T, T, across, th.seed), th.floor, th.seed + variant * 17, st);
            Rng r(th.seed + 100 + variant);
            if (variant == 1) Cracks(c, 0, 0, T, T, th.seed + 5, 3, th.floor[0], th.floor[3]);
            if (variant == 2) {
                if (th.kind == Kind::Moss)
                    MossPatches(c, 0, 0, T, T, th.seed + 9, 0.62f, pal::Moss, false);
                else if (th.kind == Kind::Ember)
                    LavaVeins(c, 0, 0, T, T, th.seed + 9, 2);
                else
                    Cracks(c, 0, 0, T, T, th.seed + 8, 5, th.floor[0], th.floor[3]);
            }
            if (variant == 3) {  // loose pebbles
                for (int k = 0; k < 6; ++k) {
                    int x = r.Int(2, 29), y = r.Int(2, 29);
                    // Each pebble is a 2 by 2 block lit from the upper left. The limit of 29 keeps
                    // its second row and column inside the tile.
                    c.Set(x, y, th.floor[3]), c.Set(x + 1, y, th.floor[2]), c.Set(x, y + 1, th.floor[1]),
                        c.Set(x + 1, y + 1, th.floor[0]);
                }
                // Runs after the pebbles, so the vein may cross them.
                if (th.kind == Kind::Ember) LavaVeins(c, 0, 0, T, T, th.seed + 19, 1);
            }
            break;
        }
    }
    return c;
}

// Transparent decals laid over the floor for variety.
Canvas Decal(const Theme& th, int variant) {
    // Straw and liquid or burnt marks return early through Render(false); solid objects reach the
    // shared Render() at the end. Variants above 1 take the last drawing of their theme.
    Figure f(T, T);
    Rng r(th.seed + 300 + variant);
    LayerStyle st;
    switch (th.kind) {
        case Kind::Tavern:
            if (variant == 0) {  // straw
                for (int k = 0; k < 9; ++k) {
                    V2 a{r.Range(4, 28), r.Range(6, 28)};
                    f.Line(a, a + Polar(r.Range(3, 6), r.Range(-30, 30)), pal::ClothOchre[r.Int(2, 4)]);
                }
                return f.Render(false);
            }
            if (variant == 1) {  // spilled ale
                // Both ellipses form one shape, so the translucent colour is laid down once where
                // they overlap.
                f.Flat(Ellipse({16, 18}, 8, 4) | Ellipse({21, 15}, 4, 2.5f),
                       WithAlpha(pal::ClothOchre[1], 150));
                f.Dot(13, 16, WithAlpha(pal::ClothOchre[4], 200));
                return f.Render(false);
            }
            f.Add(Ellipse({16, 22}, 4, 2) | Ellipse({20, 20}, 3, 1.5f), pal::WoodDark,
                  st);  // crumbs and a dropped spoon
            f.Add(Capsule({9, 12}, {17, 10}, 0.8f), pal::Silver, st);
            f.Add(Ellipse({8, 12.5f}, 1.8f, 1.3f), pal::Silver, st);
            break;
        case Kind::Cold:
            if (variant == 0) {  // bones
                f.Add(Capsule({8, 20}, {20, 16}, 1.1f) | Circle({8, 20}, 1.8f) | Circle({20, 16}, 1.8f),
                      pal::Bone, st);
                f.Add(Circle({24, 22}, 3.2f), pal::Bone, st);
                f.Dot(23, 22, pal::Outline), f.Dot(25, 22, pal::Outline);
            } else if (variant == 1) {  // rubble
                for (int k = 0; k < 5; ++k)
                    f.Add(Ellipse({r.Range(8, 24), r.Range(10, 24)}, r.Range(1.5f, 3), r.Range(1.2f, 2.2f),
                                  r.Range(0, 90)),
                          th.wall, st);
            } else {  // dried blood
                f.Flat(Ellipse({15, 17}, 7, 3.5f) | Ellipse({21, 20}, 3, 2), WithAlpha(pal::Blood[0], 170));
                f.Flat(Circle({9, 14}, 1.2f), WithAlpha(pal::Blood[0], 170));
                return f.Render(false);
            }
            break;
        case Kind::Moss:
            if (variant == 0) {  // puddle
                f.Flat(Ellipse({16, 18}, 9, 4.5f), WithAlpha(pal::Water[1], 190));
                f.Flat(Ellipse({13, 17}, 4, 1.2f), WithAlpha(pal::Water[3], 160));
                return f.Render(false);
            }
            if (variant == 1) {  // mushrooms
                for (int k = 0; k < 3; ++k) {
                    // Places the stems at (10, 22), (16, 18) and (22, 22). As y grows downward,
                    // the caps sit above the stems at y - 4.
                    V2 at{10.0f + k * 6, 22.0f - (k % 2) * 4};
                    f.Add(Capsule(at, at + V2{0, -3}, 0.8f), pal::Bone, st);
                    f.Add(Ellipse(at + V2{0, -4}, 2.6f, 1.6f), MakeRamp(Hex(0x9ad060)), st);
                }
            } else {  // creeping roots
                for (int k = 0; k < 3; ++k) {
                    V2 a{r.Range(4, 12), r.Range(6, 26)};
                    // The longest root from the farthest start ends at x = 26 and y near 31, so it
                    // stays within the tile.
                    V2 b = a + Polar(r.Range(8, 14), r.Range(-20, 20));
                    f.Add(Capsule(a, b, 1.0f, 0.5f), pal::WoodDark, st);
                }
            }
            break;
        case Kind::Ember:
            if (variant == 0) {  // ash heap
                f.Add(Ellipse({16, 20}, 7, 3.5f), pal::HairGrey, st);
                f.Dot(14, 19, pal::Lava[3]), f.Dot(18, 20, pal::Lava[4]);
            } else if (variant == 1) {  // scorch mark
                // Two separate layers are used so that the overlap in the middle comes out darker
                // than the rim.
                f.Flat(Ellipse({16, 17}, 10, 5), WithAlpha(pal::Outline, 120));
                f.Flat(Ellipse({16, 17}, 6, 3), WithAlpha(pal::Outline, 90));
                return f.Render(false);
            } else {  // skull
                f.Add(Circle({16, 18}, 4), pal::Bone, st);
                f.Add(RoundRect(13.5f, 20, 5, 3, 1), pal::Bone, st);
                f.Dot(14, 18, pal::Outline), f.Dot(17, 18, pal::Outline);
            }
            break;
    }
    return f.Render();
}

// Variant 0 is the bare wall; 1 and 2 add a feature. The stone themes shade the bottom rows last,
// which darkens the feature too, while the tavern shades first and leaves its window and shield at
// full brightness.
Canvas WallFace(const Theme& th, int variant) {
    Canvas c(T, T);
    MasonryStyle st;
    switch (th.kind) {
        case Kind::Tavern: {
            // Plaster above a dark beam and wainscot panels below.
            Canvas plaster(T, 18);
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < T; ++x) {
                    // Mixes 70% of a 2 by 2 blotch with 30% of a single-pixel hash, so the plaster
                    // looks patchy rather than evenly noisy.
                    float n = Hash2(x / 2, y / 2, th.seed) * 0.7f + Hash2(x, y, th.seed + 1) * 0.3f;
                    plaster.Set(
                        x, y,
                        n > 0.88f ? th.wall[3] : (n < 0.1f ? Mix(th.wall[1], th.wall[2], 0.5f) : th.wall[2]));
                }
            // The plaster covers rows 2 to 19 and the beam then takes rows 19 to 21, so it must be
            // drawn second. The panels fill the remaining rows from 22.
            c.Copy(plaster, 0, 2);
            c.FillRect(0, 0, T, 2, th.top[1]);
            c.FillRect(0, 19, T, 3, th.trim[2]);
            c.HLine(0, T - 1, 19, th.trim[3]);
            c.HLine(0, T - 1, 21, th.trim[0]);
            MasonryStyle wood;
            wood.grain = true, wood.verticalGrain = true, wood.speckle = 0.02f;
            Canvas panel(T, 10);
            PaintCells(panel, 0, 0, Planks(T, 10, 8, th.seed + 3, true), th.trim, th.seed, wood);
            c.Copy(panel, 0, 22);
            ShadeRows(c, 0, 0, T, T, true, 3, 0.35f);
            // Shades rows 2 to 4, just under the top strip, as if it cast a shadow on the plaster.
            ShadeRows(c, 0, 2, T, 16, false, 3, 0.25f);
            if (variant == 1) {  // window with the night outside
                // The glass is one pixel smaller than the frame on each side. The sill at row 16
                // lies directly below the frame and sticks out one pixel left and right.
                c.FillRect(9, 5, 14, 11, th.trim[0]);
                c.FillRect(10, 6, 12, 9, Hex(0x283870));
                c.FillRect(10, 6, 12, 3, Hex(0x3a4a88));
                c.VLine(15, 6, 14, th.trim[1]), c.VLine(16, 6, 14, th.trim[2]);
                c.HLine(10, 21, 10, th.trim[2]);
                c.Set(12, 7, Hex(0xf0f0d0)), c.Set(19, 8, Hex(0xc0c8e8));
                c.HLine(8, 23, 16, th.trim[3]);
            }
            if (variant == 2) {  // a hanging shield as decoration
                Figure f(T, T);
                f.Add(Poly({{10, 5}, {22, 5}, {22, 11}, {16, 17}, {10, 11}}), pal::ClothRed,
                      LayerStyle{Shade::Round});
                f.Add(Capsule({16, 6}, {16, 15}, 0.8f), pal::Gold, LayerStyle{Shade::Metal});
                f.Add(Capsule({11, 9}, {21, 9}, 0.8f), pal::Gold, LayerStyle{Shade::Metal});
                c.Draw(f.Render(), 0, 0);
            }
            break;
        }
        case Kind::Cold: {
            st.toneJitter = 0.09f, st.speckle = 0.1f;
            // Without jitter this gives four courses of two bricks each, every second course
            // shifted by 8 pixels.
            PaintCells(c, 0, 0, Bricks(T, T, 8, 16, th.seed), th.wall, th.seed, st);
            if (variant == 1) Cracks(c, 0, 0, T, T, th.seed + 2, 3, th.wall[0], th.wall[3]);
            if (variant == 2) {  // a torn banner
                Figure f(T, T);
                f.Add(Poly({{9, 2}, {23, 2}, {23, 22}, {19, 19}, {16, 23}, {13, 19}, {9, 22}}),
                      pal::ClothBlue, LayerStyle{Shade::Soft});
                // The pole is added after the cloth to cover its top edge, and reaches one pixel
                // past it on both sides.
                f.Add(Capsule({8, 2}, {24, 2}, 1.0f), pal::Wood, LayerStyle{Shade::Round});
                f.Add(Circle({16, 10}, 2.6f), pal::Silver, LayerStyle{Shade::Metal});
                c.Draw(f.Render(), 0, 0);
            }
            ShadeRows(c, 0, 0, T, T, true, 4, 0.4f);
            break;
        }
        case Kind::Moss: {
            st.toneJitter = 0.12f, st.speckle = 0.16f;
            // A jitter of 3 lets most bricks vary between 9 and 15 pixels in width, which looks
            // rougher than the even courses of the cold theme.
            PaintCells(c, 0, 0, Bricks(T, T, 8, 12, th.seed, 3), th.wall, th.seed, st);
            // Moss is limited to the top 14 rows; variant 1 only raises the amount.
            MossPatches(c, 0, 0, T, 14, th.seed + 1, variant == 1 ? 0.45f : 0.28f, pal::Moss);
            if (variant == 2)  // hanging roots
                for (int k = 0; k < 4; ++k) {
                    // The roots start at x = 5, 12, 19 and 26 with lengths 8, 13, 9 and 14. Their
                    // column shifts by one pixel every five rows, so they do not hang straight.
                    int x = 5 + k * 7, len = 8 + (k * 5) % 9;
                    for (int y = 0; y < len; ++y)
                        c.Set(x + (y / 5) % 2, y, y % 3 ? pal::WoodDark[2] : pal::WoodDark[1]);
                }
            for (int k = 0; k < 3; ++k) {  // drips of water
                // The remainder keeps x between 4 and 27 for the seeds used here. Seed 37 gives
                // drips at x = 17, 4 and 15, each three rows lower than the one before.
                int x = 4 + (int(th.seed) + k * 11) % 24;
                c.Set(x, 18 + k * 3, pal::Water[3]), c.Set(x, 19 + k * 3, pal::Water[2]);
            }
            ShadeRows(c, 0, 0, T, T, true, 4, 0.4f);
            break;
        }
        case Kind::Ember: {
            st.toneJitter = 0.1f, st.speckle = 0.1f;
            PaintCells(c, 0, 0, Bricks(T, T, 10, 14, th.seed, 2), th.wall, th.seed, st);
            LavaVeins(c, 0, 0, T, T, th.seed + 3, variant == 1 ? 4 : 1);
            if (variant == 2) {  // carved skull
                Figure f(T, T);
                // Uses the wall's own ramp with a tone of 1, so the skull seems cut from the same
                // stone; only the eyes take lava colours.
                f.Add(Circle({16, 13}, 5), th.wall, LayerStyle{Shade::Round, 1});
                f.Add(RoundRect(12.5f, 16, 7, 4, 1), th.wall, LayerStyle{Shade::Round, 1});
                f.Dot(14, 13, pal::Lava[3]), f.Dot(18, 13, pal::Lava[3]);
                c.Draw(f.Render(), 0, 0);
            }
            ShadeRows(c, 0, 0, T, T, true, 4, 0.35f);
            break;
        }
    }
    return c;
}

// The top surface of a wall seen from above, with a light rim on the sides that drop away.
Canvas WallTop(const Theme& th, bool n, bool s, bool e, bool w, int innerCorner = -1) {
    // The four flags add a rim on each open side. An innerCorner of 0 or more adds a small notch
    // instead, and MakeTheme passes it only with all four flags off.
    Canvas c(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            float v = Hash2(x / 3, y / 3, th.seed + 40) * 0.6f + Hash2(x, y, th.seed + 41) * 0.4f;
            c.Set(x, y,
                  v > 0.86f ? Mix(th.top[1], th.top[2], 0.5f)
                            : (v < 0.12f ? Mix(th.top[1], th.top[0], 0.5f) : th.top[1]));
        }
    if (th.kind == Kind::Tavern) {  // beams seen from above
        for (int y = 0; y < T; y += 8) c.HLine(0, T - 1, y, th.top[0]);
    }
    Rgba rimLight = th.top[3], rimDark = pal::Outline;
    // The first four numbers span a line one pixel thick; ix and iy point one pixel inward from
    // it. For the north side, row 0 becomes dark and row 1 light.
    auto rim = [&](int x0, int y0, int x1, int y1, int ix, int iy) {
        // Outer line dark, the row inside catches the light.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                c.Set(x, y, rimDark);
                c.Set(x + ix, y + iy, rimLight);
            }
    };
    if (n) rim(0, 0, T - 1, 0, 0, 1);
    if (s) rim(0, T - 1, T - 1, T - 1, 0, -1);
    if (w) rim(0, 0, 0, T - 1, 1, 0);
    if (e) rim(T - 1, 0, T - 1, T - 1, -1, 0);
    if (innerCorner >= 0) {  // 0 ne, 1 nw, 2 se, 3 sw: only a corner notch drops away
        int cx = (innerCorner == 0 || innerCorner == 2) ? T - 1 : 0;
        int cy = innerCorner < 2 ? 0 : T - 1;
        // Points away from the corner on both axes. For 2 the corner is (31, 31), so the dark arms
        // run three pixels left and up, and the light pixel is at (30, 30).
        int ix = cx ? -1 : 1, iy = cy ? -1 : 1;
        for (int k = 0; k < 3; ++k) c.Set(cx + ix * k, cy, rimDark), c.Set(cx, cy + iy * k, rimDark);
        c.Set(cx + ix, cy + iy, rimLight);
    }
    return c;
}

// Stone or timber posts and lintel framing a doorway cut into a north wall.
Canvas DoorFrameNorth(const Theme& th) {
    Canvas c(64, 48);
    // The posts cover x = 2 to 15 and 48 to 61, leaving an opening of 32 pixels that matches the
    // width of DoorLeafFront. Move one only together with the other.
    Figure f(64, 48);
    Ramp post = th.kind == Kind::Tavern ? th.trim : th.wall;
    LayerStyle st;
    st.shade = Shade::Round;
    f.Add(Rect(2, 8, 14, 40), post, st);
    f.Add(Rect(48, 8, 14, 40), post, st);
    if (th.kind == Kind::Tavern) {
        f.Add(Rect(0, 2, 64, 8), th.trim, st);
    } else {
        // The inner radius of 16 is half the opening, so the arch meets the inner faces of both
        // posts.
        f.Add(Arc({32, 22}, 16, 24, 180, 360) | Rect(0, 0, 64, 4), post, st);
        f.Add(Poly({{28, 0}, {36, 0}, {35, 6}, {29, 6}}), th.metal, LayerStyle{Shade::Metal});  // keystone
    }
    // The foot blocks are two pixels wider than the posts on each side and one tone darker.
    f.Add(Rect(0, 44, 18, 4) | Rect(46, 44, 18, 4), post, LayerStyle{Shade::Flat, -1});
    Canvas frame = f.Render();
    // Stone courses on the posts.
    if (th.kind != Kind::Tavern)
        for (int y = 14; y < 44; y += 7) {
            // Drawn on the rendered canvas at y = 14, 21, 28, 35 and 42. Each line stops one pixel
            // short of the post's sides, so their edge pixels stay intact.
            frame.HLine(3, 14, y, post[0]);
            frame.HLine(49, 60, y, post[0]);
        }
    // The area covers the left post only, so the frame glows on one side.
    if (th.kind == Kind::Ember) LavaVeins(frame, 3, 10, 12, 30, th.seed + 60, 1);
    if (th.kind == Kind::Moss) MossPatches(frame, 0, 0, 64, 10, th.seed + 61, 0.3f, pal::Moss);
    c.Draw(frame, 0, 0);
    return c;
}

// Post caps seen from above, for doorways in side and bottom walls.
Canvas DoorPosts(const Theme& th, bool vertical) {
    // The long side of 64 is two 16 pixel post squares plus the 32 pixel passage. The other
    // direction uses the same layout with x and y swapped.
    int w = vertical ? 16 : 64, h = vertical ? 64 : 16;
    Figure f(w, h);
    Ramp post = th.kind == Kind::Tavern ? th.trim : th.wall;
    LayerStyle st;
    if (vertical) {
        f.Add(RoundRect(1, 1, 14, 14, 2), post, st);
        f.Add(RoundRect(1, 49, 14, 14, 2), post, st);
    } else {
        f.Add(RoundRect(1, 1, 14, 14, 2), post, st);
        f.Add(RoundRect(49, 1, 14, 14, 2), post, st);
    }
    return f.Render();
}

// Door leaf seen from the front (north and south doorways).
Canvas DoorLeafFront(const Theme& th, bool open) {
    // There are three results: an open leaf, which every theme shares in shape, a portcullis for
    // the moss theme, and a planked door for the others. Open is tested first, so the moss theme's
    // open door is a plain leaf too.
    Figure f(32, 40);
    LayerStyle st;
    st.shade = Shade::Flat;
    if (open) {  // swung inward: only its edge shows beside the passage
        f.Add(Rect(0, 2, 5, 38), th.door, LayerStyle{Shade::Round, -1});
        f.Add(Rect(1, 8, 3, 2) | Rect(1, 28, 3, 2), th.metal, LayerStyle{Shade::Metal});
        return f.Render();
    }
    if (th.kind == Kind::Moss) {  // rusty portcullis
        // Five bars start at x = 2, 8, 14, 20 and 26, with 3 pixel gaps left clear to see through.
        // The cross rails follow, so they lie over the bars.
        for (int x = 2; x < 32; x += 6) f.Add(Rect(float(x), 0, 3, 40), th.metal, LayerStyle{Shade::Metal});
        for (int y = 6; y < 40; y += 10)
            f.Add(Rect(0, float(y), 32, 2.5f), th.metal, LayerStyle{Shade::Metal, -1});
        return f.Render();
    }
    f.Add(Rect(0, 0, 32, 40), th.door, st);
    Canvas leaf = f.Render(false);
    MasonryStyle wood;
    wood.grain = true, wood.verticalGrain = true, wood.speckle = 0.02f, wood.toneJitter = 0.12f;
    Canvas planks(32, 40);
    PaintCells(planks, 0, 0, Planks(32, 40, 8, th.seed + 70, true), th.door, th.seed + 70, wood);
    // The fittings need a figure of their own because they are drawn over planks that PaintCells
    // has already put on a canvas.
    Figure g(32, 40);
    LayerStyle metal;
    metal.shade = Shade::Metal;
    g.Add(Rect(0, 7, 32, 3) | Rect(0, 30, 32, 3), th.metal, metal);
    g.Add(Circle({25, 21}, 2.2f) - Circle({25, 21}, 1.0f), th.metal, metal);
    // Rows 8 and 31 are the middle rows of the two iron bands, so these numbers must move with the
    // bands.
    for (int x = 3; x < 32; x += 7) g.Dot(x, 8, th.metal[4]), g.Dot(x, 31, th.metal[4]);
    if (th.kind == Kind::Ember)
        g.Add(Circle({16, 20}, 4) - Circle({16, 20}, 2.6f), pal::Lava, LayerStyle{Shade::None});
    planks.Draw(g.Render(false), 0, 0);
    planks.Outline(pal::Outline);
    (void)leaf;
    Canvas out(32, 40);
    out.Copy(planks, 0, 0);
    // The planks fill the canvas to its edges, so the border replaces the outermost pixels and the
    // leaf stays 32 by 40.
    for (int x = 0; x < 32; ++x) out.Set(x, 0, pal::Outline), out.Set(x, 39, pal::Outline);
    for (int y = 0; y < 40; ++y) out.Set(0, y, pal::Outline), out.Set(31, y, pal::Outline);
    return out;
}

// Door leaf seen from above (east and west doorways): a thick bar across the passage.
Canvas DoorLeafTop(const Theme& th, bool open) {
    // The open leaf lies at a right angle to the shut one, so the canvas changes from 12 by 32 to
    // 24 by 12.
    Figure f(open ? 24 : 12, open ? 12 : 32);
    LayerStyle st;
    st.shade = Shade::Round;
    if (open)
        f.Add(RoundRect(1, 3, 22, 6, 1.5f), th.door, st);
    else
        f.Add(RoundRect(3, 1, 6, 30, 1.5f), th.door, st);
    if (!open)
        f.Add(Rect(2, 6, 8, 2) | Rect(2, 24, 8, 2), th.metal, LayerStyle{Shade::Metal});
    else
        f.Add(Rect(5, 2, 2, 8) | Rect(17, 2, 2, 8), th.metal, LayerStyle{Shade::Metal});
    return f.Render();
}

// The names are what other code looks up; RoomMock, for one, builds "floor_" and "wall_" plus a
// number. The loop limits match the variants the painters know, so a new variant needs both
// changed.
Sheet MakeTheme(const Theme& th) {
    Sheet s(th.sheet);
    for (int v = 0; v < 4; ++v) s.Add("floor_" + std::to_string(v), Floor(th, v));
    for (int v = 0; v < 3; ++v) s.Add("decal_" + std::to_string(v), Decal(th, v));
    for (int v = 0; v < 3; ++v) s.Add("wall_" + std::to_string(v), WallFace(th, v));
    s.Add("wall_top", WallTop(th, false, false, false, false));
    s.Add("wall_top_n", WallTop(th, true, false, false, false));
    s.Add("wall_top_s", WallTop(th, false, true, false, false));
    s.Add("wall_top_e", WallTop(th, false, false, true, false));
    s.Add("wall_top_w", WallTop(th, false, false, false, true));
    s.Add("wall_top_ne", WallTop(th, true, false, true, false));
    s.Add("wall_top_nw", WallTop(th, true, false, false, true));
    s.Add("wall_top_se", WallTop(th, false, true, true, false));
    s.Add("wall_top_sw", WallTop(th, false, true, false, true));
    // The numbers 0 to 3 follow WallTop's own order of ne, nw, se, sw, and each name must agree
    // with its number.
    s.Add("wall_top_inner_ne", WallTop(th, false, false, false, false, 0));
    s.Add("wall_top_inner_nw", WallTop(th, false, false, false, false, 1));
    s.Add("wall_top_inner_se", WallTop(th, false, false, false, false, 2));
    s.Add("wall_top_inner_sw", WallTop(th, false, false, false, false, 3));
    s.Add("door_frame_n", DoorFrameNorth(th), 0.5f, 0.0f);
    s.Add("door_frame_s", DoorPosts(th, false), 0.5f, 0.5f);
    s.Add("door_frame_ew", DoorPosts(th, true), 0.5f, 0.5f);
    s.Add("door_ns_shut", DoorLeafFront(th, false), 0.5f, 0.0f);
    s.Add("door_ns_open", DoorLeafFront(th, true), 0.0f, 0.0f);
    s.Add("door_ew_shut", DoorLeafTop(th, false));
    s.Add("door_ew_open", DoorLeafTop(th, true));
    return s;
}

}  // namespace

// Appends one sheet per theme in table order and keeps what the list already holds.
void BuildTiles(std::vector<Sheet>& out) {
    // Each row gives sheet name, kind, then the ramps for floor, wall, top, trim, door and metal,
    // and last the seed. Changing a seed redraws the random detail of that theme alone.
    std::vector<Theme> themes = {
        {"tiles_tavern", Kind::Tavern, MakeRamp(Hex(0x85542f)), pal::Plaster, pal::WoodDark, pal::WoodDark,
         pal::Wood, pal::Iron, 11},
        {"tiles_db1", Kind::Cold, MakeRamp(Hex(0x586078)), pal::StoneCold, pal::StoneColdDark,
         pal::StoneColdDark, pal::WoodDark, pal::Iron, 23},
        {"tiles_db2", Kind::Moss, MakeRamp(Hex(0x4c5e54)), pal::MossStone, pal::MossStoneDark,
         pal::MossStoneDark, pal::WoodDark, MakeRamp(Hex(0x8a5a3a)), 37},
        {"tiles_db3", Kind::Ember, MakeRamp(Hex(0x4a3a3e)), pal::Basalt, pal::BasaltDark, pal::BasaltDark,
         pal::BasaltDark, pal::Iron, 41},
    };
    for (const Theme& th : themes) out.push_back(MakeTheme(th));
}

}  // namespace artgen
