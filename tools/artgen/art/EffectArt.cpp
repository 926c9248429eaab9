/*
 * Paints projectiles, hit flashes, bursts and status looks, one canvas per frame, and packs them
 * into two sheets. A painter works out its whole picture from the frame number, so frames do not
 * depend on each other. Where randomness is wanted, the generator is created anew with a fixed
 * seed in each call, so the particles stay the same and only the frame terms move them. Shaded
 * shapes go through a Figure, while glows and single pixels go straight onto the canvas.
 * BuildEffects runs the painters and sets speed, anchor and looping.
 */
#include <cmath>

#include "art/Art.h"
#include "art/Fx.h"
#include "core/Figure.h"
#include "core/Rng.h"

namespace artgen {

namespace {

LayerStyle Style(Shade s = Shade::Round, int tone = 0) {
    LayerStyle st;
    st.shade = s, st.tone = tone;
    return st;
}

using Frames = std::vector<Canvas>;

// ---- projectiles (drawn flying to the right; the game turns them) -------------------------

Canvas Arrow(bool bolt) {
    Figure f(bolt ? 16 : 20, 8);
    float L = bolt ? 15.0f : 19.0f;
    f.Add(Capsule({2, 4}, {L - 4, 4}, 0.6f), pal::WoodLight, Style(Shade::Flat));
    f.Add(Poly({{L - 5, 2}, {L, 4}, {L - 5, 6}}), pal::Steel, Style(Shade::Metal));
    if (!bolt)
        f.Add(Poly({{1, 1.5f}, {5, 3.5f}, {5, 4.5f}, {1, 6.5f}, {3, 4}}), pal::ClothCream,
              Style(Shade::Flat));
    else
        f.Add(Rect(1, 2.5f, 3, 3), pal::Iron, Style(Shade::Flat));
    return f.Render();
}

Canvas Rock(int frame) {
    Figure f(20, 20);
    // The fixed seed gives the same eight radii in each frame, so one lump turns by 30 degrees a
    // frame instead of changing shape.
    Rng r(7);
    std::vector<V2> pts;
    for (int i = 0; i < 8; ++i) pts.push_back(V2{10, 10} + Polar(r.Range(6, 8), i * 45.0f + frame * 30));
    f.Add(Poly(pts), pal::GolemRock, Style());
    f.Line({8, 8}, {11, 11}, pal::GolemRock[0]);
    return f.Render();
}

Canvas Orb(int frame, const Ramp& r, int kind) {
    Canvas c(24, 16);
    // Trail behind the orb.
    for (int k = 0; k < 4; ++k) {
        // The two nearest trail glows stay level; those further back sit a pixel up or down,
        // swapping sides each frame. The whole trail also shifts one pixel left on odd frames.
        float x = 12.0f - k * 3 - (frame % 2), y = 8 + ((k + frame) % 2 ? 1.0f : -1.0f) * (k > 1 ? 1 : 0);
        DrawGlow(c, {x, y}, 4.0f - k * 0.7f, r[3 - std::min(k, 2)], 0.8f);
    }
    DrawGlow(c, {16, 8}, 7, r[3], 0.7f);
    Figure f(24, 16);
    if (kind == 1) {  // nature: a spinning leaf inside the light
        // Four steps of 45 degrees make a half turn, after which an ellipse has the same outline,
        // so the loop closes.
        f.Add(Ellipse({16, 8}, 4, 2.2f, frame * 45.0f), r, Style());
        f.Line(V2{16, 8} - Polar(3, frame * 45.0f), V2{16, 8} + Polar(3, frame * 45.0f), r[1]);
    } else if (kind == 2) {  // death: a small skull of purple fire
        f.Add(Circle({16, 7.5f}, 3.6f) | RoundRect(14, 9, 4, 3, 1), r, Style(Shade::Soft, 1));
        f.Dot(15, 7, r[0]), f.Dot(17, 7, r[0]);
    } else {
        f.Add(Circle({16, 8}, 3.6f + (frame % 2) * 0.4f), r, Style(Shade::Soft, 1));
    }
    c.Draw(f.Render(false), 0, 0);
    c.Set(17, 6, r[4]);
    return c;
}

Canvas FireBall(int frame) {
    Canvas c(28, 20);
    for (int k = 0; k < 5; ++k) {
        float x = 15.0f - k * 3.2f, y = 10 + ((k + frame) % 3 - 1) * 0.8f;
        DrawGlow(c, {x, y}, 5.0f - k * 0.8f, pal::Fire[k < 2 ? 3 : 2], 0.9f);
    }
    Figure f(28, 20);
    f.Add(Circle({18, 10}, 5), pal::Fire, Style(Shade::Soft, 1));
    f.Add(Circle({19, 9}, 2.6f), pal::Holy, Style(Shade::None));
    c.Draw(f.Render(false), 0, 0);
    c.Set(20, 8, Hex(0xfffff0));
    return c;
}

// ---- hit flashes and bursts ---------------------------------------------------------------

Canvas Slash(int frame, bool reverse) {
    Canvas c(40, 40);
    // The arc opens by 35 degrees a frame: 35, 70, 105, 140. The forward slash starts at -20 and
    // runs to 120, the reverse one starts at 200 and runs back to 60.
    float a0 = reverse ? 200.0f : -20.0f, sweep = 140.0f * (frame + 1) / 4.0f;
    float fade = frame < 2 ? 1.0f : (frame == 2 ? 0.7f : 0.35f);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            float dx = x + 0.5f - 20, dy = y + 0.5f - 20;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx) * 180 / 3.14159265f;
            // The angle travelled from the start in the direction of the swing, brought into 0 to
            // 360 because atan2 gives -180 to 180. Going forward, a = -30 gives -10, which becomes
            // 350 and lies outside the sweep.
            float rel = reverse ? a0 - a : a - a0;
            while (rel < 0) rel += 360;
            while (rel >= 360) rel -= 360;
            if (rel > sweep) continue;
            float t = rel / std::max(1.0f, sweep);  // 0 at the tail, 1 at the leading edge
            float thick = 1.5f + 4.0f * t;
            if (std::fabs(d - 15) > thick) continue;
            Rgba col = std::fabs(d - 15) < thick * 0.4f ? Hex(0xffffff) : Hex(0xc8e0ff);
            c.Set(x, y, WithAlpha(col, ClampByte(255 * fade * (0.4f + 0.6f * t))));
        }
    return c;
}

