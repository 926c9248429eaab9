/*
 * Poses a stone golem frame by frame and collects the frames into one animated sheet. The
 * animation functions return lists of GolemPose; BuildGolem renders each pose through RenderGolem
 * and DrawGolem, which works out the joints and has Mason lay a stone on each body part, from the
 * far side to the near. Randomness is seeded per stone, so a stone keeps its outline and cracks
 * from frame to frame. The molten stage reuses the same poses with glow set to 1.
 */
#include <cmath>

#include "art/Art.h"
#include "art/Humanoid.h"
#include "core/Rng.h"

namespace artgen {

namespace {

constexpr int kW = 128, kH = 112;
// The ground line is y 106, leaving 6 px below it; BuildGolem repeats that 6 in its anchor.
constexpr float kGroundY = kH - 6;

// N marks the near limb and F the far one. Angles are in degrees, with an arm at 0 hanging in line
// with the torso and the elbow angle added to the arm's. Positive rootY, lift and foot y raise the
// part, but positive headY lowers the head.
struct GolemPose {
    float rootX = 0, rootY = 0, lean = 0, lift = 0;  // lift: height off the ground (leap)
    float armN = -5, elbN = 20, armF = 10, elbF = 20;
    V2 footN{4, 0}, footF{-4, 0};
    float headY = 0;
    bool rock = false;  // a boulder in the near fist
    float glow = 0;     // 0 grey stone, 1 molten second stage
    float crumble = 0;  // 0 whole, 1 a heap of rubble
    bool roar = false;
};

float Rad(float d) {
    return d * 3.14159265f / 180.0f;
}
// Unit vector for an angle: 0 gives (0, 1), 90 gives (1, 0) and 180 points straight up.
V2 Down(float deg) {
    return {std::sin(Rad(deg)), std::cos(Rad(deg))};
}  // image space, 0 = hanging down

/// Draws rough stones whose texture moves with the part they belong to.
struct Mason {
    // Both references must outlive the Mason, which DrawGolem makes anew for each frame.
    Figure& f;
    const GolemPose& p;
    Ramp rock, crackGlow;
    // Counts stones in drawing order and seeds their fall, so reordering the Stone calls changes
    // how the golem collapses.
    int pieceIndex = 0;

    // Rubble: each piece drops and tips as the golem falls apart.
    V2 Fall(V2 c) {
        float k = p.crumble;
        if (k <= 0) return c;
        // Seeding by piece gives the same landing spot in every frame, so a growing crumble moves
        // the piece steadily towards it. The drop finishes at crumble 0.83, while the sideways
        // drift goes on until 1; at 0.4 the piece has dropped 48 percent of the way.
        Rng r(uint64_t(pieceIndex) * 31 + 7);
        float targetY = kGroundY - 4 - r.Range(0, 6);
        return {c.x + r.Range(-12, 12) * k, c.y + (targetY - c.y) * std::min(1.0f, k * 1.2f)};
    }

