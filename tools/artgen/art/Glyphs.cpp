/*
 * Draws small icon pictograms by adding layers to the caller's Figure. The glyph functions turn a
 * centre or grip point and a size into shapes; later layers cover earlier ones, so the order of
 * calls decides what hides what. Shapes joined with | go in as one layer with one style, while
 * separate Add calls keep parts distinct. Sizes given as multiples of s scale with the icon, but
 * bare numbers are pixels and do not.
 */
#include "art/Glyphs.h"

#include <algorithm>
#include <cmath>

#include "art/Fx.h"

namespace artgen::glyph {

namespace {

// The defaults give a round-shaded layer with an edge at tone 0; fields not set here keep
// LayerStyle's own defaults.
LayerStyle St(Shade s = Shade::Round, int tone = 0, bool edge = true) {
    LayerStyle st;
    st.shade = s, st.tone = tone, st.edge = edge;
    return st;
}

// Add takes a ramp, so the single colour is widened into one; shading and edge are off to keep the
// line plain.
void Stroke(Figure& f, V2 a, V2 b, float w, Rgba col) {
    f.Add(Capsule(a, b, w), MakeRamp(col), St(Shade::None, 0, false));
}

}  // namespace

// Both teardrops share a base 0.55 s below c. At s 10 the outer tip ends 9.5 above c and the inner
// one 3.5 above. Only the outer one leans, and the inner colour ignores r.
void Flame(Figure& f, V2 c, float s, const Ramp& r) {
    f.Add(Teardrop(c + V2{0, s * 0.55f}, s * 0.5f, s * 1.5f, s * 0.15f), r, St(Shade::Soft));
    f.Add(Teardrop(c + V2{0, s * 0.55f}, s * 0.28f, s * 0.9f), pal::Holy, St(Shade::None, 1, false));
}

// A base 0.6 s below c and a height of 1.5 s put the tip 0.9 s above c. The one bright pixel sits
// left of centre as a highlight.
void Drop(Figure& f, V2 c, float s, const Ramp& r) {
    f.Add(Teardrop(c + V2{0, s * 0.6f}, s * 0.55f, s * 1.5f), r, St());
    f.Dot(int(c.x - s * 0.2f), int(c.y + s * 0.1f), r[4]);
}

// The jaw box starts 0.2 s below c while the cranium reaches 0.45 s below it, so the union has no
// gap between them.
void Skull(Figure& f, V2 c, float s, const Ramp& r) {
    f.Add(Circle(c + V2{0, -s * 0.15f}, s * 0.6f) |
              RoundRect(c.x - s * 0.35f, c.y + s * 0.2f, s * 0.7f, s * 0.45f, 1),
          r, St());
    f.Flat(Circle(c + V2{-s * 0.25f, -s * 0.1f}, s * 0.16f), pal::Outline);
    f.Flat(Circle(c + V2{s * 0.25f, -s * 0.1f}, s * 0.16f), pal::Outline);
    f.Dot(int(c.x), int(c.y + s * 0.25f), r[0]);
}

void Snowflake(Figure& f, V2 c, float s, Rgba col) {
    // Three full diameters 60 degrees apart give six arms.
    for (int k = 0; k < 3; ++k) {
        V2 d = Polar(s * 0.75f, k * 60.0f + 90);
        Stroke(f, c - d, c + d, 0.7f, col);
        // side picks an end of the diameter. The extra 180 degrees at the negative end makes its
        // barbs point outward too; at s 10 they start about 4.1 from the centre and are 2.5 long.
        for (int side = -1; side <= 1; side += 2) {
            V2 b = c + d * (0.55f * side);
            Stroke(f, b, b + Polar(s * 0.25f, k * 60.0f + 90 + (side > 0 ? 0 : 180) + 40), 0.55f, col);
            Stroke(f, b, b + Polar(s * 0.25f, k * 60.0f + 90 + (side > 0 ? 0 : 180) - 40), 0.55f, col);
        }
    }
}

void Star(Figure& f, V2 c, float s, const Ramp& r) {
    std::vector<V2> pts;
    // Ten points 36 degrees apart alternate between radius s and 0.42 s. Starting at -90 points
    // the first tip up, since y grows downward.
    for (int i = 0; i < 10; ++i) pts.push_back(c + Polar(i % 2 ? s * 0.42f : s, -90 + i * 36.0f));
    f.Add(Poly(pts), r, St(Shade::Metal));
}

void Stars(Figure& f, V2 c, float s, const Ramp& r) {
    Star(f, c + V2{-s * 0.45f, -s * 0.2f}, s * 0.45f, r);
    Star(f, c + V2{s * 0.45f, -s * 0.35f}, s * 0.35f, r);
    Star(f, c + V2{0, s * 0.45f}, s * 0.4f, r);
}

void Swirl(Figure& f, V2 c, float s, Rgba col) {
    V2 prev = c;
    // Twenty-one segments of 0.6 rad make about two turns. The radius grows by 0.045 s per step
    // and ends at 0.945 s, with the height squashed to 0.8 of the width.
    for (int k = 1; k < 22; ++k) {
        float a = k * 0.6f, rr = k * s * 0.045f;
        V2 p = c + V2{std::cos(a) * rr, std::sin(a) * rr * 0.8f};
        Stroke(f, prev, p, 0.7f, col);
        prev = p;
    }
}

void Leaf(Figure& f, V2 c, float s, float deg, const Ramp& r) {
    f.Add(Ellipse(c, s * 0.8f, s * 0.42f, deg), r, St(Shade::Soft));
    // The vein shares the leaf's angle and stops short of its 0.8 s half length at both ends.
    f.Line(c - Polar(s * 0.7f, deg), c + Polar(s * 0.6f, deg), r[1]);
}

void Heart(Figure& f, V2 c, float s, const Ramp& r, bool broken) {
    Shape h = Circle(c + V2{-s * 0.3f, -s * 0.2f}, s * 0.36f) |
              Circle(c + V2{s * 0.3f, -s * 0.2f}, s * 0.36f) |
              Poly({c + V2{-s * 0.64f, -s * 0.08f}, c + V2{s * 0.64f, -s * 0.08f}, c + V2{0, s * 0.7f}});
    // The zigzag crack is cut out of the shape, not painted over it. Its sides are 1 px apart at
    // each bend whatever s is, because the x offsets are pixels while the y offsets scale.
    if (broken)
        h = h - Poly({c + V2{-0.5f, -s * 0.5f}, c + V2{1.5f, -s * 0.1f}, c + V2{-0.5f, s * 0.2f},
                      c + V2{1.2f, s * 0.7f}, c + V2{0.2f, s * 0.7f}, c + V2{-1.5f, s * 0.2f},
                      c + V2{0.5f, -s * 0.1f}, c + V2{-1.5f, -s * 0.5f}});
    f.Add(h, r, St());
}

// Both bars are s long and 0.34 s thick; joining them first keeps an edge from showing where they
// cross.
void Plus(Figure& f, V2 c, float s, Rgba col) {
    f.Add(Rect(c.x - s * 0.5f, c.y - s * 0.17f, s, s * 0.34f) |
              Rect(c.x - s * 0.17f, c.y - s * 0.5f, s * 0.34f, s),
          MakeRamp(col), St(Shade::Flat));
}

void Sword(Figure& f, V2 grip, float deg, float len, const Ramp& blade) {
    // d runs along the blade and p across it, so all parts turn together with deg. The handle runs
    // back from `grip`, and the point lies exactly len ahead of it.
    V2 d = Polar(1, deg), p{-d.y, d.x};
    float k = std::max(1.0f, len / 18);  // longer swords get proportionally wider blades and hilts
    // A len of 27 gives k 1.5, so half is 2.4 and tip 3.75. At 18 or less k stays 1 and only the
    // blade shortens.
    float half = 1.6f * k, tip = 2.5f * k;
    f.Add(Capsule(grip - d * 3 * k, grip, 1.1f * k), pal::LeatherDark, St());
    f.Add(Circle(grip - d * 3.6f * k, 1.3f * k), pal::Gold, St(Shade::Metal));
    f.Add(Poly({grip + d * 1 + p * half, grip + d * (len - tip) + p * half, grip + d * len,
                grip + d * (len - tip) - p * half, grip + d * 1 - p * half}),
          blade, St(Shade::Metal));
    // The guard goes on last so that it covers the root of the blade.
    f.Add(Capsule(grip + d * 0.8f * k + p * 3.2f * k, grip + d * 0.8f * k - p * 3.2f * k, 1.0f * k),
          pal::Gold, St(Shade::Metal));
}

void Dagger(Figure& f, V2 grip, float deg, const Ramp& blade, float len) {
    V2 d = Polar(1, deg), p{-d.y, d.x};
    // Unlike in Sword, k has no lower limit, so handle and blade shrink together; at a len of 11
    // it is 1.
    float k = len / 11;
    f.Add(Capsule(grip - d * 2.5f * k, grip, 1.1f * k), pal::LeatherDark, St());
    // One edge has a shoulder at 9 k while the other runs straight to the point, so the blade is
    // lopsided on purpose of its corner list: keep the corners in this order.
    f.Add(Poly({grip + d * 1 + p * 1.5f * k, grip + d * 9 * k + p * 0.5f * k, grip + d * len,
                grip + d * 1 - p * 1.5f * k}),
          blade, St(Shade::Metal));
    // The guard is given in pixels and keeps its size for any len.
    f.Add(Capsule(grip + d * 0.8f + p * 2.4f, grip + d * 0.8f - p * 2.4f, 0.9f), pal::Iron, St(Shade::Metal));
}

void Axe(Figure& f, V2 grip, float deg, float len) {
    V2 d = Polar(1, deg), p{-d.y, d.x};
    f.Add(Capsule(grip - d * 2, grip + d * len, 1.1f), pal::WoodLight, St());
    // The head is anchored 3 px before the end of the shaft and sized in pixels, so len only
    // stretches the shaft. It sits on the p side, which is the right when deg is -90.
    V2 h = grip + d * (len - 3);
    f.Add(Poly({h + d * 3 + p * 1, h + d * 4.5f + p * 6, h - d * 3.5f + p * 6, h - d * 1.5f + p * 1}),
          pal::Steel, St(Shade::Metal));
}

void Bow(Figure& f, V2 c, float s) {
    // Centred 0.55 s left of c and spanning -70 to 70 degrees, the arc bulges to the right.
    Shape arc = Arc(c + V2{-s * 0.55f, 0}, s * 0.95f, s * 0.95f + 1.8f, -70, 70);
    f.Add(arc, pal::Wood, St());
    // The string ends lie 0.9 px into the 1.8 px thick arc, on its midline. They repeat the arc's
    // centre, radius and angles, so a change to one needs the other.
    V2 t1 = c + V2{-s * 0.55f, 0} + Polar(s * 0.95f + 0.9f, -70),
       t2 = c + V2{-s * 0.55f, 0} + Polar(s * 0.95f + 0.9f, 70);
    f.Line(t1, t2, pal::ClothCream[4]);
    Stroke(f, c + V2{-s * 0.9f, 0}, c + V2{s * 0.55f, 0}, 0.6f, pal::WoodLight[3]);
    f.Add(Poly({c + V2{s * 0.5f, -1.8f}, c + V2{s * 0.85f, 0}, c + V2{s * 0.5f, 1.8f}}), pal::Steel,
          St(Shade::Metal));
}

void Crossbow(Figure& f, V2 c, float s) {
    f.Add(Capsule(c + V2{0, s * 0.7f}, c + V2{0, -s * 0.5f}, 1.4f), pal::Wood, St());
    // Angles 200 to 340 are centred on 270, which points up here.
    f.Add(Arc(c + V2{0, s * 0.2f}, s * 0.75f, s * 0.75f + 1.8f, 200, 340), pal::Iron, St(Shade::Metal));
    // Fitted by hand to the arc's ends: 0.75 s at 200 degrees lands about 0.7 s to the side and
    // 0.06 s above c. A new arc radius needs new numbers here.
    f.Line(c + V2{-s * 0.72f, -s * 0.05f}, c + V2{s * 0.72f, -s * 0.05f}, pal::ClothCream[4]);
}

void Shield(Figure& f, V2 c, float s, const Ramp& r) {
    f.Add(Poly({c + V2{-s * 0.7f, -s * 0.7f}, c + V2{s * 0.7f, -s * 0.7f}, c + V2{s * 0.7f, s * 0.1f},
                c + V2{0, s * 0.85f}, c + V2{-s * 0.7f, s * 0.1f}}),
          r, St(Shade::Metal));
    // The bar stops at 0.55 s each way, well inside the top edge at 0.7 s and the point at 0.85 s.
    f.Add(Capsule(c + V2{0, -s * 0.55f}, c + V2{0, s * 0.55f}, 0.8f), pal::Gold, St(Shade::Metal));
}

void Eye(Figure& f, V2 c, float s, const Ramp& iris) {
    Shape e = Ellipse(c, s * 0.85f, s * 0.45f);
    f.Add(e, MakeRamp(Hex(0xf0ece0)), St(Shade::Soft));
    // The intersection holds the iris inside the white. At these ratios it fits anyway, 0.38 s
    // against a half height of 0.45 s, so the clip only bites if the iris is enlarged.
    f.Add(Circle(c, s * 0.38f) & e, iris, St());
    f.Flat(Circle(c, s * 0.16f), pal::Outline);
    f.Dot(int(c.x - s * 0.15f), int(c.y - s * 0.18f), Hex(0xffffff));
}

void Brain(Figure& f, V2 c, float s) {
    Ramp pink = MakeRamp(Hex(0xe898a8));
    f.Add(Ellipse(c, s * 0.85f, s * 0.62f), pink, St());
    f.Line(c + V2{0, -s * 0.55f}, c + V2{0, s * 0.5f}, pink[1]);
    // Three folds on each half, 0.25 s apart; the two sides slope by different amounts so they do
    // not mirror exactly.
    for (int k = 0; k < 3; ++k) {
        f.Line(c + V2{-s * 0.65f, -s * 0.2f + k * s * 0.25f}, c + V2{-s * 0.2f, -s * 0.1f + k * s * 0.25f},
               pink[1]);
        f.Line(c + V2{s * 0.2f, -s * 0.3f + k * s * 0.25f}, c + V2{s * 0.65f, -s * 0.15f + k * s * 0.25f},
               pink[1]);
    }
}

void Boot(Figure& f, V2 c, float s, bool wings) {
    // Wings go in first so the boot lies over any feather that reaches it. Each further feather
    // moves 1.5 px left and 2.5 px down and turns by 10 degrees.
    if (wings)
        for (int k = 0; k < 3; ++k)
            f.Add(
                Ellipse(c + V2{-s * 0.6f - k * 1.5f, -s * 0.5f + k * 2.5f}, s * 0.45f, 1.3f, -25.0f + k * 10),
                MakeRamp(Hex(0xf0f0f8)), St(Shade::Soft));
    f.Add(Poly({c + V2{-s * 0.35f, -s * 0.8f}, c + V2{s * 0.2f, -s * 0.8f}, c + V2{s * 0.2f, s * 0.1f},
                c + V2{s * 0.85f, s * 0.25f}, c + V2{s * 0.85f, s * 0.7f}, c + V2{-s * 0.4f, s * 0.7f}}),
          pal::Leather, St());
    f.Add(Rect(c.x - s * 0.4f, c.y + s * 0.5f, s * 1.25f, s * 0.22f), pal::LeatherDark, St(Shade::Flat));
}

// The two glass triangles meet in a point at c, and the sand fills only the lower one. The 2 px
// caps come last, on top of the glass.
void Hourglass(Figure& f, V2 c, float s) {
    f.Add(Poly({c + V2{-s * 0.5f, -s * 0.7f}, c + V2{s * 0.5f, -s * 0.7f}, c + V2{0, 0}}) |
              Poly({c + V2{-s * 0.5f, s * 0.7f}, c + V2{s * 0.5f, s * 0.7f}, c}),
          pal::Glass, St(Shade::Soft));
    f.Add(Poly({c + V2{-s * 0.35f, s * 0.65f}, c + V2{s * 0.35f, s * 0.65f}, c + V2{0, s * 0.2f}}),
          pal::ClothOchre, St(Shade::Flat));
    f.Add(Rect(c.x - s * 0.7f, c.y - s * 0.85f, s * 1.4f, 2) |
              Rect(c.x - s * 0.7f, c.y + s * 0.7f, s * 1.4f, 2),
          pal::Wood, St(Shade::Flat));
}

void Bolt(Figure& f, V2 c, float s, const Ramp& r) {
    // The corners run down the left side and back up the right; keep that order or the outline
    // crosses itself.
    f.Add(Poly({c + V2{s * 0.15f, -s * 0.9f}, c + V2{-s * 0.5f, s * 0.1f}, c + V2{-s * 0.05f, s * 0.1f},
                c + V2{-s * 0.2f, s * 0.9f}, c + V2{s * 0.5f, -s * 0.15f}, c + V2{s * 0.05f, -s * 0.15f}}),
          r, St(Shade::Metal));
}

void Fist(Figure& f, V2 c, float s, const Ramp& skin) {
    f.Add(RoundRect(c.x - s * 0.6f, c.y - s * 0.45f, s * 1.2f, s * 0.95f, 2.5f), skin, St());
    // Three lines at steps of 0.3 s split the 1.2 s width into four equal fingers: at s 10 they
    // fall at -3, 0 and 3.
    for (int k = 1; k < 4; ++k)
        f.Line(c + V2{-s * 0.6f + k * s * 0.3f, -s * 0.45f}, c + V2{-s * 0.6f + k * s * 0.3f, -s * 0.1f},
               skin[1]);
    // The wrist starts 0.05 s above the hand's lower edge, so no gap opens between them.
    f.Add(RoundRect(c.x - s * 0.4f, c.y + s * 0.45f, s * 0.8f, s * 0.5f, 1), skin, St(Shade::Round, -1));
}

// Upper arm and forearm share the elbow point and the radius 0.9 r there, so the joint has no
// step. thin cuts r from 0.3 s to 0.14 s and drops the muscle bulge.
void Arm(Figure& f, V2 c, float s, bool thin) {
    Ramp skin = pal::SkinFair;
    float r = thin ? s * 0.14f : s * 0.3f;
    f.Add(Capsule(c + V2{-s * 0.8f, s * 0.5f}, c + V2{0, s * 0.45f}, r, r * 0.9f), skin, St());
    f.Add(Capsule(c + V2{0, s * 0.45f}, c + V2{s * 0.35f, -s * 0.45f}, r * 0.9f, r * 0.8f), skin, St());
    if (!thin) f.Add(Ellipse(c + V2{-s * 0.25f, s * 0.2f}, s * 0.38f, s * 0.3f), skin, St());
    f.Add(Circle(c + V2{s * 0.4f, -s * 0.6f}, r * 1.1f), skin, St());
}

void Head(Figure& f, V2 c, float s, float forehead, const Ramp& skin) {
    // forehead grows the head almost wholly upward, because the centre rises as the height grows.
    // At s 10, going from 0 to 1 moves the top from 6 to 12.5 above c but the chin only from 6 to
    // 6.5 below.
    f.Add(Ellipse(c + V2{0, -s * forehead * 0.3f}, s * 0.55f, s * (0.6f + forehead * 0.35f)), skin, St());
    float ey = c.y + s * 0.1f;
    f.Dot(int(c.x - s * 0.2f), int(ey), pal::Outline), f.Dot(int(c.x + s * 0.25f), int(ey), pal::Outline);
    f.Line(c + V2{-s * 0.15f, s * 0.35f}, c + V2{s * 0.2f, s * 0.35f}, skin[0]);
}

void Cap(Figure& f, V2 c, float s) {
    f.Add(Poly({c + V2{-s * 0.5f, s * 0.6f}, c + V2{s * 0.5f, s * 0.6f}, c + V2{s * 0.05f, -s * 0.9f}}),
          pal::ClothCream, St(Shade::Soft));
    // The band is wider than the cone, 1.2 s against 1.0 s, and covers its lower edge.
    f.Add(Rect(c.x - s * 0.6f, c.y + s * 0.45f, s * 1.2f, s * 0.25f), pal::ClothRed, St(Shade::Flat));
    f.Flat(Rect(c.x - s * 0.08f, c.y - s * 0.1f, s * 0.2f, s * 0.3f), pal::Outline);
}

void Snail(Figure& f, V2 c, float s) {
    // Body and neck are one layer; the shell is added after it and covers the back.
    f.Add(Capsule(c + V2{-s * 0.8f, s * 0.5f}, c + V2{s * 0.8f, s * 0.5f}, s * 0.2f) |
              Capsule(c + V2{s * 0.7f, s * 0.5f}, c + V2{s * 0.85f, -s * 0.1f}, s * 0.15f),
          MakeRamp(Hex(0xb8c088)), St());
    f.Add(Circle(c + V2{-s * 0.1f, -s * 0.05f}, s * 0.55f), pal::Leather, St());
    Swirl(f, c + V2{-s * 0.1f, -s * 0.05f}, s * 0.9f, pal::LeatherDark[1]);
}

void Crutch(Figure& f, V2 c, float s) {
    f.Add(Capsule(c + V2{-s * 0.4f, -s * 0.8f}, c + V2{s * 0.2f, s * 0.9f}, 1.1f) |
              Capsule(c + V2{s * 0.4f, -s * 0.8f}, c + V2{s * 0.2f, s * 0.9f}, 1.1f),
          pal::WoodLight, St());
    // The hand grip at c's height overhangs both legs, which run down to a shared foot point.
    f.Add(Capsule(c + V2{-s * 0.6f, -s * 0.85f}, c + V2{s * 0.6f, -s * 0.85f}, 1.5f) |
              Capsule(c + V2{-s * 0.2f, 0}, c + V2{s * 0.4f, 0}, 1.0f),
          pal::Wood, St());
}

void Rock(Figure& f, V2 c, float s) {
    f.Add(Poly({c + V2{-s * 0.9f, s * 0.6f}, c + V2{-s * 0.6f, -s * 0.3f}, c + V2{-s * 0.1f, -s * 0.7f},
                c + V2{s * 0.6f, -s * 0.5f}, c + V2{s * 0.9f, s * 0.6f}}),
          pal::GolemRock, St());
    f.Line(c + V2{-s * 0.1f, -s * 0.4f}, c + V2{s * 0.1f, s * 0.2f}, pal::GolemRock[0]);
}

void Footprints(Figure& f, V2 c, float s) {
    for (int k = 0; k < 3; ++k) {
        // The middle print sits 0.3 s above c and the outer two 0.3 s below, giving alternating
        // steps.
        V2 p = c + V2{-s * 0.6f + k * s * 0.6f, (k % 2 ? -s * 0.3f : s * 0.3f)};
        f.Add(Ellipse(p, s * 0.18f, s * 0.3f, 10), pal::LeatherDark, St(Shade::Flat));
    }
}

void Door(Figure& f, V2 c, float s) {
    f.Add(RoundRect(c.x - s * 0.55f, c.y - s * 0.85f, s * 1.1f, s * 1.7f, s * 0.4f), pal::Wood,
          St(Shade::Flat));
    f.Add(Rect(c.x - s * 0.55f, c.y - s * 0.35f, s * 1.1f, 1.5f) |
              Rect(c.x - s * 0.55f, c.y + s * 0.4f, s * 1.1f, 1.5f),
          pal::Iron, St(Shade::Metal));
    f.Flat(Circle(c + V2{s * 0.3f, 0}, 1.0f), pal::Gold[3]);
}

void Germ(Figure& f, V2 c, float s) {
    // Spikes go first so the body circle hides where they meet; 0.35 s of each stays visible below
    // its tip.
    for (int k = 0; k < 8; ++k)
        f.Add(
            Capsule(c, c + Polar(s * 0.85f, k * 45.0f), 0.6f) | Circle(c + Polar(s * 0.85f, k * 45.0f), 1.2f),
            pal::Poison, St(Shade::Flat));
    f.Add(Circle(c, s * 0.5f), pal::Poison, St());
    f.Dot(int(c.x - 1), int(c.y - 1), pal::Outline), f.Dot(int(c.x + 2), int(c.y), pal::Outline);
}

void Zzz(Figure& f, V2 c, float s, Rgba col) {
    for (int k = 0; k < 3; ++k) {
        // Half sizes grow from 0.25 s through 0.37 s to 0.49 s, while each letter moves 0.45 s
        // right and up from the last.
        float z = s * (0.25f + k * 0.12f);
        V2 o = c + V2{-s * 0.5f + k * s * 0.45f, s * 0.4f - k * s * 0.45f};
        Stroke(f, o + V2{-z, -z}, o + V2{z, -z}, 0.6f, col);
        Stroke(f, o + V2{z, -z}, o + V2{-z, z}, 0.6f, col);
        Stroke(f, o + V2{-z, z}, o + V2{z, z}, 0.6f, col);
    }
}

void Pipe(Figure& f, V2 c, float s) {
    f.Add(Capsule(c + V2{-s * 0.8f, -s * 0.1f}, c + V2{s * 0.2f, s * 0.3f}, 1.0f), pal::WoodDark, St());
    f.Add(RoundRect(c.x + s * 0.1f, c.y - s * 0.3f, s * 0.6f, s * 0.8f, 1.5f), pal::Wood, St());
    // Each puff is 0.3 px larger than the one before and drifts up and to the right.
    for (int k = 0; k < 3; ++k)
        f.Add(Circle(c + V2{s * 0.4f + k * 1.5f, -s * 0.6f - k * s * 0.28f}, 1.3f + k * 0.3f), pal::HairGrey,
              St(Shade::Soft));
}

void Bottle(Figure& f, V2 c, float s, const Ramp& liquid) {
    f.Add(RoundRect(c.x - s * 0.4f, c.y - s * 0.2f, s * 0.8f, s, 2) |
              Rect(c.x - s * 0.15f, c.y - s * 0.85f, s * 0.3f, s * 0.7f),
          pal::Glass, St(Shade::Soft));
    // Inset 0.08 s from the glass on both sides and drawn without an edge, so only the bottle is
    // outlined. The fill level is fixed.
    f.Add(RoundRect(c.x - s * 0.32f, c.y + s * 0.05f, s * 0.64f, s * 0.68f, 1.5f), liquid,
          St(Shade::Round, 0, false));
    // The stopper reaches 0.1 s down over the neck.
    f.Add(Rect(c.x - s * 0.18f, c.y - s * 1.0f, s * 0.36f, s * 0.25f), pal::Wood, St(Shade::Flat));
}

void CoinBag(Figure& f, V2 c, float s) {
    f.Add(Ellipse(c + V2{0, s * 0.25f}, s * 0.75f, s * 0.6f) |
              Ellipse(c + V2{0, -s * 0.45f}, s * 0.35f, s * 0.25f),
          pal::Leather, St(Shade::Soft));
    // The tie covers the place where pouch and neck overlap, between 0.35 s and 0.2 s above c.
    f.Add(Capsule(c + V2{-s * 0.3f, -s * 0.25f}, c + V2{s * 0.3f, -s * 0.25f}, 0.9f), pal::Gold,
          St(Shade::Flat));
}

void Backpack(Figure& f, V2 c, float s) {
    f.Add(RoundRect(c.x - s * 0.6f, c.y - s * 0.6f, s * 1.2f, s * 1.4f, 3), pal::Leather, St(Shade::Soft));
    f.Add(RoundRect(c.x - s * 0.5f, c.y - s * 0.6f, s, s * 0.5f, 2), pal::LeatherDark, St(Shade::Soft));
    // The clasp straddles the flap's lower edge: at s 10 the flap ends 1 above c and the clasp
    // runs from 2 above to 0.5 below.
    f.Add(Rect(c.x - 1, c.y - s * 0.2f, 2, 2.5f), pal::Gold, St(Shade::Metal));
    f.Add(Capsule(c + V2{-s * 0.5f, -s * 0.7f}, c + V2{s * 0.5f, -s * 0.7f}, s * 0.18f), pal::ClothRed,
          St(Shade::Soft));
}

void Cloak(Figure& f, V2 c, float s, const Ramp& r) {
    // The middle of the hem is 0.2 s higher than its corners, which gives the lower edge a notch.
    f.Add(Poly({c + V2{-s * 0.35f, -s * 0.85f}, c + V2{s * 0.35f, -s * 0.85f}, c + V2{s * 0.85f, s * 0.85f},
                c + V2{0, s * 0.65f}, c + V2{-s * 0.85f, s * 0.85f}}),
          r, St(Shade::Soft));
    f.Add(Circle(c + V2{0, -s * 0.75f}, 1.6f), pal::Gold, St(Shade::Metal));
}

void Helmet(Figure& f, V2 c, float s) {
    f.Add(Poly({c + V2{-s * 0.7f, s * 0.7f}, c + V2{-s * 0.75f, -s * 0.2f}, c + V2{0, -s * 0.85f},
                c + V2{s * 0.75f, -s * 0.2f}, c + V2{s * 0.7f, s * 0.7f}}),
          pal::Steel, St(Shade::Metal));
    f.Add(Rect(c.x - s * 0.6f, c.y - s * 0.05f, s * 1.2f, 1.6f),
          pal::Outline.r ? pal::ClothBlack : pal::ClothBlack, St(Shade::None, 0, false));
    // Added after the slit, so the strip splits it into two eye openings.
    f.Add(Rect(c.x - 0.8f, c.y - s * 0.8f, 1.6f, s * 1.5f), pal::Gold, St(Shade::Metal));
}

void Anvil(Figure& f, V2 c, float s) {
    f.Add(Poly({c + V2{-s * 0.9f, -s * 0.35f}, c + V2{s * 0.7f, -s * 0.35f}, c + V2{s * 0.9f, -s * 0.15f},
                c + V2{s * 0.3f, 0}, c + V2{s * 0.3f, s * 0.3f}, c + V2{s * 0.6f, s * 0.6f},
                c + V2{-s * 0.5f, s * 0.6f}, c + V2{-s * 0.2f, s * 0.3f}, c + V2{-s * 0.2f, 0}}),
          pal::Iron, St(Shade::Metal));
}

void Book(Figure& f, V2 c, float s, const Ramp& r) {
    f.Add(RoundRect(c.x - s * 0.65f, c.y - s * 0.8f, s * 1.3f, s * 1.6f, 1.5f), r, St(Shade::Soft));
    f.Add(Rect(c.x + s * 0.45f, c.y - s * 0.7f, s * 0.2f, s * 1.4f), pal::Parchment, St(Shade::Flat));
    // The spine reuses the cover ramp at tone -1 to stand apart from it, and stays 1.5 px wide at
    // any s.
    f.Add(Rect(c.x - s * 0.5f, c.y - s * 0.8f, 1.5f, s * 1.6f), r, St(Shade::Flat, -1));
}

void Tornado(Figure& f, V2 c, float s, Rgba col) {
    // A funnel of open rings, widest at the top, drifting sideways as it narrows.
    for (int k = 0; k < 5; ++k) {
        // w falls from 0.95 s to 0.27 s. The hole below is w - 1.4 wide, so s must exceed about
        // 5.2 for the smallest ring to keep one.
        float w = s * (0.95f - k * 0.17f), y = c.y - s * 0.7f + k * s * 0.36f;
        V2 o{c.x + (k % 2 ? 1.5f : -0.5f) * k * 0.5f, y};
        // Shifting the hole up by 0.6 px makes the front of the ring 1.8 px thick and the back 0.6
        // px, as if seen from above.
        Shape ring = Ellipse(o, w, w * 0.32f + 1.0f) - Ellipse(o + V2{0, -0.6f}, w - 1.4f, w * 0.32f - 0.2f);
        f.Add(ring - Rect(o.x - 1.5f, o.y - w, 3, w * 0.5f), MakeRamp(col), St(Shade::Soft, 0, false));
    }
}

void Speed(Figure& f, V2 c, float s, Rgba col) {
    for (int k = 0; k < 3; ++k)
        Stroke(f, c + V2{-s * 0.9f + k * 2.0f, -s * 0.45f + k * s * 0.45f},
               c + V2{s * 0.1f + k * 2.0f, -s * 0.45f + k * s * 0.45f}, 0.7f, col);
}

// r0 is the hole and must be smaller than r1; otherwise the subtraction leaves nothing to draw.
void Ring(Figure& f, V2 c, float r0, float r1, const Ramp& r) {
    f.Add(Circle(c, r1) - Circle(c, r0), r, St(Shade::Soft));
}

void CrossOut(Figure& f, V2 c, float s) {
    Ramp red = MakeRamp(Hex(0xe03030));
    f.Add(Capsule(c + V2{-s, -s}, c + V2{s, s}, 1.4f) | Capsule(c + V2{s, -s}, c + V2{-s, s}, 1.4f), red,
          St(Shade::Flat));
}

void Arrow(Figure& f, V2 c, float s, bool up, Rgba col) {
    // d mirrors the outline in y. Pointing up at s 10, the tip is 10 above c, the head is 14 wide
    // at c and the 5.6 wide shaft ends 10 below.
    float d = up ? -1.0f : 1.0f;
    f.Add(Poly({c + V2{0, d * s}, c + V2{s * 0.7f, 0}, c + V2{s * 0.28f, 0}, c + V2{s * 0.28f, -d * s},
                c + V2{-s * 0.28f, -d * s}, c + V2{-s * 0.28f, 0}, c + V2{-s * 0.7f, 0}}),
          MakeRamp(col), St(Shade::Flat));
}

void Target(Figure& f, V2 c, float s, const Ramp& r) {
    // The bands between the rings are not painted, so whatever was added earlier shows through.
    Ring(f, c, s * 0.75f, s, r);
    Ring(f, c, s * 0.3f, s * 0.52f, r);
    f.Flat(Circle(c, s * 0.15f), r[3]);
}

void Bandage(Figure& f, V2 c, float s) {
    f.Add(RoundRect(c.x - s * 0.9f, c.y - s * 0.3f, s * 1.8f, s * 0.6f, s * 0.25f), pal::ClothCream,
          St(Shade::Soft));
    // The pad uses the strip's own ramp, so it needs the different tone to be told apart.
    f.Add(Rect(c.x - s * 0.25f, c.y - s * 0.3f, s * 0.5f, s * 0.6f), pal::ClothCream, St(Shade::Flat, -1));
}

}  // namespace artgen::glyph