Canvas Impact(int frame, const Ramp& r) {
    Canvas c(24, 24);
    float s = 3.0f + frame * 3;
    float fade = 1.0f - frame * 0.22f;
    for (int k = 0; k < 8; ++k) {
        V2 d = Polar(1, k * 45.0f + 22.5f);
        float len = (k % 2 ? 0.6f : 1.0f) * s;
        // Rays start at 0.35 of s, so the middle opens as the burst grows. Half-pixel steps leave
        // no gaps in slanted rays, though a pixel may be blended more than once. The comparison
        // counts as 0 or 1, so the outer 30 percent uses r[3] instead of r[4].
        for (float t = s * 0.35f; t < len; t += 0.5f)
            c.Blend(int(12 + d.x * t), int(12 + d.y * t),
                    WithAlpha(r[4 - (t > len * 0.7f)], ClampByte(255 * fade)));
    }
    if (frame < 2) DrawGlow(c, {12, 12}, 5, r[4], 1);
    return c;
}

Canvas Explosion(int frame) {
    Canvas c(64, 64);
    // Eight frames are expected: frame 7 gives t = 1, and the colour and fade limits below rest on
    // that scale.
    float t = frame / 7.0f;
    Rng r(99);
    if (frame == 0) {
        DrawGlow(c, {32, 32}, 14, Hex(0xffffff), 1);
        DrawGlow(c, {32, 32}, 10, pal::Holy[4], 1);
        return c;
    }
    // Expanding fireball breaking into smoke puffs.
    for (int k = 0; k < 14; ++k) {
        V2 d = Polar(r.Range(0.2f, 1.0f), r.Range(0, 360));
        float dist = 6 + 20 * t * r.Range(0.6f, 1.0f);
        V2 p = V2{32, 34} + d * dist + V2{0, -10 * t * t};
        float size = (5 + 5 * r.Unit()) * (1.1f - t * 0.4f);
        // Frames 1 and 2 use Holy, 3 and 4 Fire[3], 5 Fire[1], and 6 and 7 grey. From frame 5 on
        // the odd puffs take another grey, so the smoke breaks through unevenly.
        Rgba col = t < 0.35f ? pal::Holy[4]
                             : (t < 0.6f ? pal::Fire[3] : (t < 0.8f ? pal::Fire[1] : pal::ClothGrey[1]));
        if (t > 0.7f && k % 2) col = pal::ClothGrey[2];
        Figure f(64, 64);
        f.Add(Circle(p, size), MakeRamp(col), Style(Shade::Soft, 0));
        Canvas puff = f.Render(false);
        if (t > 0.75f) puff.Fade(1.5f - t);
        c.Draw(puff, 0, 0);
    }
    if (t < 0.6f) DrawGlow(c, {32, 33}, 20, pal::Fire[3], 0.6f);
    return c;
}

