/*
 * Draws one held item into a Figure by adding shapes, lines and dots measured from the grip point.
 * DrawWeapon turns the angle into a direction d along the item and a perpendicular p, then a
 * switch on the kind places the parts in that frame; Shield and Mug ignore it and stay upright.
 * Blade, Guard and Handle are the parts that several kinds share. Nothing is kept between calls:
 * the result is what gets added to the Figure, all under the caller's group g.
 */
#include "art/Weapons.h"

namespace artgen {

namespace {

V2 Dir(float deg) {
    return Polar(1, deg);
}
// A quarter turn that keeps the length, so a unit d gives a unit p and offsets along both are in
// the same units: (1, 0) becomes (0, 1).
V2 Perp(V2 d) {
    return {-d.y, d.x};
}

// The outline runs up the +p side, through the tip and back down the -p side; keep that order when
// adding points, or the polygon crosses itself. tipLen is the part of len that tapers, measured
// back from the tip. The groove needs len above 9, so at thick 1 a Sword of length 12 (blade 10.8)
// gets one from 1.5 to 7.3, while one of length 10 (blade 8.8) gets none.
void Blade(Figure& f, V2 base, V2 d, float len, float half, float tipLen, const Ramp& r, int g, int variant) {
    V2 p = Perp(d);
    V2 tip = base + d * len;
    V2 shoulder = base + d * (len - tipLen);
    std::vector<V2> pts;
    if (variant == 1) {  // curved falchion: wider toward the tip
        pts = {base + p * half, shoulder + p * (half + 0.8f), tip, shoulder - p * (half * 0.6f),
               base - p * half};
    } else if (variant == 2) {  // wavy kris
        pts = {base + p * half,
               base + d * (len * 0.3f) + p * (half + 0.7f),
               base + d * (len * 0.55f) + p * half,
               base + d * (len * 0.75f) + p * (half + 0.7f),
               tip,
               base + d * (len * 0.75f) - p * (half - 0.3f),
               base + d * (len * 0.55f) - p * (half + 0.6f),
               base + d * (len * 0.3f) - p * (half - 0.2f),
               base - p * half};
    } else {
        pts = {base + p * half, shoulder + p * half, tip, shoulder - p * half, base - p * half};
    }
    LayerStyle st;
    st.shade = Shade::Metal, st.group = g;
    f.Add(Poly(pts), r, st);
    // Fuller: a dark groove along the blade reads as steel even at this size.
    if (len > 9 && variant != 2) f.Line(base + d * 1.5f, base + d * (len - tipLen - 1), r[1], g);
}

void Guard(Figure& f, V2 at, V2 d, float half, const Ramp& r, int g, float k) {
    V2 p = Perp(d);
    LayerStyle st;
    st.shade = Shade::Metal, st.group = g;
    f.Add(Capsule(at + p * half, at - p * half, 1.0f * k), r, st);
}

void Handle(Figure& f, V2 from, V2 to, float rad, const Ramp& r, int g) {
    LayerStyle st;
    st.group = g;
    f.Add(Capsule(from, to, rad), r, st);
}

}  // namespace

// The ramps in w change role with the kind: for a Bow, grip colours the limbs, hilt the wrap and
// blade the string. thick (k) scales widths and fittings but not length, so a thicker weapon keeps
// about the same reach. The switch has no default, so a kind without a case adds nothing.
void DrawWeapon(Figure& f, V2 grip, float angle, const WeaponLook& w, int g) {
    V2 d = Dir(angle), p = Perp(d);
    const float k = w.thick;
    LayerStyle st;
    st.group = g;
    LayerStyle metal = st;
    metal.shade = Shade::Metal;
    float L = w.length;
    switch (w.kind) {
        case WeaponKind::Sword:
        case WeaponKind::Greatsword:
        case WeaponKind::Dagger: {
            bool big = w.kind == WeaponKind::Greatsword, small = w.kind == WeaponKind::Dagger;
            float gripLen = big ? 4.5f : (small ? 2 : 2.5f);
            Handle(f, grip - d * gripLen * k, grip + d * 0.5f, 1.0f * k, w.grip, g);
            // The pommel sits just past the end of the handle; with a gem it grows and takes the
            // accent colour.
            f.Add(Circle(grip - d * (gripLen * k + 0.8f * k), (w.gem ? 1.5f : 1.2f) * k),
                  w.gem ? w.accent : w.hilt, metal);
            float half = (big ? 1.9f : (small ? 1.2f : 1.45f)) * k;
            // The blade starts 1.2k ahead of the grip and is shortened by the same amount, so its
            // tip lands exactly L from the grip.
            Blade(f, grip + d * 1.2f * k, d, L - 1.2f * k, half, (big ? 3.5f : 2.5f) * k, w.blade, g,
                  w.variant);
            Guard(f, grip + d * 1.0f * k, d, (big ? 3.6f : (small ? 1.8f : 2.8f)) * k, w.hilt, g, k);
            // Marks the stone on the guard, so it comes after the guard is added. floor rounds
            // negative coordinates down as well, where a plain int cast would pull -0.5 to 0.
            if (w.gem && !small)
                f.Dot(int(std::floor((grip + d * 1.0f).x)), int(std::floor((grip + d * 1.0f).y)), w.accent[3],
                      g);
            break;
        }
        case WeaponKind::Axe:
        case WeaponKind::BigAxe: {
            bool big = w.kind == WeaponKind::BigAxe;
            Handle(f, grip - d * (big ? 4 : 2) * k, grip + d * L, (big ? 1.2f : 1.0f) * k, w.grip, g);
            // The cutting edge reaches past the end of the haft. For a BigAxe of length 17 at
            // thick 1 the head centre is at 14 and the edge runs from 10.5 to 18.5, 5 to the side.
            V2 head = grip + d * (L - (big ? 3.0f : 2.0f) * k);
            float hw = (big ? 5.0f : 3.6f) * k;
            std::vector<V2> pts = {
                head + d * 2.2f * k + p * 0.8f * k, head + d * (big ? 4.5f : 3.2f) * k + p * hw,
                head - d * (big ? 3.5f : 2.4f) * k + p * hw, head - d * 1.4f * k + p * 0.8f * k};
            f.Add(Poly(pts), w.blade, metal);
            // The second, smaller blade goes on the -p side, 3.6k out against 5k in front.
            if (big) {
                std::vector<V2> back = {
                    head + d * 1.6f * k - p * 0.8f * k, head + d * 3.2f * k - p * 3.6f * k,
                    head - d * 2.6f * k - p * 3.6f * k, head - d * 1.2f * k - p * 0.8f * k};
                f.Add(Poly(back), w.blade, metal);
            }
            break;
        }
        case WeaponKind::Club: {
            LayerStyle wood = st;
            // The two radii make the club swell from the hand to the head; a nonzero variant gets
            // the fatter head.
            f.Add(Capsule(grip - d * 2 * k, grip + d * L, 1.2f * k, (w.variant ? 3.4f : 2.8f) * k), w.grip,
                  wood);
            if (w.variant)  // nails hammered through the head
                for (int i = 0; i < 3; ++i) {
                    // Nails alternate sides going back from the head: at thick 1 they sit at L -
                    // 1.5, L - 3.7 and L - 5.9. The 3.6 offset puts them just outside the head
                    // radius of 3.4.
                    V2 n = grip + d * (L - (1.5f + i * 2.2f) * k) + p * ((i % 2) ? -3.6f : 3.6f) * k;
                    f.Dot(int(n.x), int(n.y), w.blade[3], g);
                }
            break;
        }
        case WeaponKind::Hammer: {
            Handle(f, grip - d * 2 * k, grip + d * L, 1.0f * k, w.grip, g);
            V2 head = grip + d * (L - 1 * k);
            // A block 7k across and 4k along the haft, its front face k beyond L.
            f.Add(Poly({head + p * 3.5f * k - d * 2 * k, head + p * 3.5f * k + d * 2 * k,
                        head - p * 3.5f * k + d * 2 * k, head - p * 3.5f * k - d * 2 * k}),
                  w.blade, metal);
            break;
        }
        case WeaponKind::Spear: {
            Handle(f, grip - d * 6 * k, grip + d * (L - 4 * k), 0.9f * k, w.grip, g);
            // The blade starts 1k before the shaft ends, so the two overlap without a gap. The tip
            // ends at L + 0.5k.
            Blade(f, grip + d * (L - 5 * k), d, 5.5f * k, 1.6f * k, 3 * k, w.blade, g, 0);
            break;
        }
        case WeaponKind::Staff: {
            Handle(f, grip - d * 7 * k, grip + d * (L - 2 * k), 1.0f * k, w.grip, g);
            // The shaft stops 2k short of top, and the parts of each variant start from that
            // height to join it. The stone or eyes use accent whether or not gem is set.
            V2 top = grip + d * L;
            if (w.variant == 1) {  // fire: a forked iron crown around a flame stone
                f.Add(Capsule(top - d * 2 * k + p * 2.5f * k, top + d * 1.5f * k + p * 2.2f * k, 0.9f * k),
                      w.hilt, metal);
                f.Add(Capsule(top - d * 2 * k - p * 2.5f * k, top + d * 1.5f * k - p * 2.2f * k, 0.9f * k),
                      w.hilt, metal);
                f.Add(Capsule(top - d * 2 * k + p * 2.5f * k, top - d * 2 * k - p * 2.5f * k, 0.9f * k),
                      w.hilt, metal);
                f.Add(Circle(top, 2.0f * k), w.accent, st);
            } else if (w.variant == 2) {  // death: a small skull on a crooked top
                f.Add(Capsule(top - d * 2 * k, top + d * 1 * k + p * 2.5f * k, 1.0f * k), w.grip, st);
                f.Add(Circle(top + d * 0.5f * k, 2.6f * k), pal::Bone, st);
                // The eyes are single dots one unit either side of the centre line, each floored
                // to a whole pixel.
                V2 e = top + d * 0.3f;
                f.Dot(int(std::floor(e.x - p.x)), int(std::floor(e.y - p.y)), w.accent[2], g);
                f.Dot(int(std::floor(e.x + p.x)), int(std::floor(e.y + p.y)), w.accent[2], g);
            } else {  // nature: a living branch curling round a seed stone
                f.Add(Capsule(top - d * 2 * k, top + p * 2.8f * k + d * 1.5f * k, 1.0f * k), w.grip, st);
                f.Add(Capsule(top - d * 2 * k, top - p * 2.4f * k + d * 2.0f * k, 0.9f * k), w.grip, st);
                f.Add(Circle(top + d * 0.8f * k, 1.9f * k), w.accent, st);
                f.Add(Ellipse(top - p * 3.0f * k - d * 1.0f * k, 1.6f * k, 0.9f * k, angle + 40), pal::Nature,
                      st);
            }
            break;
        }
        case WeaponKind::Bow: {
            // Limbs curve away from the aim direction; the string is pulled back by `draw`.
            float R = L * 0.5f;
            // Filled by the loop below, tipA from side -1 and tipB from side 1, for the string to
            // start and end on.
            V2 tipA, tipB;
            for (int side = -1; side <= 1; side += 2) {
                V2 prev = grip;
                for (int i = 1; i <= 6; ++i) {
                    float t = i / 6.0f;
                    // Each limb is six short capsules along a parabola that ends R to the side and
                    // 0.45R back. The variant 1 term pushes the middle forward but is zero at t =
                    // 0 and t = 1, so grip and tips stay put: with R = 8, the point at t = 0.5
                    // moves from 0.9 behind the grip to 0.7 ahead.
                    V2 pt = grip + p * (side * R * t) - d * (R * 0.45f * t * t) +
                            d * (w.variant == 1 ? 0.8f * t * (1 - t) * R : 0);
                    f.Add(Capsule(prev, pt, (1.0f - 0.35f * t) * k), w.grip, st);
                    prev = pt;
                }
                (side < 0 ? tipA : tipB) = prev;
            }
            // At draw 0 the nock is level with the tips and the string is straight; at draw 1 it
            // is 1.05R behind the grip.
            V2 nock = grip - d * (R * 0.45f + w.draw * R * 0.6f);
            f.Line(tipA, nock, w.blade[4], g);
            f.Line(nock, tipB, w.blade[4], g);
            f.Add(Capsule(grip - p * 1.2f * k, grip + p * 1.2f * k, 1.1f * k), w.hilt, st);
            break;
        }
        case WeaponKind::Crossbow: {
            f.Add(Capsule(grip - d * 4 * k, grip + d * (L - 4 * k), 1.3f * k), w.grip, st);
            V2 bow = grip + d * (L - 5 * k);
            f.Add(Poly({bow + p * 5.5f * k - d * 1.5f * k, bow + p * 5.0f * k + d * 0.3f * k,
                        bow + d * 1.0f * k, bow - p * 5.0f * k + d * 0.3f * k,
                        bow - p * 5.5f * k - d * 1.5f * k, bow - d * 0.2f * k}),
                  w.blade, metal);
            // The string runs from both bow ends to a point just ahead of the grip, so it is shown
            // pulled back; draw is not read here.
            f.Line(bow + p * 5.2f * k - d * 1.2f * k, grip + d * 0.5f, w.hilt[4], g);
            f.Line(grip + d * 0.5f, bow - p * 5.2f * k - d * 1.2f * k, w.hilt[4], g);
            break;
        }
        case WeaponKind::Shield: {
            LayerStyle wood = st;
            if (w.variant == 1) {  // round wooden shield with iron boss
                f.Add(Circle(grip, L * 0.5f), w.grip, wood);
                // Subtracting the smaller circle leaves a rim 1.2 wide around the wood.
                f.Add(Circle(grip, L * 0.5f) - Circle(grip, L * 0.5f - 1.2f), w.blade, metal);
                f.Add(Circle(grip, 1.8f), w.blade, metal);
            } else {  // heater shield
                float s = L * 0.5f;
                f.Add(Poly({grip + V2{-s, -s}, grip + V2{s, -s}, grip + V2{s, s * 0.2f},
                            grip + V2{0, s * 1.2f}, grip + V2{-s, s * 0.2f}}),
                      w.blade, metal);
                // The accent face is inset from the outer plate, which leaves the blade colour
                // showing as a border.
                f.Add(Poly({grip + V2{-s + 1.5f, -s + 1.5f}, grip + V2{s - 1.5f, -s + 1.5f},
                            grip + V2{s - 1.5f, s * 0.15f}, grip + V2{0, s * 1.2f - 2.2f},
                            grip + V2{-s + 1.5f, s * 0.15f}}),
                      w.accent, st);
            }
            break;
        }
        case WeaponKind::Mug: {
            // Size and colours are fixed, so length, thick and the ramps have no effect on a mug.
            f.Add(RoundRect(grip.x - 2, grip.y - 3, 4, 5, 1), pal::WoodLight, st);
            f.Add(Rect(grip.x - 2, grip.y - 3.5f, 4, 1.5f), pal::ClothCream, st);
            break;
        }
        case WeaponKind::Tongs: {
            Handle(f, grip, grip + d * L, 0.7f, w.blade, g);
            // The second arm starts 0.8 to the side and ends 1.8 to the side, so the jaws open
            // toward the far end.
            Handle(f, grip + p * 0.8f, grip + d * L + p * 1.8f, 0.7f, w.blade, g);
            break;
        }
        case WeaponKind::Quill: {
            // Centred half a length out with a half-length radius, so the feather spans from the
            // grip to L.
            f.Add(Ellipse(grip + d * (L * 0.5f), L * 0.5f, 1.4f, angle), pal::ClothCream, st);
            break;
        }
    }
}

}  // namespace artgen
