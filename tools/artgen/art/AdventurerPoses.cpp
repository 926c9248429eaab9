/*
 * Builds lists of key poses for a person seen from the side, one Pose per frame. Idle and walk
 * poses are computed from the frame count, while the action poses come from small tables or
 * hand-set frames, mostly built on a shared stance. AdventurerAnimations calls the builders and
 * pairs each result with a name, speed and loop flag. No state is kept between calls.
 */
#include "art/AdventurerPoses.h"

#include <cmath>

namespace artgen {

std::vector<Pose> IdlePoses(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        p.footNear = {1.4f, 0}, p.footFar = {-1.2f, 0};
        // Integer division: with n = 4, frames 0 and 1 stay up and frames 2 and 3 are low.
        bool low = (i * 4 / n) >= 2;  // breathe: one pixel down for the second half
        p.rootY = low ? -1.0f : 0.0f;
        p.armNear = low ? -6.0f : -9.0f;
        p.armFar = low ? 8.0f : 11.0f;
        p.elbowNear = low ? 18 : 14;
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> WalkPoses(int n, float stride, float armSwing) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        // The phase stops one step short of a full turn, so the last frame does not repeat the
        // first when looped.
        float ph = 2 * 3.14159265f * i / n;
        float s = std::sin(ph), c = std::cos(ph);
        Pose p;
        // A foot is lifted only while its cosine is positive, which is when it moves forward. With
        // n = 8 and the default stride, frame 0 has the near foot raised 1.8 under the body, and
        // frame 2 has it planted 3 ahead with the body 1 lower.
        p.footNear = {stride * s, std::max(0.0f, c) * 1.8f};
        p.footFar = {-stride * s, std::max(0.0f, -c) * 1.8f};
        p.rootY = -1.0f * s * s;
        p.lean = 4;
        p.armNear = -armSwing * s;
        p.armFar = armSwing * s;
        p.elbowNear = 20, p.elbowFar = 20;
        out.push_back(p);
    }
    return out;
}