Canvas Sparks(int frame, const Ramp& r) {
    Canvas c(24, 24);
    Rng rng(5);
    for (int k = 0; k < 7; ++k) {
        // Angles from -170 to -10 point upward, since y grows downward; the squared frame term
        // then pulls the sparks down.
        V2 d = Polar(1, rng.Range(-170, -10));
        float v = rng.Range(4, 10);
        V2 p = V2{12, 16} + d * (v * (frame + 1) / 4.0f) + V2{0, 0.6f * frame * frame};
        // On the last frame only the three odd sparks remain. The random draws stay above this
        // test, so the ones skipped do not alter the paths of the rest.
        if (frame < 3 || k % 2) c.Set(int(p.x), int(p.y), r[4]), c.Set(int(p.x - d.x), int(p.y - d.y), r[3]);
    }
    return c;
}

Canvas Shards(int frame) {
    Canvas c(32, 32);
    Rng rng(15);
    Ramp clay = MakeRamp(Hex(0xc08a58));
    for (int k = 0; k < 6; ++k) {
        V2 d = Polar(1, rng.Range(-160, -20));
        float v = rng.Range(5, 12);
        float t = (frame + 1) / 4.0f;
        V2 p = V2{16, 22} + d * (v * t) + V2{0, 10 * t * t};
        Figure f(32, 32);
        f.Add(Poly({p + Polar(2, k * 60.0f + frame * 40), p + Polar(2, k * 60.0f + 120 + frame * 40),
                    p + Polar(1.5f, k * 60.0f + 240)}),
              clay, Style(Shade::Flat));
        c.Draw(f.Render(), 0, 0);
    }
    return c;
}

Canvas LevelUp(int frame) {
    Canvas c(48, 64);
    float t = frame / 7.0f;
    // The column reaches its full 60 pixels once t passes 0.4, at frame 3, while its half width
    // shrinks from 10 to 4 and it fades. Frame 0 has no height, so only the ring and twinkles
    // show.
    float h = 60 * std::min(1.0f, t * 2.5f);
    float w = 10.0f * (1 - t * 0.6f);
    for (int y = int(62 - h); y < 62; ++y)
        for (int x = 0; x < 48; ++x) {
            float dx = std::fabs(x + 0.5f - 24);
            if (dx > w) continue;
            float k = (1 - dx / w) * (1 - t * 0.8f);
            c.Blend(x, y, WithAlpha(dx < w * 0.3f ? Hex(0xfff8d0) : Hex(0xffc838), ClampByte(220 * k)));
        }
    Rng r(3);
    for (int k = 0; k < 8; ++k) {
        // The remainder keeps its sign in C++, so a twinkle that climbs above the top gets a
        // negative y and is skipped by the test instead of coming back at the bottom.
        int x = int(24 + r.Range(-16, 16)), y = int(60 - (r.Range(0, 40) + t * 40)) % 64;
        if (y > 0) DrawTwinkle(c, x, y, (k + frame) % 3 == 0 ? 2 : 1, Hex(0xffe890));
    }
    // Ring on the ground.
    for (int x = 0; x < 48; ++x)
        for (int y = 52; y < 64; ++y) {
            // Dividing by the two radii turns the ellipse into a unit circle, so d between 0.8 and
            // 1 is the rim. The radii grow from 8 by 2.5 to 22 by 5.5, and the alpha reaches 0 at
            // frame 7.
            float dx = (x + 0.5f - 24) / (8 + 14 * t), dy = (y + 0.5f - 60) / (2.5f + 3 * t);
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > 0.8f && d < 1.0f) c.Blend(x, y, WithAlpha(Hex(0xffd050), ClampByte(230 * (1 - t))));
        }
    return c;
}

