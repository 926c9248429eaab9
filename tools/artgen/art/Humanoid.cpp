/*
 * Draws a jointed person, with clothes, hair, armour and held items, for one pose. Solve turns the
 * proportions and the pose into joint positions in rig space, where y points up from the ground
 * point; Rig then converts shapes built on those joints to image space, turns them with the pose
 * and adds them to the figure as layers. DrawHumanoid adds the layers from back to front, so the
 * order of its calls decides what covers what. Layers carry a group number, and RenderGearOverlay
 * relies on it to cut the armour out of a full picture.
 */
#include "art/Humanoid.h"

namespace artgen {

namespace {

constexpr float kPi = 3.14159265f;
float Rad(float d) {
    return d * kPi / 180.0f;
}

/// Rig-space helper: builds image-space shapes for one pose.
struct Rig {
    V2 ground;
    const Build& b;
    const Pose& pose;
    Figure& f;

    // Flips y, since image rows count downward. With the ground at (32, 44), the rig point (3, 10)
    // becomes (35, 34).
    V2 I(V2 r) const { return {ground.x + r.x, ground.y - r.y}; }  // rig → image, before the figure turn
    V2 TI(V2 r) const { return RotateAround(I(r), I(pose.pivot), pose.rotation); }
    Shape T(const Shape& s) const {
        return pose.rotation == 0 ? s : Rotated(s, I(pose.pivot), pose.rotation);
    }

    Shape Cap(V2 a, V2 c, float ra, float rb) const { return T(Capsule(I(a), I(c), ra, rb)); }
    Shape Cap(V2 a, V2 c, float r) const { return Cap(a, c, r, r); }
    // The angle changes sign because flipping y also reverses the direction of a turn.
    Shape El(V2 c, float rx, float ry, float deg = 0) const { return T(Ellipse(I(c), rx, ry, -deg)); }
    Shape Pl(std::vector<V2> pts) const {
        for (V2& p : pts) p = I(p);
        return T(Poly(std::move(pts)));
    }
    // Everything above / below / right of a rig-space line, for clipping hair and gear.
    Shape Above(float y) const { return T(Rect(ground.x - 200, ground.y - y - 400, 400, 400)); }
    // The clipping areas are large rectangles and not endless half planes: they reach 200 pixels
    // to either side of the ground point. They pass through T like other shapes, so a clip stays
    // in place on a figure that is turned.
    Shape Below(float y) const { return T(Rect(ground.x - 200, ground.y - y, 400, 400)); }
    Shape LeftOf(float x) const { return T(Rect(ground.x + x - 400, ground.y - 400, 400, 800)); }
    Shape RightOf(float x) const { return T(Rect(ground.x + x, ground.y - 400, 400, 800)); }

