#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// A number of particles emitted at a moment of the system's cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

/// Emits and draws particles: bursts and a steady rate, a random lifetime and speed in ranges, colour
/// and size over life. Emitted from a circle around the object into a cone around its up direction
/// (360° sprays every way). Particles live in world space, move by their velocity and gravity, and
/// run on game time. Uses its own random generator so effects never change the game's draws.
class ParticleSystem : public WorldDrawable {
  public:
    EH_COMPONENT(ParticleSystem)

    float duration = 1.0f;  ///< one cycle, seconds
    bool looping = false;
    bool playOnAwake = true;
    float rateOverTime = 0.0f;  ///< particles per second while playing
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    float startLifetimeMin = 0.5f, startLifetimeMax = 1.0f;
    float startSpeedMin = 1.0f, startSpeedMax = 2.0f;
    float startSize = 0.1f;  ///< world units
    float endSizeMultiplier = 1.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};  ///< colour at the end of life (lerped)
    float shapeRadius = 0.0f;
    float coneAngle = 360.0f;  ///< spread in degrees around the object's up
    Vec2 gravity{0, 0};        ///< world units / s²
    float drag = 0.0f;         ///< fraction of speed lost per second
    bool additive = false;
    bool lit = true;                 ///< false: drawn after the 2D lights at full brightness (sparks, embers)
    const Sprite* sprite = nullptr;  ///< none: square particles
    uint32_t seed = 0;               ///< 0: a seed of its own

    void Play();
    /// Stops emitting; live particles finish their lives (or vanish when `clear`).
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    /// Emits `count` particles now.
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing; }
    /// Playing or with particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    /// Advances by dt seconds (Update does this with the frame's game time).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;
    bool IsVisible() const override { return !_particles.empty() && isActiveAndEnabled(); }
    bool IsLit() const override { return lit; }
    void Draw(WorldPainter& painter) override;
    void Fields(FieldVisitor& v) override;

  private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime;
    };
    float Next01();
    float Range(float a, float b) { return a + (b - a) * Next01(); }
    std::vector<Particle> _particles;
    float _time = 0.0f;
    float _emitAccumulator = 0.0f;
    bool _playing = false;
    uint64_t _rng = 0;
};

}  // namespace engine