Canvas Heal(int frame) {
    Canvas c(32, 40);
    Rng r(8);
    for (int k = 0; k < 5; ++k) {
        float x = 8 + r.Range(0, 16), y0 = 36 - r.Range(0, 10);
        float y = y0 - frame * 5 - k * 2;
        if (y < 2) continue;
        Rgba col = frame > 3 ? pal::Nature[2] : pal::Nature[3];
        c.FillRect(int(x) - 1, int(y), 3, 1, col), c.FillRect(int(x), int(y) - 1, 1, 3, col);
        c.Set(int(x), int(y), pal::Nature[4]);
    }
    DrawGlow(c, {16, 30}, 12, pal::Nature[3], 0.4f * (1 - frame / 6.0f));
    return c;
}

// ---- status looks (loop on the bearer) ----------------------------------------------------

Canvas PoisonLook(int frame) {
    Canvas c(32, 40);
    for (int k = 0; k < 4; ++k) {
        // The bubble climbs 4 pixels a frame and wraps within 28 rows: for k = 3, frame 0 gives y
        // = 7 and frame 1 starts again at 31.
        float x = 9 + k * 5, y = 34 - ((frame * 4 + k * 9) % 28);
        Figure f(32, 40);
        f.Add(Circle({x, y}, 1.5f + (k % 2)), pal::Poison, Style(Shade::Round));
        Canvas b = f.Render();
        b.Fade(0.85f);
        c.Draw(b, 0, 0);
    }
    return c;
}

Canvas FireLook(int frame) {
    Canvas c(32, 40);
    DrawFlame(c, {10, 36}, 4, frame, 71);
    DrawFlame(c, {22, 34}, 5, frame + 1, 72);
    DrawFlame(c, {16, 24}, 3.5f, frame + 2, 73);
    return c;
}

Canvas FreezeLook(int frame) {
    // Clusters of ice crystals crusting the bearer's feet and sides, with a cold glint travelling over them.
    Canvas c(32, 40);
    Figure f(32, 40);
    struct Shard {
        V2 base;
        float len, deg;
    };
    const Shard shards[] = {{{6, 38}, 9, -110}, {{9, 38}, 6, -80},  {{26, 38}, 10, -70}, {{23, 38}, 6, -100},
                            {{4, 26}, 6, -150}, {{28, 24}, 6, -30}, {{15, 38}, 5, -95}};
    Ramp ice = MakeRamp(Hex(0xa8dcf8));
    for (const Shard& sh : shards) {
        // p is at right angles to d, so each crystal is a triangle 4 pixels wide at the base with
        // its tip len away.
        V2 d = Polar(1, sh.deg), p{-d.y, d.x};
        f.Add(Poly({sh.base + p * 2.0f, sh.base + d * sh.len, sh.base - p * 2.0f}), ice, Style(Shade::Metal));
    }
    Canvas crystals = f.Render();
    crystals.Fade(0.92f);
    c.Draw(crystals, 0, 0);
    const V2 glints[] = {{6, 31}, {26, 30}, {5, 22}, {28, 20}};
    V2 g = glints[frame % 4];
    DrawTwinkle(c, int(g.x), int(g.y), 2, Hex(0xf0fcff));
    return c;
}

Canvas StunLook(int frame) {
    Canvas c(32, 16);
    for (int k = 0; k < 3; ++k) {
        // Twelve frames of 30 degrees make one full turn, so the stars pass smoothly from the last
        // frame to the first.
        float a = (frame * 30 + k * 120) * 3.14159265f / 180;
        int x = int(16 + std::cos(a) * 11), y = int(8 + std::sin(a) * 4);
        DrawTwinkle(c, x, y, 2, pal::Holy[3]);
    }
    return c;
}

Canvas BleedLook(int frame) {
    Canvas c(32, 40);
    for (int k = 0; k < 3; ++k) {
        float x = 10 + k * 6, y = 14 + ((frame * 5 + k * 7) % 22);
        Figure f(32, 40);
        f.Add(Teardrop({x, y + 2}, 1.6f, 5), pal::Blood, Style());
        c.Draw(f.Render(), 0, 0);
    }
    return c;
}