    void Stone(V2 c, float rx, float ry, float deg, uint64_t seed, int tone = 0) {
        ++pieceIndex;
        c = Fall(c);
        // The remainder gives -1, 0 or 1, so a third of the pieces tip one way, a third the other
        // and the rest stay level, by up to 40 degrees.
        deg += p.crumble * 40 * ((pieceIndex % 3) - 1);
        // The outline is drawn from this generator first, then the cracks, then the moss. A new
        // draw added in between would change all that follows it.
        Rng r(seed);
        std::vector<V2> pts;
        const int n = 8;
        for (int i = 0; i < n; ++i) {
            // Corners are 45 degrees apart and shift by at most 12, so neighbours stay at least 21
            // degrees apart and the outline cannot cross itself.
            float a = Rad(360.0f * i / n + r.Range(-12, 12));
            float k = r.Range(0.82f, 1.0f);
            V2 local{std::cos(a) * rx * k, std::sin(a) * ry * k};
            pts.push_back(c + RotateAround(local, {0, 0}, deg));
        }
        LayerStyle st;
        st.shade = Shade::Round, st.tone = tone, st.group = kGroupBody;
        f.Add(Poly(pts), rock, st);
        // Cracks: a short broken line across the stone, glowing in the second stage.
        Rgba crack = p.glow > 0.5f ? crackGlow[3] : (p.glow > 0 ? crackGlow[1] : rock[0]);
        // Size decides the count: the chest at 22 by 12 gets two cracks, a foot at 8 by 5 gets
        // one.
        int cracks = rx * ry > 60 ? 2 : 1;
        for (int k = 0; k < cracks; ++k) {
            V2 a = c + RotateAround({r.Range(-rx, rx) * 0.5f, r.Range(-ry, ry) * 0.5f}, {0, 0}, deg);
            V2 m = a + Polar(r.Range(2, 4), r.Range(0, 360));
            V2 e = m + Polar(r.Range(2, 4), r.Range(0, 360));
            f.Line(a, m, crack, kGroupBody);
            f.Line(m, e, crack, kGroupBody);
        }
        // Moss on the grey stone's top, to tell stages apart at a glance.
        if (p.glow == 0 && r.Chance(0.45f)) {
            V2 top = c + RotateAround({r.Range(-rx, rx) * 0.4f, -ry * 0.7f}, {0, 0}, deg);
            f.Flat(Ellipse(top, std::max(1.5f, rx * 0.35f), 1.3f), pal::Moss[2]);
            f.Dot(int(top.x), int(top.y) - 1, pal::Moss[3]);
        }
    }
};

void DrawGolem(Figure& f, const GolemPose& p) {
    bool rage = p.glow > 0.5f;
    Mason m{f, p, rage ? pal::GolemRage : pal::GolemRock, pal::Lava};
    float gx = kW / 2.0f + p.rootX;
    // The shadow stays on the ground and narrows as the golem rises: 30 at rest, 19.6 at lift 26,
    // and never below 12.
    float shadowW = 30 - p.lift * 0.4f;
    f.Flat(Ellipse({gx, kGroundY - 0.5f}, std::max(12.0f, shadowW), 4), Rgba{20, 12, 30, 100}, kGroupShadow);
    // At rest the hip is at y 82 and, without lean, the chest at 52.
    V2 hip{gx, kGroundY - 24 - p.rootY - p.lift};
    V2 up = V2{std::sin(Rad(p.lean)), -std::cos(Rad(p.lean))};
    V2 chest = hip + up * 30;
    V2 right{-up.y, up.x};
    V2 shN = chest + right * 21 + up * -2, shF = chest - right * 20 + up * -1;
    // lean is added to the arm angles so the arms turn with the torso; at arm angle 0 they point
    // exactly opposite to `up`.
    V2 elN = shN + Down(-(p.armN + p.lean)) * 14, hnN = elN + Down(-(p.armN + p.lean + p.elbN)) * 13;
    V2 elF = shF + Down(-(p.armF + p.lean)) * 14, hnF = elF + Down(-(p.armF + p.lean + p.elbF)) * 13;
    V2 hipN = hip + V2{7, 0}, hipF = hip + V2{-8, 0};
    // The feet ignore rootY, so the body can sink or rise while they stay planted; only lift moves
    // everything.
    V2 ftN{hipN.x + p.footN.x, kGroundY - 5 - p.footN.y - p.lift},
        ftF{hipF.x + p.footF.x, kGroundY - 5 - p.footF.y - p.lift};
    // Far side first.
    m.Stone(Lerp(shF, elF, 0.5f), 6, 8, -(p.armF + p.lean), 11, -1);
    m.Stone(Lerp(elF, hnF, 0.45f), 6, 7, -(p.armF + p.lean + p.elbF), 12, -1);
    m.Stone(hnF, 8.5f, 8, 10, 13, -1);
    m.Stone(Lerp(hipF, ftF, 0.45f), 7, 9, 0, 21, -1);
    m.Stone(ftF + V2{2, 1}, 8, 5, 0, 22, -1);
    m.Stone(Lerp(hipN, ftN, 0.45f), 7, 9, 0, 23);
    m.Stone(ftN + V2{2, 1}, 8, 5, 0, 24);
    // Body: pelvis, belly, chest.
    m.Stone(hip + up * 2, 14, 8, p.lean, 31);
    m.Stone(hip + up * 13, 17, 11, p.lean, 32);
    m.Stone(chest + up * -2, 22, 12, p.lean * 0.8f, 33);
    m.Stone(shF + up * 1, 9, 8, 0, 34, -1);
    // Head sunk between the shoulders, jutting forward.
    V2 head = chest + up * 8 + right * 7 + V2{0, p.headY};
    m.Stone(head, 8, 7, p.lean, 41);
    // Must follow the head's Stone call directly: Fall then uses the same piece number, and the
    // face drops along with the head.
    V2 eye = m.Fall(head + V2{3, 0});
    Rgba eyeCol = rage ? Hex(0xffd040) : Hex(0x80f0ff);
    if (p.crumble < 0.6f) {
        // Rounding down to whole pixels keeps the 2 by 2 eyes crisp while the head moves by
        // fractions.
        f.Flat(Rect(std::floor(eye.x) - 3, std::floor(eye.y), 2, 2), eyeCol);
        f.Flat(Rect(std::floor(eye.x) + 2, std::floor(eye.y), 2, 2), eyeCol);
        if (p.roar)
            f.Flat(Rect(std::floor(eye.x) - 1, std::floor(eye.y) + 4, 4, 2),
                   rage ? Hex(0xff8020) : Hex(0x2a2030));
    }
    // Near arm.
    m.Stone(shN + up * 1, 10, 9, 0, 51);
    m.Stone(Lerp(shN, elN, 0.55f), 6.5f, 8, -(p.armN + p.lean), 52);
    m.Stone(Lerp(elN, hnN, 0.45f), 6.5f, 7.5f, -(p.armN + p.lean + p.elbN), 53);
    // The boulder lies 8 px beyond the fist along the forearm and goes in first, so the hand
    // overlaps it.
    if (p.rock) m.Stone(hnN + Down(-(p.armN + p.lean + p.elbN)) * 8, 9, 8, 0, 61, 1);
    m.Stone(hnN, 9, 8.5f, -10, 54);
    // Embers are placed around the chest's standing position, so they stop as soon as it starts to
    // fall.
    if (rage && p.crumble == 0)  // heat shimmer: a few bright embers over the molten stone
        for (int i = 0; i < 5; ++i) {
            Rng r(uint64_t(i) + uint64_t(p.armN * 10) + 5);
            V2 e = chest + V2{r.Range(-18, 18), r.Range(-14, 10)};
            f.Dot(int(e.x), int(e.y), pal::Lava[4]);
        }
}

Canvas RenderGolem(const GolemPose& p) {
    Figure f(kW, kH);
    DrawGolem(f, p);
    return f.Render();
}

std::vector<GolemPose> Idle() {
    std::vector<GolemPose> v;
    for (int i = 0; i < 4; ++i) {
        GolemPose p;
        // In the second half the body sinks 1 px and the head 1 px more, so the head dips by 2 in
        // all.
        p.rootY = i >= 2 ? -1.0f : 0.0f, p.headY = i >= 2 ? 1.0f : 0.0f;
        p.armN = i >= 2 ? -3.0f : -6.0f;
        v.push_back(p);
    }
    return v;
}

std::vector<GolemPose> Walk() {
    std::vector<GolemPose> v;
    for (int i = 0; i < 6; ++i) {
        float ph = 2 * 3.14159265f * i / 6, s = std::sin(ph), c = std::cos(ph);
        GolemPose p;
        // The feet run half a cycle apart, and each one lifts only while it moves forward. In
        // frame 1 the near foot is 4.3 px ahead and 1.5 px up while the far one stays on the
        // ground.
        p.footN = {5 * s, std::max(0.0f, c) * 3}, p.footF = {-5 * s, std::max(0.0f, -c) * 3};
        p.rootY = -1.5f * s * s, p.lean = 5;
        p.armN = -14 * s, p.armF = 14 * s;
        v.push_back(p);
    }
    return v;
}

// Kinds 1 and 2 have their own keys; any other value gives the two-fisted blow, which has six
// frames instead of five.
std::vector<GolemPose> Blow(int kind) {
    std::vector<GolemPose> v;
    struct K {
        float lean, armN, elbN, armF, elbF;
    };
    std::vector<K> keys;
    if (kind == 1)  // right hook
        keys = {{-6, -30, 60, 20, 20},
                {-10, -50, 90, 30, 20},
                {10, 70, 10, -20, 20},
                {14, 95, 0, -30, 30},
                {5, 20, 20, 0, 20}};
    else if (kind == 2)  // overhead smash with the far fist
        keys = {{-8, 10, 20, 150, 20},
                {-12, 0, 20, 175, 10},
                {12, -20, 30, 90, 0},
                {18, -25, 30, 40, 0},
                {6, -10, 20, 10, 20}};
    else  // both fists raised and brought down together
        keys = {{-6, 120, 30, 120, 30}, {-12, 170, 10, 170, 10}, {-12, 175, 5, 175, 5},
                {16, 80, 0, 80, 0},     {22, 40, 0, 40, 0},      {6, 0, 20, 0, 20}};
    for (const K& k : keys) {
        GolemPose p;
        p.lean = k.lean, p.armN = k.armN, p.elbN = k.elbN, p.armF = k.armF, p.elbF = k.elbF;
        p.footN = {7, 0}, p.footF = {-6, 0};
        // Crouch and roar follow from lean, so editing a key's lean can switch them. Both limits
        // are strict: in kind 1 only the -10 frame roars and only the 14 frame sinks.
        p.rootY = k.lean > 10 ? -3.0f : 0.0f;
        p.roar = k.lean < -8;
        v.push_back(p);
    }
    return v;
}

std::vector<GolemPose> Throw() {
    std::vector<GolemPose> v;
    struct K {
        float lean, armN, elbN, rootY;
        bool rock;
    };
    // The boulder is in hand for the second to fourth keys: picked up at the lowest crouch and
    // gone once the arm comes down to 100.
    const K keys[] = {{20, 20, 10, -6, false}, {22, 10, 10, -7, true},  {-6, 120, 40, -2, true},
                      {-10, 170, 20, 0, true}, {14, 100, 0, -2, false}, {6, 20, 20, 0, false}};
    for (const K& k : keys) {
        GolemPose p;
        p.lean = k.lean, p.armN = k.armN, p.elbN = k.elbN, p.rootY = k.rootY, p.rock = k.rock;
        p.footN = {6, 0}, p.footF = {-6, 0};
        v.push_back(p);
    }
    return v;
}

std::vector<GolemPose> Leap() {
    std::vector<GolemPose> v;
    const float lift[] = {0, 0, 14, 26};
    for (int i = 0; i < 4; ++i) {
        GolemPose p;
        // Two crouching frames sink to -6 and -8, then lift takes over and the feet tuck up. The
        // last frame is still in the air, at lift 26.
        p.rootY = i < 2 ? -6.0f - 2 * i : 0.0f;
        p.lift = lift[i];
        p.lean = i < 2 ? 16.0f : -4.0f;
        p.armN = i < 2 ? -40.0f : 150.0f, p.armF = i < 2 ? -35.0f : 140.0f;
        p.footN = i >= 2 ? V2{3, 3} : V2{6, 0}, p.footF = i >= 2 ? V2{-3, 4} : V2{-6, 0};
        v.push_back(p);
    }
    return v;
}

std::vector<GolemPose> Land() {
    std::vector<GolemPose> v;
    const float rootY[] = {-9, -6, -2};
    for (int i = 0; i < 3; ++i) {
        GolemPose p;
        // Starts in a deep crouch on the ground and straightens up: lean goes 18, 12, 6 and the
        // near arm 60, 35, 10.
        p.rootY = rootY[i], p.lean = 18.0f - 6 * i;
        p.armN = 60.0f - 25 * i, p.armF = 55.0f - 25 * i, p.elbN = p.elbF = 0;
        p.footN = {8, 0}, p.footF = {-8, 0};
        v.push_back(p);
    }
    return v;
}

std::vector<GolemPose> StageChange() {
    std::vector<GolemPose> v;
    for (int i = 0; i < 6; ++i) {
        GolemPose p;
        float t = i / 5.0f;
        // At 0.3 the moss goes and the cracks take a dark glow, but the stone stays grey; the
        // molten palette and bright cracks need more than 0.5 and come in the last two frames.
        p.glow = i < 2 ? 0.0f : (i < 4 ? 0.3f : 1.0f);
        p.lean = i % 2 ? -10.0f : -6.0f;
        p.armN = 100 + 40 * t, p.armF = 110 + 40 * t, p.elbN = p.elbF = 30 - 20 * t;
        p.roar = true, p.rootY = i % 2 ? -1.0f : 0.0f;
        p.footN = {7, 0}, p.footF = {-7, 0};
        v.push_back(p);
    }
    return v;
}

std::vector<GolemPose> Dead() {
    std::vector<GolemPose> v;
    for (int i = 0; i < 6; ++i) {
        GolemPose p;
        p.lean = -8, p.armN = -20, p.armF = -15, p.roar = i == 0;
        // Rises from 0 to 1 in steps of 0.2. The face is drawn only below 0.6, so it is lost
        // partway through the fall.
        p.crumble = i == 0 ? 0.0f : 0.2f * i;
        v.push_back(p);
    }
    return v;
}

// Works on its own copy of the list and changes only glow, so both stages move alike.
std::vector<GolemPose> Raged(std::vector<GolemPose> v) {
    for (GolemPose& p : v) p.glow = 1;
    return v;
}

}  // namespace

void BuildGolem(std::vector<Sheet>& out) {
    Sheet s("golem");
    // The 6 px under the ground line as a share of the height, about 0.054; it has to change
    // together with kGroundY.
    float py = 6.0f / kH;
    auto add = [&](const std::string& name, const std::vector<GolemPose>& ps, float fps, bool loop) {
        std::vector<Canvas> frames;
        for (const GolemPose& p : ps) frames.push_back(RenderGolem(p));
        s.AddAnim(name, frames, 0.5f, py, fps, loop);
    };
    add("idle", Idle(), 5, true);
    add("walk", Walk(), 8, true);
    add("attack1", Blow(1), 10, false);
    add("attack2", Blow(2), 10, false);
    add("throw", Throw(), 10, false);
    add("leap", Leap(), 10, false);
    add("land", Land(), 10, false);
    // A single frame, the first of the idle cycle.
    add("hurt", {Idle()[0]}, 10, false);
    add("stagechange", StageChange(), 6, false);
    add("dead", Dead(), 8, false);
    // Second stage: molten stone, and the third blow only it uses.
    add("rage_idle", Raged(Idle()), 6, true);
    add("rage_walk", Raged(Walk()), 12, true);
    add("rage_attack1", Raged(Blow(1)), 12, false);
    add("rage_attack2", Raged(Blow(2)), 12, false);
    add("rage_attack3", Raged(Blow(3)), 12, false);
    add("rage_throw", Raged(Throw()), 12, false);
    add("rage_leap", Raged(Leap()), 12, false);
    add("rage_land", Raged(Land()), 12, false);
    add("rage_dead", Raged(Dead()), 8, false);
    // The grey stage gets the two-fisted blow as well, at 10 frames per second instead of 12.
    add("attack3", Blow(3), 10, false);
    out.push_back(s);
}

}  // namespace artgen