namespace {

Pose Stance(float lean = 0) {
    Pose p;
    p.footNear = {2.4f, 0}, p.footFar = {-2.2f, 0};
    p.lean = lean;
    return p;
}

std::vector<Pose> Swing() {
    struct K {
        float lean, arm, elbow, far, rootY;
    };
    // The arm is raised to 178 over two frames, then drops to 95 as the lean flips from -9 to 10,
    // which gives the blow its snap.
    const K keys[] = {{-6, 150, 25, -10, -0.5f}, {-9, 178, 10, -25, -1}, {10, 95, 0, -45, -1},
                      {15, 40, 5, -35, -1.5f},   {8, 10, 15, -10, -1},   {3, -5, 15, 5, 0}};
    std::vector<Pose> out;
    for (const K& k : keys) {
        Pose p = Stance(k.lean);
        p.armNear = k.arm, p.elbowNear = k.elbow, p.armFar = k.far, p.rootY = k.rootY;
        p.footNear = {3.0f, 0}, p.footFar = {-2.6f, 0};
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Draw() {
    struct K {
        float farArm, farElbow;
    };
    const K keys[] = {{80, 10}, {86, 80}, {88, 140}, {88, 152}, {100, 20}};
    std::vector<Pose> out;
    for (const K& k : keys) {
        Pose p = Stance(-3);
        // The far arm holds the bow out; the near arm draws the string back to the cheek.
        p.armFar = 88, p.elbowFar = 0;
        // Both table values drive the near arm. The elbow bends from 10 to 152 as the string comes
        // back, then opens to 20 for the release.
        p.armNear = k.farArm, p.elbowNear = k.farElbow;
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Cast() {
    struct K {
        float lean, near, nearE, far, farE, rootY;
    };
    const K keys[] = {{-4, 40, 60, 30, 60, 0},
                      {-8, 120, 20, 110, 30, -0.5f},
                      {-6, 150, 0, 140, 10, -0.5f},
                      {10, 95, 0, 85, 5, -1},
                      {4, 30, 30, 20, 30, 0}};
    std::vector<Pose> out;
    for (const K& k : keys) {
        Pose p = Stance(k.lean);
        p.armNear = k.near, p.elbowNear = k.nearE, p.armFar = k.far, p.elbowFar = k.farE, p.rootY = k.rootY;
        out.push_back(p);
    }
    return out;
}

Pose Curled(float rotation) {
    Pose p;
    p.rootY = -3.5f, p.lean = 48, p.squash = 0.8f;
    p.footNear = {2.5f, 2.5f}, p.footFar = {1.5f, 2.0f};
    p.armNear = 70, p.elbowNear = 90, p.armFar = 60, p.elbowFar = 90;
    p.headY = -1.0f, p.headX = 0.5f;
    p.rotation = rotation;
    p.pivot = {1.5f, 9.5f};
    p.eyesClosed = true;
    return p;
}

std::vector<Pose> Roll() {
    std::vector<Pose> out;
    Pose crouch = Stance(22);
    crouch.rootY = -2.5f, crouch.squash = 0.9f, crouch.armNear = 45, crouch.armFar = 35;
    crouch.footNear = {3.0f, 0}, crouch.footFar = {-2.0f, 0};
    out.push_back(crouch);
    // Only the rotation changes between the tucked frames, in steps of 80 to 90.
    for (float r : {70.0f, 160.0f, 250.0f, 330.0f}) out.push_back(Curled(r));
    Pose up = Stance(12);
    up.rootY = -1.5f, up.armNear = 25, up.armFar = 15;
    out.push_back(up);
    return out;
}

std::vector<Pose> Hurt() {
    std::vector<Pose> out;
    for (int i = 0; i < 3; ++i) {
        // The lean is -12, then -16, then -4: the recoil deepens for one frame before the body
        // recovers.
        Pose p = Stance(i == 2 ? -4.0f : -12.0f - 4 * i);
        p.headX = -0.5f;
        p.armNear = i == 2 ? -15.0f : -40.0f, p.armFar = i == 2 ? 0.0f : -35.0f;
        p.elbowNear = 30, p.elbowFar = 30;
        p.eyesClosed = i < 2, p.mouthOpen = i < 2;
        p.footNear = {1.5f, 0}, p.footFar = {-3.0f, 0};
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> Death() {
    std::vector<Pose> out;
    Pose a = Stance(-14);
    a.armNear = -35, a.armFar = -30, a.eyesClosed = true, a.mouthOpen = true;
    out.push_back(a);
    Pose b = a;
    b.rootY = -3, b.lean = -20, b.footNear = {2.5f, 0}, b.footFar = {-1.0f, 0};
    out.push_back(b);
    // Each falling frame starts from b, so the closed eyes carry over. The repeated -90 holds the
    // body flat for a second frame, and the tests against -80 let the arms go slack and shut the
    // mouth there.
    for (float r : {-35.0f, -65.0f, -90.0f, -90.0f}) {
        Pose p = b;
        p.rootY = -1.5f, p.lean = -6;
        p.rotation = r, p.pivot = {0, 3.0f};
        p.armNear = r < -80 ? 5.0f : -50.0f, p.armFar = r < -80 ? 15.0f : -40.0f;
        p.footNear = {1.5f, 0}, p.footFar = {-1.0f, 0.5f};
        p.mouthOpen = r > -80;
        out.push_back(p);
    }
    return out;
}

}  // namespace

std::vector<AnimPoses> AdventurerAnimations() {
    return {{"idle", 6, true, IdlePoses(4)}, {"walk", 12, true, WalkPoses(8)}, {"swing", 14, false, Swing()},
            {"draw", 10, false, Draw()},     {"cast", 10, false, Cast()},      {"roll", 14, false, Roll()},
            {"hurt", 10, false, Hurt()},     {"death", 8, false, Death()}};
}

}  // namespace artgen