Canvas FireShield(int frame) {
    Canvas c(72, 64);
    for (int k = 0; k < 10; ++k) {
        // Ten flames stand 36 degrees apart and move 9 a frame, so after four frames each has
        // reached its neighbour's place and the ring of positions loops.
        float a = (k * 36 + frame * 9) * 3.14159265f / 180;
        V2 p{36 + std::cos(a) * 26, 40 + std::sin(a) * 12};
        // The flames behind the bearer go first, then the ring, then the front ones, slightly
        // larger. The two sine tests split the circle with no overlap, so both loops must compute
        // the same angle.
        if (std::sin(a) < 0) DrawFlame(c, p, 5, frame + k, 80 + uint32_t(k));
    }
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 72; ++x) {
            float dx = (x + 0.5f - 36) / 28, dy = (y + 0.5f - 40) / 14;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > 0.88f && d < 1.0f) c.Blend(x, y, WithAlpha(pal::Fire[3], 170));
        }
    for (int k = 0; k < 10; ++k) {
        float a = (k * 36 + frame * 9) * 3.14159265f / 180;
        V2 p{36 + std::cos(a) * 26, 40 + std::sin(a) * 12};
        if (std::sin(a) >= 0) DrawFlame(c, p, 6, frame + k, 80 + uint32_t(k));
    }
    return c;
}

Canvas FireTrap(int frame) {
    Canvas c(48, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            float dx = (x + 0.5f - 24) / 20, dy = (y + 0.5f - 24) / 7;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d < 1)
                c.Blend(x, y, WithAlpha(d > 0.85f ? pal::Fire[3] : pal::Fire[0], d > 0.85f ? 220 : 110));
        }
    for (int k = 0; k < 5; ++k)
        DrawFlame(c, {10.0f + k * 7, 26.0f - (k % 2) * 4}, 4 + (k % 2), frame + k, 90 + uint32_t(k));
    return c;
}

Canvas DashTrail(int frame) {
    Canvas c(48, 32);
    float fade = 1 - frame * 0.25f;
    for (int k = 0; k < 5; ++k) {
        int y = 8 + k * 4;
        // Streaks are 20, 28, 36, 28 and 20 long and all end at x = 45, faint at the left and
        // strongest at the right.
        int len = 36 - std::abs(k - 2) * 8;
        for (int x = 0; x < len; ++x) {
            float a = float(x) / len * fade;
            c.Blend(46 - len + x, y, WithAlpha(k == 2 ? Hex(0xffffff) : Hex(0xc0d8ff), ClampByte(200 * a)));
        }
    }
    return c;
}

Canvas Dust(int frame) {
    Canvas c(24, 16);
    Figure f(24, 16);
    for (int k = 0; k < 3; ++k)
        f.Add(Circle({6.0f + k * 6 + frame, 11.0f - frame - (k % 2)}, 2.5f + frame * 0.5f - k * 0.3f),
              pal::ClothCream, Style(Shade::Soft));
    Canvas d = f.Render(false);
    d.Fade(0.8f - frame * 0.18f);
    c.Draw(d, 0, 0);
    return c;
}

Canvas Aura(int frame, const Ramp& r) {
    Canvas c(40, 48);
    for (int k = 0; k < 6; ++k) {
        // Motes rise 6 pixels a frame and wrap at 36, so exactly six frames close the loop;
        // BuildEffects must ask for that many.
        float x = 8 + k * 5, y = 44 - ((frame * 6 + k * 11) % 36);
        c.Blend(int(x), int(y), WithAlpha(r[3], 220));
        c.Blend(int(x), int(y) + 1, WithAlpha(r[2], 160));
        c.Blend(int(x), int(y) + 2, WithAlpha(r[1], 100));
    }
    DrawGlow(c, {20, 30}, 16, r[3], 0.25f);
    return c;
}

// Takes painters with the frame as their only argument; those needing a ramp, a kind or a
// direction are collected by hand in BuildEffects.
Frames Loop(Canvas (*fn)(int), int n) {
    Frames v;
    for (int i = 0; i < n; ++i) v.push_back(fn(i));
    return v;
}

}  // namespace