    // The group must be right for each layer: gear added under the body group would be missing
    // from the armour overlay, and body parts added as gear would be copied into it.
    void Add(const Shape& s, const Ramp& r, int group, int tone = 0, Shade sh = Shade::Round,
             bool edge = true) {
        LayerStyle st;
        st.shade = sh, st.tone = tone, st.group = group, st.edge = edge;
        f.Add(s, r, st);
    }
    void Dot(V2 r, Rgba c, int group) {
        V2 p = TI(r);
        // Rounds down after the turn, so a dot fills exactly one pixel and negative positions
        // round the same way as positive ones.
        f.Dot(int(std::floor(p.x)), int(std::floor(p.y)), c, group);
    }
};

// Zero degrees hangs straight down, 90 points forward along +x and 180 points up.
V2 ArmDir(float deg) {
    return {std::sin(Rad(deg)), -std::cos(Rad(deg))};
}

// Rig-space positions before the figure's turn. Names ending in N belong to the near limbs, drawn
// in front, and those ending in F to the far ones. The up and right vectors follow the lean of the
// body, so clothes built along them tilt with the torso.
struct Joints {
    V2 hip, shoulder, head, up, right;
    V2 shN, shF, elN, elF, hnN, hnF;
    V2 hipN, hipF, kneeN, kneeF, ankleN, ankleF;
};

// Finds where the two leg bones meet, as the crossing point of two circles. With both bones 5 long
// and the ankle 8 away, the foot of the perpendicular lies 4 along the line and the knee sits 3 to
// the side of it.
V2 Knee(V2 hip, V2 ankle, float thigh, float shin) {
    V2 d = ankle - hip;
    // The small minimum keeps the divisions below defined when hip and ankle coincide.
    float D = std::max(0.01f, d.Len());
    float reach = thigh + shin;
    // Too far to bend: the knee goes on the straight line, one thigh length from the hip.
    if (D >= reach) return hip + d * (thigh / D);
    float a = (thigh * thigh - shin * shin + D * D) / (2 * D);
    // Clamped at zero because the ankle can be too near for bones of unequal length, which would
    // put a negative number under the root.
    float h = std::sqrt(std::max(0.0f, thigh * thigh - a * a));
    V2 mid = hip + d * (a / D);
    V2 perp{-d.y / D, d.x / D};
    if (perp.x < 0) perp = perp * -1;  // knees bend forward
    return mid + perp * h;
}

// Works from the hip outward: shoulder and head follow the leaned spine, the arms hang from the
// shoulder, and the legs are fitted last between the hip and the wanted foot places.
Joints Solve(const Build& b, const Pose& p) {
    Joints j;
    float lean = Rad(p.lean);
    j.up = {std::sin(lean), std::cos(lean)};
    j.right = {std::cos(lean), -std::sin(lean)};
    j.hip = {p.rootX, b.legLen + p.rootY};
    // Squash scales only the torso, and the head, shoulders and arms move along because they are
    // measured from this point.
    j.shoulder = j.hip + j.up * (b.torsoLen * p.squash);
    j.head = j.shoulder + j.up * (b.neck + b.headRy * 0.82f) + V2{p.headX, p.headY};
    j.shN = j.shoulder + j.right * b.shoulderNear - j.up * 1.2f;
    j.shF = j.shoulder + j.right * b.shoulderFar - j.up * 1.2f;
    // Angles add up along the arm. With armNear 30, a lean of 10 and elbowNear 40, the upper arm
    // points at 40 degrees and the forearm at 80.
    float aN = p.armNear + p.lean, aF = p.armFar + p.lean;
    j.elN = j.shN + ArmDir(aN) * b.upperArm;
    j.hnN = j.elN + ArmDir(aN + p.elbowNear) * b.foreArm;
    j.elF = j.shF + ArmDir(aF) * b.upperArm;
    j.hnF = j.elF + ArmDir(aF + p.elbowFar) * b.foreArm;
    j.hipN = j.hip + V2{b.hipHalf * 0.7f, 0};
    j.hipF = j.hip + V2{-b.hipHalf, 0};
    // Thigh and shin share the leg length evenly after the ankle height is taken off, so a neutral
    // stance gives a straight near leg. With legLen 11.4 each half is 5, and lowering the root by
    // 2 brings the ankle to 8 away and pushes the knee 3 forward.
    float ankleH = 1.4f, seg = (b.legLen - ankleH) * 0.5f;
    // The foot height counts from the ground and not from the hip, so a planted foot stays down
    // while the body sinks.
    j.ankleN = {j.hipN.x + p.footNear.x, p.footNear.y + ankleH};
    j.ankleF = {j.hipF.x + p.footFar.x, p.footFar.y + ankleH};
    j.kneeN = Knee(j.hipN, j.ankleN, seg, seg);
    j.kneeF = Knee(j.hipF, j.ankleF, seg, seg);
    // A leg that cannot reach its foot keeps its length.
    auto clampAnkle = [&](V2 hip, V2& ankle) {
        V2 d = ankle - hip;
        float L = d.Len();
        if (L > 2 * seg) ankle = hip + d * (2 * seg / L);
    };
    // Doing this after the knees is fine: an overstretched leg already has its knee on the line
    // from hip to ankle, and the ankle is only pulled back along that same line.
    clampAnkle(j.hipN, j.ankleN);
    clampAnkle(j.hipF, j.ankleF);
    return j;
}

// Also serves as a mask: belts, straps and trim are cut with it so that they end at the body's
// outline. A positive grow makes the slightly larger shape that armour needs to cover the shirt.
Shape TorsoShape(Rig& r, const Joints& j, const Build& b, float grow) {
    V2 h = j.hip - j.up * 1.2f, s = j.shoulder;
    float w = b.waistHalf + grow, c = b.chestHalf + grow;
    Shape t = r.Pl({h - j.right * w, h + j.right * w, s + j.right * c - j.up * 1.8f,
                    s + j.right * (c - 1.3f) + j.up * grow, s - j.right * (c - 1.3f) + j.up * grow,
                    s - j.right * c - j.up * 1.8f});
    if (b.belly > 0)
        t = t | r.El(j.hip + j.up * 3.0f + j.right * 1.0f, b.waistHalf + b.belly + grow, 4.0f + grow);
    return t;
}

// The bare arm goes down first and gear over it, in an order that matters where pieces overlap:
// sleeves, then gauntlets, then bracers, and pauldrons on top. Without gear the function stops
// after the hand.
void DrawArm(Rig& r, const Build& b, const Look& lk, V2 sh, V2 el, V2 hn, int tone, const Gear* g) {
    const Ramp& sleeve = lk.bareArms ? lk.skin : lk.sleeve;
    r.Add(r.Cap(sh, el, b.armR + 0.2f, b.armR), sleeve, kGroupBody, tone);
    r.Add(r.Cap(el, hn, b.armR, b.armR * 0.9f), lk.bareArms ? lk.skin : lk.sleeve, kGroupBody, tone);
    r.Add(r.El(hn, b.handR, b.handR), lk.skin, kGroupBody, tone);
    if (!g) return;
    if (g->body == BodyArmour::Mail)
        r.Add(r.Cap(sh, Lerp(sh, el, 0.85f), b.armR + 0.6f), g->main, kGroupGear, tone, Shade::Flat);
    if (g->body == BodyArmour::Robe) {
        r.Add(r.Cap(sh, el, b.armR + 0.7f), g->cloth, kGroupGear, tone, Shade::Soft);
        // The sleeve widens toward the wrist and ends at 80% of the forearm, so the hand stays in
        // view; the trim covers its last stretch, from 72% on.
        r.Add(r.Cap(el, Lerp(el, hn, 0.8f), b.armR + 0.7f, b.armR + 1.5f), g->cloth, kGroupGear, tone,
              Shade::Soft);
        r.Add(r.Cap(Lerp(el, hn, 0.72f), Lerp(el, hn, 0.8f), b.armR + 1.6f), g->trim, kGroupGear, tone,
              Shade::Flat);
    }
    // Plate armour brings gauntlets with it, even if that flag is off.
    if (g->body == BodyArmour::Plate || g->gauntlets) {
        r.Add(r.Cap(Lerp(el, hn, 0.15f), Lerp(el, hn, 0.8f), b.armR + 0.5f), g->main, kGroupGear, tone,
              Shade::Metal);
        r.Add(r.El(hn, b.handR + 0.3f, b.handR + 0.3f), g->main, kGroupGear, tone, Shade::Metal);
    }
    if (g->body == BodyArmour::Plate)
        r.Add(r.Cap(sh, Lerp(sh, el, 0.8f), b.armR + 0.5f), g->main, kGroupGear, tone, Shade::Metal);
    if (g->bracers)
        r.Add(r.Cap(Lerp(el, hn, 0.25f), Lerp(el, hn, 0.7f), b.armR + 0.45f), g->trim, kGroupGear, tone);
    if (g->pauldrons)
        r.Add(r.El(sh + V2{0, 0.3f}, b.armR + 1.9f, b.armR + 1.3f, 0), g->main, kGroupGear, tone,
              Shade::Metal);
}

void DrawLeg(Rig& r, const Build& b, const Look& lk, V2 hip, V2 knee, V2 ankle, int tone, const Gear* g) {
    r.Add(r.Cap(hip, knee, b.legR + 0.2f, b.legR), lk.pants, kGroupBody, tone, Shade::Soft);
    r.Add(r.Cap(knee, ankle, b.legR, b.legR * 0.85f), lk.pants, kGroupBody, tone, Shade::Soft);
    // The foot points toward +x whatever the angle of the shin, which keeps the sole level in a
    // stride.
    V2 toe = ankle + V2{b.footLen, -0.3f};
    const Ramp& boot = lk.barefoot ? lk.skin : lk.boots;
    // The boot shaft climbs 30% of the way from ankle to knee. Bare feet have no shaft, and the
    // foot below takes the skin colour.
    if (!lk.barefoot) r.Add(r.Cap(Lerp(ankle, knee, 0.3f), ankle, b.legR + 0.25f), boot, kGroupBody, tone);
    r.Add(r.Cap(ankle + V2{-0.5f, -0.2f}, toe, 1.4f, 1.15f), boot, kGroupBody, tone);
    if (!g) return;
    if (g->greaves) {
        r.Add(r.Cap(Lerp(knee, ankle, 0.1f), ankle, b.legR + 0.55f), g->main, kGroupGear, tone, Shade::Metal);
        r.Add(r.El(knee, b.legR + 0.6f, b.legR + 0.5f), g->main, kGroupGear, tone, Shade::Metal);
        r.Add(r.Cap(ankle + V2{-0.6f, -0.2f}, toe, 1.6f, 1.3f), g->main, kGroupGear, tone, Shade::Metal);
    }
}

// Has to run before the torso and head so that hanging hair ends up behind them. The drape in
// DrawHelm follows these shapes with a wider outline, so a longer tail or longer hair here needs a
// larger drape there.
void DrawHairBack(Rig& r, const Build& b, const Look& lk, const Joints& j) {
    V2 c = j.head;
    switch (lk.hairStyle) {
        case HairStyle::Long:
            r.Add(r.Cap(c + V2{-1.5f, 0}, c + V2{-2.2f, -b.headRy - 3.5f}, b.headRx * 0.7f, 2.4f), lk.hair,
                  kGroupBody, -1);
            break;
        case HairStyle::Ponytail:
            r.Add(r.Cap(c + V2{-b.headRx + 0.5f, 1.5f}, c + V2{-b.headRx - 2.0f, -3.5f}, 1.7f, 1.1f), lk.hair,
                  kGroupBody, -1);
            break;
        case HairStyle::Bun:
            r.Add(r.El(c + V2{-b.headRx + 0.6f, 2.4f}, 2.1f, 2.0f), lk.hair, kGroupBody, -1);
            break;
        default:
            break;
    }
}

void DrawHead(Rig& r, const Build& b, const Look& lk, const Pose& p, const Joints& j) {
    V2 c = j.head;
    float rx = b.headRx, ry = b.headRy;
    // The tilt turns just this ellipse; the face, hair and helmet are placed from the untilted
    // centre.
    r.Add(r.El(c, rx, ry, -p.headTilt), lk.skin, kGroupBody);
    if (lk.pointyEars)
        r.Add(r.Pl({c + V2{-2.5f, 1.2f}, c + V2{-rx - 3.8f, 3.2f}, c + V2{-2.4f, -1.6f}}), lk.skin,
              kGroupBody);
    else
        r.Add(r.El(c + V2{-1.6f, -0.4f}, 1.3f, 1.6f), lk.skin, kGroupBody);
    if (lk.bigNose) r.Add(r.El(c + V2{rx - 0.3f, -0.9f}, 1.6f, 1.3f), lk.skin, kGroupBody);
    // Eyes: two short dark strokes on the facing side.
    float ex1 = c.x + rx * 0.16f, ex2 = c.x + rx * 0.66f, ey = c.y - 1.0f;
    Rgba eye = lk.eyeGlow ? *lk.eyeGlow : lk.eye;
    // An open eye is two pixels high. Closing it drops the upper one and leaves a flat line.
    for (float ex : {ex1, ex2}) {
        r.Dot({ex, ey}, eye, kGroupBody);
        if (!p.eyesClosed) r.Dot({ex, ey + 1}, eye, kGroupBody);
    }
    if (p.mouthOpen) r.Dot({c.x + rx * 0.45f, c.y - ry * 0.55f}, lk.skin[0], kGroupBody);
    if (lk.tusks) {
        r.Add(r.Pl({c + V2{rx * 0.5f, -ry * 0.62f}, c + V2{rx * 0.5f + 1.6f, -ry * 0.62f},
                    c + V2{rx * 0.5f + 0.5f, -ry * 0.62f + 2.3f}}),
              pal::Bone, kGroupBody, 0, Shade::Flat, false);
    }
    // Beard.
    switch (lk.beard) {
        case BeardStyle::Full:
            r.Add(r.El(c + V2{0.9f, -ry * 0.82f}, rx * 0.74f, ry * 0.48f) & r.Below(c.y - 2.6f), lk.hair,
                  kGroupBody);
            break;
        case BeardStyle::Long:
            r.Add((r.El(c + V2{0.9f, -ry * 0.82f}, rx * 0.74f, ry * 0.48f) & r.Below(c.y - 2.6f)) |
                      r.Cap(c + V2{1.2f, -ry * 0.6f}, c + V2{1.6f, -ry - 4.5f}, rx * 0.62f, 1.4f),
                  lk.hair, kGroupBody);
            break;
        case BeardStyle::Moustache:
            r.Add(r.El(c + V2{rx * 0.5f, -ry * 0.42f}, 2.4f, 1.0f), lk.hair, kGroupBody, 0, Shade::Soft);
            break;
        case BeardStyle::Stubble:
            // Four dots in a zigzag: the odd ones sit one pixel lower than the even ones.
            for (int i = 0; i < 4; ++i)
                r.Dot(c + V2{-0.5f + i * 1.3f, -ry * 0.6f - (i % 2)}, lk.skin[1], kGroupBody);
            break;
        case BeardStyle::None:
            break;
    }
    // A hood replaces the hair on top, hence the early return. Hair hanging at the back was drawn
    // earlier and is not affected.
    if (lk.hood) {
        Shape hood =
            r.El(c + V2{-0.8f, 0.6f}, rx + 1.4f, ry + 1.5f) - r.El(c + V2{1.8f, -0.8f}, rx * 0.7f, ry * 0.8f);
        r.Add(hood, lk.hoodR, kGroupBody, 0, Shade::Soft);
        return;
    }
    // Hair on top.
    Shape cap =
        (r.El(c + V2{-0.6f, 1.4f}, rx + 0.5f, ry * 0.82f) & r.Above(c.y + 1.5f)) |
        (r.El(c + V2{-2.4f, 0.3f}, rx * 0.6f, ry + 0.3f) & r.LeftOf(c.x - 1.4f) & r.Above(c.y - 2.4f));
    // A small wedge over the forehead, on the facing side, joined to the cap so both form one
    // layer.
    Shape fringe =
        r.Pl({c + V2{rx * 0.1f, ry * 0.8f}, c + V2{rx + 0.4f, ry * 0.5f}, c + V2{rx - 0.6f, 0.9f}});
    switch (lk.hairStyle) {
        case HairStyle::Bald:
            break;
        case HairStyle::Short:
        case HairStyle::Long:
        case HairStyle::Ponytail:
        case HairStyle::Bun:
            r.Add(cap | fringe, lk.hair, kGroupBody);
            break;
        case HairStyle::Messy:
        case HairStyle::Spiky: {
            Shape s = cap;
            // Sets the spike height: tips stand 3.6 above their base for Spiky and 2.6 for Messy.
            float k = lk.hairStyle == HairStyle::Spiky ? 2.6f : 1.6f;
            for (int i = 0; i < 4; ++i) {
                V2 base = c + V2{-rx + 1.5f + i * 2.4f, ry * 0.55f};
                s = s |
                    r.Pl({base + V2{-1.5f, 0}, base + V2{-1.8f + 0.3f * i, k + 1.0f}, base + V2{1.4f, 0}});
            }
            s = s | fringe;
            r.Add(s, lk.hair, kGroupBody);
            break;
        }
        // Leaves out the cap on purpose of the style: the sides of the head show skin and only the
        // crest is added.
        case HairStyle::Mohawk:
            r.Add(r.Cap(c + V2{-rx * 0.7f, ry * 0.6f}, c + V2{rx * 0.35f, ry + 1.2f}, 1.5f, 1.9f), lk.hair,
                  kGroupBody);
            break;
        case HairStyle::Topknot:
            r.Add(cap, lk.hair, kGroupBody);
            r.Add(r.El(c + V2{-1.0f, ry + 1.2f}, 1.9f, 1.7f), lk.hair, kGroupBody);
            break;
    }
}

void DrawHelm(Rig& r, const Build& b, const Gear& g, const Joints& j) {
    V2 c = j.head;
    float rx = b.headRx, ry = b.headRy;
    // Armour is drawn over every look, so a helmet must hide whatever hair any look has: crests and
    // knots above the head under its crown, and (for hoods and coifs) tails and long hair under a drape.
    Shape crown, drape;
    // The crown reaches ry + 4.2 above the head's centre, enough for the topknot at ry + 2.9 and
    // the mohawk at ry + 3.1. Raising those styles means raising this too. Both shapes stay empty
    // when the flag is off, so they may be used only behind the same check.
    if (g.coversAnyHair) {
        crown = r.El(c + V2{-0.6f, ry + 1.0f}, rx * 0.95f, 3.2f) & r.Above(c.y + ry * 0.5f);
        drape = r.Cap(c + V2{-rx + 0.5f, 1.5f}, c + V2{-rx - 2.3f, -4.0f}, 2.3f, 1.7f) |
                r.Cap(c + V2{-2.0f, -ry}, c + V2{-2.4f, -ry - 3.9f}, 3.0f, 2.7f);
    }
    switch (g.helm) {
        case HelmStyle::None:
            break;
        // Of the two hiding shapes this style takes the crown alone, so a ponytail or long hair
        // still hangs out at the back.
        case HelmStyle::Cap:
            if (g.coversAnyHair) r.Add(crown, g.main, kGroupGear);
            r.Add(r.El(c + V2{-0.4f, 1.0f}, rx + 0.8f, ry * 0.85f) & r.Above(c.y + 0.8f), g.main, kGroupGear);
            r.Add(r.Cap(c + V2{-rx - 0.3f, 1.2f}, c + V2{rx + 1.2f, 1.0f}, 1.0f), g.trim, kGroupGear, 0,
                  Shade::Flat);
            break;
        case HelmStyle::Coif: {
            const Shape face = r.El(c + V2{1.9f, -0.6f}, rx * 0.64f, ry * 0.72f);
            Shape hood = r.El(c + V2{-0.6f, 0.4f}, rx + 1.3f, ry + 1.4f);
            if (g.coversAnyHair) hood = hood | crown | drape;
            // The face is cut out after the crown and drape have been joined on; the other way
            // round they could close the opening again. The Hood below keeps the same order.
            hood = hood - face;
            r.Add(hood, g.main, kGroupGear, 0, Shade::Flat);
            for (float y = -ry; y < ry + 1; y += 2)
                for (float x = -rx - 1; x < 0; x += 2)
                    r.Dot(c + V2{x + (int(y) % 4 ? 1.0f : 0.0f), y}, g.main[1], kGroupGear);
            break;
        }
        case HelmStyle::Helm:
        case HelmStyle::Horned:
            if (g.coversAnyHair) r.Add(crown, g.main, kGroupGear, 0, Shade::Metal);
            r.Add(r.El(c + V2{-0.3f, 1.6f}, rx + 0.9f, ry * 0.95f) & r.Above(c.y + 1.2f), g.main, kGroupGear,
                  0, Shade::Metal);
            r.Add(r.Cap(c + V2{-rx - 0.4f, 1.6f}, c + V2{rx + 0.9f, 1.6f}, 0.8f), g.trim, kGroupGear, 0,
                  Shade::Flat);
            r.Add(r.Cap(c + V2{rx * 0.42f, 1.6f}, c + V2{rx * 0.44f, -1.2f}, 0.6f), g.main, kGroupGear, 0,
                  Shade::Metal);
            if (g.helm == HelmStyle::Horned) {
                r.Add(r.Cap(c + V2{-2.0f, ry * 0.9f}, c + V2{-4.5f, ry + 4.0f}, 1.4f, 0.5f), pal::Bone,
                      kGroupGear);
                r.Add(r.Cap(c + V2{2.2f, ry * 0.9f}, c + V2{4.4f, ry + 4.2f}, 1.4f, 0.5f), pal::Bone,
                      kGroupGear);
            }
            break;
        case HelmStyle::GreatHelm: {
            Shape helm = r.Pl({c + V2{-rx - 0.8f, -ry + 0.2f}, c + V2{rx + 1.0f, -ry + 0.2f},
                               c + V2{rx + 1.2f, ry * 0.6f}, c + V2{rx * 0.2f, ry + 1.3f},
                               c + V2{-rx - 0.6f, ry * 0.7f}});
            // Crown and helm are joined into one shape, so the addition reads as part of the same
            // metal.
            r.Add(g.coversAnyHair ? helm | crown : helm, g.main, kGroupGear, 0, Shade::Metal);
            r.Add(r.Cap(c + V2{-0.2f, 0.1f}, c + V2{rx + 0.8f, 0.1f}, 0.55f), pal::ClothBlack, kGroupGear, 0,
                  Shade::None, false);
            r.Add(r.Cap(c + V2{rx * 0.55f, ry + 0.6f}, c + V2{rx * 0.55f, -ry + 0.5f}, 0.5f), g.trim,
                  kGroupGear, 0, Shade::Flat, false);
            if (g.plume)
                r.Add(r.Cap(c + V2{-0.5f, ry + 1.2f}, c + V2{-rx - 2.0f, ry - 1.5f}, 1.8f, 1.0f), g.plumeR,
                      kGroupGear, 0, Shade::Soft);
            break;
        }
        case HelmStyle::WizardHat: {
            // The brim goes first, so the cone and its band are painted over it.
            r.Add(r.El(c + V2{0, ry * 0.55f}, rx + 3.2f, 1.6f), g.cloth, kGroupGear, 0, Shade::Soft);
            // Over any look the cone is fuller, so a crest or a knot stays inside it.
            const Shape cone =
                g.coversAnyHair
                    ? r.Pl({c + V2{-rx + 0.6f, ry * 0.6f}, c + V2{rx - 0.4f, ry * 0.6f},
                            c + V2{rx - 0.9f, ry + 2.6f}, c + V2{-0.8f, ry + 5.5f}, c + V2{-4.5f, ry + 7.0f},
                            c + V2{-1.8f, ry + 4.6f}, c + V2{-rx + 0.2f, ry + 2.6f}})
                    : r.Pl({c + V2{-rx + 0.6f, ry * 0.6f}, c + V2{rx - 0.6f, ry * 0.6f},
                            c + V2{-0.8f, ry + 5.5f}, c + V2{-4.5f, ry + 7.0f}, c + V2{-1.8f, ry + 4.6f}});
            r.Add(cone, g.cloth, kGroupGear, 0, Shade::Soft);
            r.Add(r.Pl({c + V2{-rx + 0.8f, ry * 0.6f + 0.4f}, c + V2{rx - 0.8f, ry * 0.6f + 0.4f},
                        c + V2{rx - 1.3f, ry * 0.6f + 1.8f}, c + V2{-rx + 1.4f, ry * 0.6f + 1.8f}}),
                  g.trim, kGroupGear, 0, Shade::Flat);
            break;
        }
        case HelmStyle::Hood: {
            Shape hood = r.El(c + V2{-0.8f, 0.7f}, rx + 1.4f, ry + 1.5f);
            if (g.coversAnyHair) hood = hood | crown | drape;
            hood = hood - r.El(c + V2{1.8f, -0.8f}, rx * 0.7f, ry * 0.8f);
            hood = hood | r.Pl({c + V2{-rx, ry * 0.3f}, c + V2{-rx - 3.2f, -ry * 0.5f},
                                c + V2{-rx + 1.0f, -ry * 0.2f}});
            r.Add(hood, g.cloth, kGroupGear, 0, Shade::Soft);
            r.Add(r.Cap(c + V2{rx * 0.25f, ry * 0.85f}, c + V2{rx * 0.85f, -ry * 0.3f}, 0.6f), g.trim,
                  kGroupGear, 0, Shade::Flat, false);
            break;
        }
        // Adds no cover for hair, even when coversAnyHair is set.
        case HelmStyle::Circlet:
            r.Add(r.Cap(c + V2{-rx + 0.2f, 1.8f}, c + V2{rx - 0.2f, 1.5f}, 0.6f), g.trim, kGroupGear, 0,
                  Shade::Metal);
            r.Dot(c + V2{rx * 0.55f, 1.6f}, pal::Sapphire[3], kGroupGear);
            break;
    }
}

// Runs after the shirt and before the head and near arm, which therefore lie over the armour. The
// skirt parts are added before the torso piece so that its lower edge overlaps them.
void DrawBodyArmour(Rig& r, const Build& b, const Gear& g, const Joints& j) {
    Shape torso = TorsoShape(r, j, b, 0.45f);
    switch (g.body) {
        case BodyArmour::None:
            break;
        case BodyArmour::Jerkin: {
            r.Add(torso, g.main, kGroupGear, 0, Shade::Soft);
            // The line runs 6 to each side of the hip, wider than needed, and the torso mask trims
            // it to the body at whatever lean.
            r.Add(torso & r.Cap(j.hip + j.up * 0.6f - j.right * 6, j.hip + j.up * 0.6f + j.right * 6, 0.9f),
                  g.trim, kGroupGear, 0, Shade::Flat);
            r.Add(torso & r.Cap(j.shoulder - j.right * 1.5f, j.hip + j.right * 1.8f, 0.55f), g.trim,
                  kGroupGear, 0, Shade::Flat, false);
            if (g.studs)
                for (int i = 0; i < 3; ++i)
                    r.Dot(j.hip + j.up * (3.0f + i * 1.8f) + j.right * (-2.0f + (i % 2) * 0.5f),
                          pal::Silver[3], kGroupGear);
            break;
        }
        case BodyArmour::Mail: {
            Shape skirt = r.Pl({j.hip + j.up * 0.5f - j.right * (b.waistHalf + 0.6f),
                                j.hip + j.up * 0.5f + j.right * (b.waistHalf + 0.6f),
                                j.hip - j.up * 3.2f + j.right * (b.waistHalf + 1.4f),
                                j.hip - j.up * 3.2f - j.right * (b.waistHalf + 1.2f)});
            r.Add(skirt, g.cloth, kGroupGear, 0, Shade::Soft);
            r.Add(torso, g.main, kGroupGear, 0, Shade::Flat);
            // Ring texture: a staggered grid of dark dots.
            for (float y = 0; y < b.torsoLen + 1; y += 1.5f)
                for (float x = -b.chestHalf; x <= b.chestHalf; x += 2)
                    r.Dot(j.hip + j.up * y + j.right * (x + (int(y * 2 / 3) % 2)), g.main[1], kGroupGear);
            r.Add(torso & r.Cap(j.hip + j.up * 0.6f - j.right * 6, j.hip + j.up * 0.6f + j.right * 6, 0.9f),
                  g.trim, kGroupGear, 0, Shade::Flat);
            break;
        }
        case BodyArmour::Plate: {
            Shape faulds = r.Pl({j.hip + j.up * 0.8f - j.right * (b.waistHalf + 0.6f),
                                 j.hip + j.up * 0.8f + j.right * (b.waistHalf + 0.8f),
                                 j.hip - j.up * 2.4f + j.right * (b.waistHalf + 1.4f),
                                 j.hip - j.up * 2.4f - j.right * (b.waistHalf + 1.0f)});
            r.Add(faulds, g.main, kGroupGear, -1, Shade::Metal);
            r.Add(torso, g.main, kGroupGear, 0, Shade::Metal);
            r.Add(torso & r.Cap(j.hip + j.up * 0.6f - j.right * 6, j.hip + j.up * 0.6f + j.right * 6, 0.8f),
                  g.trim, kGroupGear, 0, Shade::Flat);
            r.Add(torso & r.Cap(j.shoulder + j.up * 0.5f - j.right * 6,
                                j.shoulder + j.up * 0.5f + j.right * 6, 0.8f),
                  g.trim, kGroupGear, 0, Shade::Flat);
            break;
        }
        case BodyArmour::Robe: {
            // The hem is a fixed height above the ground while the top follows the hip, so the
            // robe shortens in a crouch instead of sinking into the floor.
            float hem = 1.2f;
            Shape skirt = r.Pl({j.hip + j.up * 1.0f - j.right * (b.waistHalf + 0.5f),
                                j.hip + j.up * 1.0f + j.right * (b.waistHalf + 0.5f),
                                {j.hip.x + b.waistHalf + 3.2f, hem},
                                {j.hip.x - b.waistHalf - 2.8f, hem}});
            r.Add(skirt, g.cloth, kGroupGear, 0, Shade::Soft);
            r.Add(skirt & r.Below(hem + 1.4f), g.trim, kGroupGear, 0, Shade::Flat);
            r.Add(torso, g.cloth, kGroupGear, 0, Shade::Soft);
            r.Add((torso | skirt) & r.Cap(j.shoulder + j.right * 1.2f, V2{j.hip.x + 1.6f, hem}, 0.75f),
                  g.trim, kGroupGear, 0, Shade::Flat, false);
            r.Add(torso & r.Cap(j.hip + j.up * 0.8f - j.right * 6, j.hip + j.up * 0.8f + j.right * 6, 0.8f),
                  g.trim, kGroupGear, 0, Shade::Flat);
            break;
        }
    }
}

}  // namespace

// Gear may be null for an unarmoured figure. Parts on the far side use tone -1 to set them apart
// from the near ones.
void DrawHumanoid(Figure& f, V2 ground, const Build& b, const Look& lk, const Pose& p, const Gear* g,
                  bool shadow) {
    Rig r{ground, b, p, f};
    Joints j = Solve(b, p);
    if (shadow && !lk.noLegs) {
        // The shadow is placed directly in the image and does not turn with the figure. It is made
        // 4 wider on each side for a turned pose, and moves with just 30% of the root's sideways
        // shift.
        float w = b.chestHalf + 3.0f + (p.rotation != 0 ? 4.0f : 0.0f);
        f.Flat(Ellipse({ground.x + p.rootX * 0.3f, ground.y - 0.5f}, w, 2.0f), Rgba{20, 12, 30, 90},
               kGroupShadow);
    }
    // A fist holds its item across the forearm: hanging arm, item pointing forward.
    auto item = [&](const std::optional<WeaponLook>& w, V2 elbow, V2 hand, float angle) {
        if (!w) return;
        V2 fa = r.I(hand) - r.I(elbow);
        // A forearm hanging straight down measures 90 degrees in the image, so the base is 0 and
        // the item points forward; a forearm held out level gives -90, and the item points up. The
        // measure uses unturned points, which is why the pose's rotation is added afterwards.
        float base = p.itemRelative ? std::atan2(fa.y, fa.x) * 180.0f / kPi - 90.0f : 0.0f;
        DrawWeapon(f, r.TI(hand), base + angle + p.rotation, *w, kGroupItem);
    };
    // The near item is drawn either here, behind the whole body, or just before the near arm at
    // the end, never twice.
    if (p.itemBehind) item(p.nearItem, j.elN, j.hnN, p.nearItemAngle);
    if (lk.cape_) {
        Shape cape = r.Pl({j.shoulder - j.right * 3.5f,
                           j.shoulder + j.right * 1.5f,
                           {j.hip.x + 0.5f, 2.5f},
                           {j.hip.x - 6.0f, 1.8f}});
        r.Add(cape, lk.cape, kGroupBody, -1, Shade::Soft);
    }
    DrawHairBack(r, b, lk, j);
    if (g && g->pauldrons)
        r.Add(r.El(j.shF + V2{0, 0.3f}, b.armR + 1.8f, b.armR + 1.2f), g->main, kGroupGear, -1, Shade::Metal);
    // Comes before the far arm so that the hand closes over the grip.
    item(p.farItem, j.elF, j.hnF, p.farItemAngle);
    DrawArm(r, b, lk, j.shF, j.elF, j.hnF, -1, g);
    if (lk.backpack) {
        V2 pk = j.shoulder - j.right * (b.chestHalf - 0.5f) - j.up * 3.0f;
        r.Add(r.Cap(pk + j.up * 2.0f, pk - j.up * 2.0f, 2.8f), lk.packR, kGroupBody, -1, Shade::Round);
        r.Add(r.Cap(pk + j.up * 4.0f - j.right * 2.0f, pk + j.up * 4.0f + j.right * 1.0f, 1.4f),
              pal::ClothBlue, kGroupBody, -1, Shade::Soft);
    }
    if (!lk.noLegs) {
        DrawLeg(r, b, lk, j.hipF, j.kneeF, j.ankleF, -1, g);
        DrawLeg(r, b, lk, j.hipN, j.kneeN, j.ankleN, 0, g);
    } else {
        // Without legs the body tapers into a ragged tail whose lower points keep fixed heights
        // above the ground.
        Shape wisp = r.Pl({j.hip + j.up * 1.0f - j.right * (b.waistHalf + 0.3f),
                           j.hip + j.up * 1.0f + j.right * (b.waistHalf + 0.3f),
                           {j.hip.x + b.waistHalf - 0.5f, 3.0f},
                           {j.hip.x - 3.0f, 0.5f},
                           {j.hip.x - b.waistHalf - 1.5f, 3.5f}});
        r.Add(wisp, lk.shirt, kGroupBody, 0, Shade::Soft);
    }
    // Covers the legs already drawn, and the torso added next hides its upper edge.
    if (lk.robe && !lk.noLegs) {
        Shape skirt = r.Pl({j.hip + j.up * 1.0f - j.right * (b.waistHalf + 0.3f),
                            j.hip + j.up * 1.0f + j.right * (b.waistHalf + 0.3f),
                            {j.hip.x + b.waistHalf + 2.4f, 1.0f},
                            {j.hip.x - b.waistHalf - 2.0f, 1.0f}});
        r.Add(skirt, lk.shirt, kGroupBody, 0, Shade::Soft);
    }
    Shape torso = TorsoShape(r, j, b, 0);
    r.Add(torso, lk.bareChest ? lk.skin : lk.shirt, kGroupBody, 0, Shade::Soft);
    if (lk.apron)
        r.Add(torso & r.RightOf(j.hip.x - 1.5f) & r.Below(j.shoulder.y - 2.0f), lk.apronR, kGroupBody, 0,
              Shade::Soft);
    if (lk.apron)
        r.Add(r.Pl({j.hip + V2{-1.5f, 0.5f}, j.hip + V2{b.waistHalf + 0.3f, 0.5f},
                    j.hip + V2{b.waistHalf + 0.8f, -4.5f}, j.hip + V2{-1.2f, -4.5f}}),
              lk.apronR, kGroupBody, 0, Shade::Soft);
    r.Add(torso & r.Cap(j.hip + j.up * 0.7f - j.right * 8, j.hip + j.up * 0.7f + j.right * 8, 0.85f), lk.belt,
          kGroupBody, 0, Shade::Flat);
    r.Dot(j.hip + j.up * 0.4f + j.right * 1.2f, pal::Gold[3], kGroupBody);
    if (g) DrawBodyArmour(r, b, *g, j);
    DrawHead(r, b, lk, p, j);
    if (g) DrawHelm(r, b, *g, j);
    if (!p.itemBehind) item(p.nearItem, j.elN, j.hnN, p.nearItemAngle);
    // Last of all, so the near arm passes in front of the torso, head, armour and held item.
    DrawArm(r, b, lk, j.shN, j.elN, j.hnN, 0, g);
}

Canvas RenderHumanoid(int w, int h, V2 ground, const Build& b, const Look& lk, const Pose& p, const Gear* g,
                      bool shadow) {
    Figure f(w, h);
    DrawHumanoid(f, ground, b, lk, p, g, shadow);
    return f.Render();
}

// Draws the figure twice, without and with gear, and keeps the pixels that the gear accounts for.
// The result fits another look only if build, pose, size and ground are the same. Parts of this
// look that lie over the gear leave gaps, through which the figure underneath shows.
Canvas RenderGearOverlay(int w, int h, V2 ground, const Build& b, const Look& lk, const Pose& p,
                         const Gear& g) {
    Pose bare = p;
    // Held items are taken off a copy of the pose, because they would hide gear behind them and
    // leave holes in the overlay.
    bare.nearItem.reset(), bare.farItem.reset();
    Figure body(w, h), full(w, h);
    DrawHumanoid(body, ground, b, lk, bare, nullptr, false);
    DrawHumanoid(full, ground, b, lk, bare, &g, false);
    std::vector<int> gb, gf;
    Canvas B = body.Render(true, &gb), C = full.Render(true, &gf);
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = size_t(y) * w + x;
            bool gear = gf[i] == kGroupGear;
            // Pixels marked -1 are taken only where their colour differs from the bare figure, so
            // lines that the gear left unchanged do not get copied.
            bool newEdge = gf[i] == -1 && !(B.At(x, y) == C.At(x, y));
            if (gear || newEdge) out.Set(x, y, C.At(x, y));
        }
    return out;
}

}  // namespace artgen
