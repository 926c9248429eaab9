/*
 * Draws two four-legged animals and packs their animations into a sheet each. A Beast holds the
 * fixed proportions and colours, while a BeastPose holds what changes from frame to frame. Gait,
 * Idle, Dead and Hurt make pose lists that suit either animal, and other moves are posed inside
 * BuildBeasts. RenderBeast turns one pose into one canvas through DrawBeast, where the order of
 * the calls decides which part covers which. The ground line lies 4 pixels above the lower edge,
 * and the sheets' vertical anchor repeats that distance.
 */
#include <cmath>

#include "art/Art.h"
#include "art/Humanoid.h"

namespace artgen {

namespace {

/// Four-legged body, facing right. Sizes in pixels.
struct Beast {
    // Both animals fill this struct by position, so a field added or moved here shifts each value
    // after it.
    float bodyRx, bodyRy, bodyH;  // body ellipse and the height of its centre
    float headRx, headRy;
    V2 headAt;  // head centre relative to the body centre
    float legLen, legR;
    float snout;  // snout length (boar disc, rat point)
    bool boar;
    Ramp fur, skin, hoof;
};

// The defaults describe a beast standing still, so a pose builder sets just what differs from
// that. Positive rootY raises the body; positive headDy lowers the head.
struct BeastPose {
    float rootY = 0, tilt = 0;     // body bob and pitch (positive: nose down)
    float legs[4] = {0, 0, 0, 0};  // foot x offsets: front near, front far, back near, back far
    float lift[4] = {0, 0, 0, 0};
    float headDy = 0, headTilt = 0, tail = 0;
    float rotation = 0;  // whole body turn about the ground centre
    float squashX = 1;
    bool eyesClosed = false, dizzy = false, mouthOpen = false;
};

void DrawBeast(Figure& f, V2 ground, const Beast& b, const BeastPose& p) {
    V2 pivot{ground.x, ground.y - b.bodyH * 0.6f};
    auto T = [&](const Shape& s) { return p.rotation == 0 ? s : Rotated(s, pivot, p.rotation); };
    // Dots do not pass through add, so their positions need TP to follow the same whole-body turn
    // that T gives the shapes.
    auto TP = [&](V2 q) { return RotateAround(q, pivot, p.rotation); };
    auto add = [&](const Shape& s, const Ramp& r, int tone = 0, Shade sh = Shade::Round, bool edge = true) {
        LayerStyle st;
        st.shade = sh, st.tone = tone, st.edge = edge, st.group = kGroupBody;
        f.Add(T(s), r, st);
    };
    f.Flat(Ellipse({ground.x, ground.y - 0.5f}, b.bodyRx + 3, 2.2f), Rgba{20, 12, 30, 90}, kGroupShadow);
    V2 body{ground.x, ground.y - b.bodyH - p.rootY};
    float tilt = p.tilt;
    // Joints given relative to the body centre turn with its pitch, so hips, tail and head stay
    // attached when the beast tilts.
    auto onBody = [&](V2 local) { return RotateAround(body + local, body, tilt); };
    // Legs: far pair first, darker.
    V2 hips[4] = {onBody({b.bodyRx * 0.55f, b.bodyRy * 0.4f}), onBody({b.bodyRx * 0.35f, b.bodyRy * 0.3f}),
                  onBody({-b.bodyRx * 0.55f, b.bodyRy * 0.4f}), onBody({-b.bodyRx * 0.75f, b.bodyRy * 0.3f})};
    auto leg = [&](int i, int tone) {
        // The foot height is measured from the ground and not from the body, so planted feet stay
        // down while the body bobs or drops and the leg changes length.
        V2 foot{hips[i].x + p.legs[i], ground.y - 1.0f - p.lift[i]};
        add(Capsule(hips[i], foot, b.legR * 1.25f, b.legR * 0.85f), b.fur, tone, Shade::Round);
        add(Capsule(foot + V2{-0.3f, -0.6f}, foot + V2{0.9f, 0}, b.legR * 0.8f), b.hoof, tone, Shade::Flat);
    };
    leg(1, -1);
    leg(3, -1);
    // Tail behind the body.
    V2 tailRoot = onBody({-b.bodyRx + 0.8f, b.boar ? -b.bodyRy * 0.4f : 0.5f});
    if (b.boar) {
        V2 t1 = tailRoot + Polar(3.0f, 200 - p.tail), t2 = t1 + Polar(2.0f, 250 - p.tail);
        add(Capsule(tailRoot, t1, 0.9f) | Capsule(t1, t2, 0.8f), b.fur, -1);
    } else {
        V2 prev = tailRoot;
        // Six segments reach 13.2 pixels behind the root and thin from 0.9 to 0.4. The wave runs
        // along i, and p.tail shifts its phase, so the tail ripples instead of swinging as a
        // whole.
        for (int i = 1; i <= 6; ++i) {
            V2 nx = tailRoot + V2{-2.2f * i, std::sin(i * 0.9f + p.tail * 0.05f) * 1.5f + i * 0.55f};
            add(Capsule(prev, nx, 1.0f - i * 0.1f), b.skin, 0, Shade::Flat);
            prev = nx;
        }
    }
    add(Ellipse(body, b.bodyRx * p.squashX, b.bodyRy, -tilt), b.fur, 0, Shade::Round);
    if (b.boar)  // bristled ridge along the back
        for (int i = 0; i < 5; ++i) {
            V2 at = onBody({-b.bodyRx * 0.6f + i * b.bodyRx * 0.32f, -b.bodyRy + 0.8f});
            add(Poly({at + V2{-1.8f, 0.8f}, at + V2{-0.6f, -2.6f}, at + V2{1.4f, 0.8f}}), b.fur, -1,
                Shade::Flat);
        }
    else  // pale belly of the rat
        add(Ellipse(onBody({1.0f, b.bodyRy * 0.5f}), b.bodyRx * 0.6f, b.bodyRy * 0.45f, -tilt) &
                Ellipse(body, b.bodyRx, b.bodyRy, -tilt),
            b.skin, 0, Shade::Soft, false);
    // The near pair comes after the body so that it covers the flank.
    leg(0, 0);
    leg(2, 0);
    // Head.
    V2 head = onBody(b.headAt + V2{0, p.headDy});
    float ht = tilt + p.headTilt;
    auto onHead = [&](V2 local) { return RotateAround(head + local, head, ht); };
    // The far ear goes in before the head so that the skull overlaps it; the near ear is added
    // after the head, on top.
    add(Ellipse(onHead({-b.headRx * 0.3f, -b.headRy * 0.9f}), b.boar ? 2.2f : 1.9f, b.boar ? 2.6f : 2.1f,
                ht - 20),
        b.boar ? b.fur : b.skin, -1);
    add(Ellipse(head, b.headRx, b.headRy, -ht), b.fur, 0, Shade::Round);
    if (b.boar) {
        V2 disc = onHead({b.headRx + b.snout * 0.5f, b.headRy * 0.35f});
        add(Ellipse(disc, 2.2f, 2.9f, -ht), b.skin, 0, Shade::Round);
        f.Dot(int(TP(disc).x + 1), int(TP(disc).y), b.skin[0], kGroupBody);
        f.Dot(int(TP(disc).x + 1), int(TP(disc).y + 1), b.skin[0], kGroupBody);
        V2 tusk = onHead({b.headRx * 0.8f, b.headRy * 0.55f});
        // The tusk is two capsules joined into one shape, the second starting where the first ends
        // and bending upward. Adding ht to both angles turns it with the head.
        add(Capsule(tusk, tusk + Polar(2.0f, -20 + ht), 1.0f, 0.8f) |
                Capsule(tusk + Polar(2.0f, -20 + ht), tusk + Polar(2.0f, -20 + ht) + Polar(2.2f, -80 + ht),
                        0.8f, 0.35f),
            pal::Bone, 0, Shade::Round);
    } else {
        V2 nose = onHead({b.headRx + b.snout, b.headRy * 0.2f});
        add(Poly({onHead({b.headRx * 0.2f, -b.headRy * 0.8f}), nose,
                  onHead({b.headRx * 0.1f, b.headRy * 0.9f})}),
            b.fur, 0, Shade::Round);
        f.Dot(int(TP(nose).x), int(TP(nose).y), b.skin[1], kGroupBody);
        for (int i = 0; i < 2; ++i)
            f.Dot(int(TP(nose).x - 1 - i * 2), int(TP(nose).y + 1), b.skin[4], kGroupBody);  // whiskers
    }
    add(Ellipse(onHead({-b.headRx * 0.1f, -b.headRy * 0.85f}), b.boar ? 1.6f : 1.7f, b.boar ? 2.2f : 1.8f,
                ht - 20),
        b.boar ? b.fur : b.skin, 0, b.boar ? Shade::Round : Shade::Soft);
    V2 eye = TP(onHead({b.headRx * 0.45f, -b.headRy * 0.2f}));
    Rgba ink = Hex(b.boar ? 0x300808 : 0x200810);
    // The crossed-out eye wins over eyesClosed, so the last frame of Dead shows the cross although
    // both flags are set.
    if (p.dizzy) {
        f.Dot(int(eye.x) - 1, int(eye.y) - 1, ink), f.Dot(int(eye.x) + 1, int(eye.y) + 1, ink);
        f.Dot(int(eye.x) + 1, int(eye.y) - 1, ink), f.Dot(int(eye.x) - 1, int(eye.y) + 1, ink);
        f.Dot(int(eye.x), int(eye.y), ink);
    } else {
        f.Dot(int(eye.x), int(eye.y), ink);
        if (!p.eyesClosed) f.Dot(int(eye.x), int(eye.y) - 1, ink);
        if (!p.eyesClosed && !b.boar) f.Dot(int(eye.x) + 1, int(eye.y) - 1, Hex(0xe03040));
    }
    if (p.mouthOpen) {
        V2 m = TP(onHead({b.headRx * 0.7f, b.headRy * 0.6f}));
        f.Dot(int(m.x), int(m.y), Hex(0x5a1020)), f.Dot(int(m.x) + 1, int(m.y), Hex(0x5a1020));
    }
}

Canvas RenderBeast(int w, int h, const Beast& b, const BeastPose& p) {
    Figure f(w, h);
    // The 4 here must match the 4.0f / H used as the sheet anchor: for the rat that is 4 / 32 =
    // 0.125 of the height, counted from the bottom.
    DrawBeast(f, {w / 2.0f, float(h - 4)}, b, p);
    return f.Render();
}

std::vector<BeastPose> Gait(int n, float stride, float bob, float speedLift) {
    std::vector<BeastPose> out;
    for (int i = 0; i < n; ++i) {
        float ph = 2 * 3.14159265f * i / n;
        BeastPose p;
        const float off[4] = {0, 3.14159265f, 3.14159265f, 0};  // diagonal pairs move together
        for (int k = 0; k < 4; ++k) {
            p.legs[k] = stride * std::sin(ph + off[k]);
            // A foot lifts while its cosine is positive, the half of the cycle in which it travels
            // forward; speedLift is the peak height.
            p.lift[k] = std::max(0.0f, std::cos(ph + off[k])) * speedLift;
        }
        // The absolute value makes the body move twice per cycle, once for each diagonal pair.
        // Callers pass a negative bob, so the body sinks at full stride.
        p.rootY = bob * std::fabs(std::sin(ph));
        p.tail = 15 * std::sin(ph);
        out.push_back(p);
    }
    return out;
}

std::vector<BeastPose> Idle(int n) {
    std::vector<BeastPose> out;
    for (int i = 0; i < n; ++i) {
        BeastPose p;
        p.rootY = (i >= n / 2) ? -0.6f : 0.0f;
        p.headDy = (i >= n / 2) ? 0.6f : 0.0f;
        p.tail = (i % 2) ? 10.0f : -5.0f;
        out.push_back(p);
    }
    return out;
}

// Falls onto its side: the body drops to the ground and the legs stick out stiffly.
std::vector<BeastPose> Dead(int n, const Beast& b) {
    std::vector<BeastPose> out;
    for (int i = 0; i < n; ++i) {
        BeastPose p;
        // t runs from 0 to exactly 1, so n must be at least 2; with n = 1 this divides zero by
        // zero.
        float t = float(i) / (n - 1);
        // At t = 1 the centre sits bodyRy + 0.5 above the ground, so the belly nearly touches it.
        // The boar drops 10.5 - 7 - 0.5 = 3 pixels, the rat 0.9.
        float drop = (b.bodyH - b.bodyRy - 0.5f) * t;
        p.rootY = -drop;
        p.tilt = -6 * t;
        p.eyesClosed = true, p.mouthOpen = true, p.dizzy = i == n - 1;
        for (int k = 0; k < 4; ++k) {
            p.lift[k] = (b.bodyH - 1.0f - b.bodyRy * 0.4f) * t * 0.8f - drop * 0.0f;
            p.legs[k] = (k < 2 ? 4.0f : -3.0f) * t;
        }
        out.push_back(p);
    }
    return out;
}

std::vector<BeastPose> Hurt() {
    BeastPose a;
    a.tilt = -12, a.headTilt = -10, a.eyesClosed = true, a.mouthOpen = true, a.squashX = 0.95f;
    BeastPose b;
    b.tilt = -5, b.eyesClosed = true;
    return {a, b};
}

}  // namespace

void BuildBeasts(std::vector<Sheet>& out) {
    {
        Beast rat{6.5f,
                  3.6f,
                  5.0f,
                  3.4f,
                  3.0f,
                  {6.5f, -0.8f},
                  3.0f,
                  0.9f,
                  3.2f,
                  false,
                  pal::RatFur,
                  MakeRamp(Hex(0xd89898)),
                  MakeRamp(Hex(0xc88080))};
        Sheet s("rat");
        const int W = 48, H = 32;
        float py = 4.0f / H;
        auto render = [&](const std::vector<BeastPose>& ps) {
            std::vector<Canvas> v;
            for (const BeastPose& p : ps) v.push_back(RenderBeast(W, H, rat, p));
            return v;
        };
        s.AddAnim("idle", render(Idle(4)), 0.5f, py, 6, true);
        s.AddAnim("walk", render(Gait(6, 2.0f, -0.8f, 1.2f)), 0.5f, py, 14, true);
        std::vector<BeastPose> wind;
        for (int i = 0; i < 3; ++i) {
            BeastPose p;
            // The rat rears back in steps: pitch -6, -12, -18 while the front feet slide back 0, 1
            // and 2 pixels. The mouth opens on the last frame, ready for the bite.
            p.tilt = -6.0f * (i + 1), p.rootY = 0.6f * i, p.headTilt = -5, p.mouthOpen = i == 2, p.tail = 20;
            p.legs[0] = p.legs[1] = -1.0f * i;
            wind.push_back(p);
        }
        s.AddAnim("windup", render(wind), 0.5f, py, 8, false);
        std::vector<BeastPose> bite;
        for (int i = 0; i < 4; ++i) {
            BeastPose p;
            p.tilt = i < 2 ? 10.0f : 3.0f, p.headTilt = i == 1 ? 12.0f : 0.0f, p.mouthOpen = i < 2;
            p.legs[0] = p.legs[1] = i < 2 ? 2.5f : 1.0f;
            p.legs[2] = p.legs[3] = -1.5f;
            bite.push_back(p);
        }
        s.AddAnim("attack", render(bite), 0.5f, py, 14, false);
        s.AddAnim("hurt", render(Hurt()), 0.5f, py, 10, false);
        s.AddAnim("dead", render(Dead(4, rat)), 0.5f, py, 10, false);
        // The sheet is copied into out, so it must be complete by this point.
        out.push_back(s);
    }
    {
        Beast boar{11.5f,         7.0f, 10.5f, 5.6f, 5.0f,         {10.5f, 1.6f},
                   6.0f,          1.6f, 2.4f,  true, pal::BoarFur, MakeRamp(Hex(0xc88878)),
                   pal::HairBlack};
        Sheet s("boar");
        const int W = 64, H = 48;
        float py = 4.0f / H;
        auto render = [&](const std::vector<BeastPose>& ps) {
            std::vector<Canvas> v;
            for (const BeastPose& p : ps) v.push_back(RenderBeast(W, H, boar, p));
            return v;
        };
        s.AddAnim("idle", render(Idle(4)), 0.5f, py, 6, true);
        s.AddAnim("walk", render(Gait(6, 2.5f, -0.8f, 1.4f)), 0.5f, py, 10, true);
        // Wind-up: head down, a front hoof scraping the ground.
        std::vector<BeastPose> wind;
        for (int i = 0; i < 4; ++i) {
            BeastPose p;
            p.tilt = 8, p.headTilt = 12, p.headDy = 1.5f, p.rootY = -0.5f;
            // Even frames carry the hoof forward in the air, odd frames drag it back along the
            // ground.
            p.legs[0] = (i % 2) ? -2.5f : 1.5f, p.lift[0] = (i % 2) ? 0.0f : 1.5f;
            p.tail = 25;
            wind.push_back(p);
        }
        s.AddAnim("windup", render(wind), 0.5f, py, 8, true);
        std::vector<BeastPose> charge = Gait(4, 4.0f, -1.5f, 2.5f);
        // Runs after Gait and replaces its tail swing with a fixed 35; the leg motion and bob are
        // kept.
        for (BeastPose& p : charge) p.tilt = 10, p.headTilt = 10, p.headDy = 1.5f, p.tail = 35;
        s.AddAnim("charge", render(charge), 0.5f, py, 16, true);
        std::vector<BeastPose> crash;
        for (int i = 0; i < 3; ++i) {
            BeastPose p;
            // The body springs back from the impact: width 0.86, 0.91, 0.96 and pitch -10, -6, -2.
            p.squashX = 0.86f + i * 0.05f, p.tilt = -10.0f + i * 4, p.headTilt = -12, p.eyesClosed = true,
            p.mouthOpen = true;
            p.legs[0] = p.legs[1] = 2.0f, p.legs[2] = p.legs[3] = 1.5f;
            crash.push_back(p);
        }
        s.AddAnim("crash", render(crash), 0.5f, py, 12, false);
        std::vector<BeastPose> stun;
        for (int i = 0; i < 4; ++i) {
            BeastPose p;
            // The body rocks each frame and the head every second frame, so the two sway out of
            // step.
            p.dizzy = true, p.tilt = (i % 2 ? 4.0f : -4.0f), p.headTilt = (i < 2 ? 8.0f : -6.0f),
            p.rootY = -1;
            stun.push_back(p);
        }
        s.AddAnim("stunned", render(stun), 0.5f, py, 6, true);
        // Borrows the first two charge frames, so the charge needs at least two.
        s.AddAnim("attack", render({charge[0], charge[1]}), 0.5f, py, 14, false);
        s.AddAnim("hurt", render(Hurt()), 0.5f, py, 10, false);
        s.AddAnim("dead", render(Dead(5, boar)), 0.5f, py, 10, false);
        out.push_back(s);
    }
}

}  // namespace artgen