void BuildEffects(std::vector<Sheet>& out) {
    Sheet p("projectiles");
    p.Add("arrow", Arrow(false));
    p.Add("bolt", Arrow(true));
    p.AddAnim("rock", Loop(Rock, 4), 0.5f, 0.5f, 12, true);
    // The anchor sits on the ball and not on the middle of the canvas: 18 / 28 is about 0.64, and
    // for the spell orbs 16 / 24 is about 0.66.
    p.AddAnim("fireball", Loop(FireBall, 4), 0.64f, 0.5f, 12, true);
    Frames nature, death, arcane;
    for (int i = 0; i < 4; ++i) {
        nature.push_back(Orb(i, pal::Nature, 1));
        death.push_back(Orb(i, pal::Death, 2));
        arcane.push_back(Orb(i, pal::Arcane, 0));
    }
    p.AddAnim("nature_spell", nature, 0.66f, 0.5f, 12, true);
    p.AddAnim("death_spell", death, 0.66f, 0.5f, 12, true);
    p.AddAnim("arcane_bolt", arcane, 0.66f, 0.5f, 12, true);
    out.push_back(p);

    Sheet e("effects");
    Frames a, b;
    for (int i = 0; i < 4; ++i) a.push_back(Slash(i, false)), b.push_back(Slash(i, true));
    e.AddAnim("slash_a", a, 0.5f, 0.5f, 20, false);
    e.AddAnim("slash_b", b, 0.5f, 0.5f, 20, false);
    Frames hit, fireHit, natureHit, deathHit, arrowHit;
    for (int i = 0; i < 4; ++i) {
        hit.push_back(Impact(i, pal::Holy));
        fireHit.push_back(Impact(i, pal::Fire));
        natureHit.push_back(Impact(i, pal::Nature));
        deathHit.push_back(Impact(i, pal::Death));
        arrowHit.push_back(Impact(i, pal::ClothCream));
    }
    e.AddAnim("hit", hit, 0.5f, 0.5f, 20, false);
    e.AddAnim("fire_hit", fireHit, 0.5f, 0.5f, 16, false);
    e.AddAnim("nature_hit", natureHit, 0.5f, 0.5f, 16, false);
    e.AddAnim("death_hit", deathHit, 0.5f, 0.5f, 16, false);
    e.AddAnim("arrow_hit", arrowHit, 0.5f, 0.5f, 16, false);
    e.AddAnim("explosion", Loop(Explosion, 8), 0.5f, 0.4f, 14, false);
    Frames sparks;
    for (int i = 0; i < 4; ++i) sparks.push_back(Sparks(i, pal::Fire));
    e.AddAnim("sparks", sparks, 0.5f, 0.3f, 14, false);
    e.AddAnim("jar_shards", Loop(Shards, 4), 0.5f, 0.3f, 14, false);
    e.AddAnim("levelup", Loop(LevelUp, 8), 0.5f, 0.03f, 12, false);
    e.AddAnim("heal", Loop(Heal, 6), 0.5f, 0.05f, 10, false);
    e.AddAnim("poison", Loop(PoisonLook, 4), 0.5f, 0.1f, 6, true);
    e.AddAnim("burning", Loop(FireLook, 4), 0.5f, 0.1f, 10, true);
    e.AddAnim("freeze", Loop(FreezeLook, 4), 0.5f, 0.1f, 6, true);
    e.AddAnim("stun", Loop(StunLook, 12), 0.5f, 0.5f, 12, true);
    e.AddAnim("bleed", Loop(BleedLook, 4), 0.5f, 0.1f, 6, true);
    // The vertical anchor counts from the bottom: the ring's centre is at y = 40 of 64, so (64 -
    // 40) / 64 is about 0.37.
    e.AddAnim("fire_shield", Loop(FireShield, 4), 0.5f, 0.37f, 10, true);
    e.AddAnim("fire_trap", Loop(FireTrap, 4), 0.5f, 0.25f, 10, true);
    e.AddAnim("dash_trail", Loop(DashTrail, 4), 0.5f, 0.5f, 12, false);
    e.AddAnim("dust", Loop(Dust, 4), 0.5f, 0.1f, 12, false);
    Frames fury, regen, mana, stamina, crit;
    for (int i = 0; i < 6; ++i) {
        fury.push_back(Aura(i, pal::Blood));
        regen.push_back(Aura(i, pal::Nature));
        mana.push_back(Aura(i, pal::Arcane));
        stamina.push_back(Aura(i, pal::Holy));
        crit.push_back(Aura(i, pal::Fire));
    }
    e.AddAnim("fury_aura", fury, 0.5f, 0.05f, 10, true);
    e.AddAnim("regen_aura", regen, 0.5f, 0.05f, 10, true);
    e.AddAnim("mana_aura", mana, 0.5f, 0.05f, 10, true);
    e.AddAnim("stamina_aura", stamina, 0.5f, 0.05f, 10, true);
    e.AddAnim("crit_aura", crit, 0.5f, 0.05f, 10, true);
    out.push_back(e);
}

}  // namespace artgen
