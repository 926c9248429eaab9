/*
 * Runs a particle effect from emission to drawing. Play restarts the cycle clock and fires the
 * bursts at time 0; each Update passes the frame's game time to Simulate, which moves and ages the
 * live particles, drops the dead and then emits from timed bursts and the steady rate. Emit is the
 * one place that adds particles, so the maxParticles cap holds for every source. Draw reads the
 * same list and derives colour and size from age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteField.h"
#include "engine/render/WorldPainter.h"

namespace engine {
REGISTER_COMPONENT(ParticleSystem);

namespace {
uint64_t g_seedCounter = 0x9E3779B97F4A7C15ull;
}  // namespace

// In data files: {"time": 0, "count": 10}.
template <>
struct FieldIO<ParticleBurst> {
    static const char* TypeName() { return "burst"; }
    static bool Read(const nlohmann::json& j, ParticleBurst& v, FieldContext& ctx) {
        if (!j.is_object()) return ctx.Fail("expected {\"time\": seconds, \"count\": n}"), false;
        // Absent keys leave v as it came, while an unknown key fails the read, so a misspelt name
        // in data is noticed.
        for (auto& [key, value] : j.items()) {
            if (key == "time") {
                if (!FieldIO<float>::Read(value, v.time, ctx)) return false;
            } else if (key == "count") {
                if (!FieldIO<int>::Read(value, v.count, ctx)) return false;
            } else {
                return ctx.Fail("unknown burst field '" + key + "'"), false;
            }
        }
        return true;
    }
    static void Write(const ParticleBurst& v, nlohmann::json& j, FieldContext&) {
        j = nlohmann::json{{"time", v.time}, {"count", v.count}};
    }
};

void ParticleSystem::Fields(FieldVisitor& v) {
    v("duration", duration);
    v("looping", looping);
    v("playOnAwake", playOnAwake);
    v("rateOverTime", rateOverTime);
    v("bursts", bursts);
    v("maxParticles", maxParticles);
    v("startLifetimeMin", startLifetimeMin);
    v("startLifetimeMax", startLifetimeMax);
    v("startSpeedMin", startSpeedMin);
    v("startSpeedMax", startSpeedMax);
    v("startSize", startSize);
    v("endSizeMultiplier", endSizeMultiplier);
    v("startColor", startColor);
    v("endColor", endColor);
    v("shapeRadius", shapeRadius);
    v("coneAngle", coneAngle);
    v("gravity", gravity);
    v("drag", drag);
    v("additive", additive);
    v("lit", lit);
    v("sprite", sprite);
    v("seed", seed);
    SortingFields(v);
}

float ParticleSystem::Next01() {
    // xorshift64*: cheap and private to this system.
    _rng ^= _rng >> 12;
    _rng ^= _rng << 25;
    _rng ^= _rng >> 27;
    // The shift keeps the top 24 bits of the product, which a float holds exactly, so the result
    // is at least 0 and below 1.
    return static_cast<float>((_rng * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1 << 24);
}

void ParticleSystem::Awake() {
    // A set seed repeats the same sequence on each run of Awake; with 0, every system takes the
    // next value of a shared counter, so their sequences differ.
    _rng = seed ? (0x9E3779B97F4A7C15ull ^ seed) : (g_seedCounter += 0x9E3779B97F4A7C15ull);
    if (_rng == 0) _rng = 1;
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Seeds only when Awake has not done so yet. A replay therefore continues the sequence instead
    // of repeating it, and particles still alive are kept.
    if (_rng == 0) _rng = seed ? (0x9E3779B97F4A7C15ull ^ seed) : (g_seedCounter += 0x9E3779B97F4A7C15ull);
    _playing = true;
    _time = 0.0f;
    _emitAccumulator = 0.0f;
    // Bursts at time 0 go out at once so a burst is visible the frame it is played.
    for (const ParticleBurst& b : bursts)
        if (b.time <= 0.0f) Emit(b.count);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Vec2 origin = transform().position();
    const Vec2 up = transform().up();
    const float baseAngle = std::atan2(up.y, up.x);
    // The spread is centred on up: a coneAngle of 90 reaches 45 degrees to either side.
    const float spread = Mathf::Clamp(coneAngle, 0.0f, 360.0f) * Mathf::Deg2Rad;
    // The cap is checked before each particle, so a burst that does not fit is cut short and the
    // rest is dropped.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < std::max(0, maxParticles); ++i) {
        // The order of the draws (direction, radius, position angle, speed, lifetime) is part of
        // what a seed means; changing it changes every seeded effect.
        const float a = baseAngle + (Next01() - 0.5f) * spread;
        const Vec2 dir{std::cos(a), std::sin(a)};
        // The square root spreads particles evenly over the disc's area; a plain draw would crowd
        // them at the centre.
        const float r = shapeRadius * std::sqrt(Next01());
        const float pa = Next01() * 2.0f * Mathf::PI;
        Particle p;
        p.position = origin + Vec2{std::cos(pa), std::sin(pa)} * r;
        p.velocity = dir * Range(startSpeedMin, startSpeedMax);
        // The floor keeps the lifetime above zero, since Draw divides by it.
        p.lifetime = std::max(0.01f, Range(startLifetimeMin, startLifetimeMax));
        p.age = 0.0f;
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        // Clamped so that strong drag stops a particle rather than reversing it: drag 20 with a
        // step of 0.1 gives 1 - 2, held at 0.
        if (drag > 0.0f) p.velocity *= std::max(0.0f, 1.0f - drag * dt);
        p.position += p.velocity * dt;
    }
    // The dead go before anything is emitted, which frees room under the cap and leaves new
    // particles unaged until the next step.
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     _particles.end());
    if (!_playing) return;
    const float cycle = std::max(duration, 0.01f);
    const float before = _time;
    _time += dt;
    for (const ParticleBurst& b : bursts) {
        if (b.time <= 0.0f) continue;  // emitted on Play and at each loop
        // A burst fires when this step crosses its moment (in every cycle crossed).
        for (float start = std::floor(before / cycle) * cycle; start <= _time; start += cycle) {
            const float at = start + b.time;
            // The moment must lie after the old time and not after the new one, so neighbouring
            // steps do not fire it twice. With a looping cycle of 1, a burst at 0.1 and a step
            // from 0.9 to 1.2, start 0 gives 0.1 and is passed over, and start 1 gives 1.1 and
            // fires.
            if (at > before && at <= _time && (looping || at <= cycle)) Emit(b.count);
            if (!looping) break;
        }
    }
    if (rateOverTime > 0.0f) {
        _emitAccumulator += rateOverTime * dt;
        const int n = static_cast<int>(_emitAccumulator);
        // The fraction is carried over: 30 per second at steps of 0.05 adds 1.5, so one particle
        // goes out, then two on the next step.
        _emitAccumulator -= static_cast<float>(n);
        Emit(n);
    }
    if (_time >= cycle) {
        if (looping) {
            // A long step may cross several ends: time 2.3 with a cycle of 1 gives 2 loops, fires
            // the time 0 bursts twice and leaves 0.3.
            const int loops = static_cast<int>(_time / cycle);
            _time -= static_cast<float>(loops) * cycle;
            for (int k = 0; k < loops; ++k)
                for (const ParticleBurst& b : bursts)
                    if (b.time <= 0.0f) Emit(b.count);
        } else {
            _playing = false;
        }
    }
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
}

void ParticleSystem::Draw(WorldPainter& painter) {
    for (const Particle& p : _particles) {
        // Simulate removes particles once age reaches lifetime, so t stays below 1.
        const float t = p.age / p.lifetime;
        const Color c = Color::Lerp(startColor, endColor, t);
        const float size = startSize * Mathf::Lerp(1.0f, endSizeMultiplier, t);
        if (size <= 0.0f || c.a <= 0.0f) continue;
        Affine2D m;
        m.tx = p.position.x;
        m.ty = p.position.y;
        if (sprite) {
            // Scales the sprite so its height equals size and its width keeps the proportions:
            // size 0.1 for a sprite 0.5 high gives 0.2. The lower bound avoids dividing by zero.
            const float s = size / std::max(sprite->WorldSize().y, 1e-4f);
            m.a = m.d = s;
            Affine2D centred = m;
            // Particles are centred on their position whatever the sprite's pivot.
            const Vec2 off = Vec2{(sprite->pivot.x - 0.5f) * sprite->WorldSize().x,
                                  (sprite->pivot.y - 0.5f) * sprite->WorldSize().y} *
                             s;
            centred.tx += off.x;
            centred.ty += off.y;
            painter.DrawSprite(*sprite, centred, c, false, false, {},
                               additive ? BlendMode::Additive : BlendMode::Alpha);
        } else {
            painter.FillRect({-size * 0.5f, -size * 0.5f}, {size, size}, m, c,
                             additive ? BlendMode::Additive : BlendMode::Alpha);
        }
    }
}

}  // namespace engine
