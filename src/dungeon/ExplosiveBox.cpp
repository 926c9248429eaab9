/*
 * Runs a box that takes two hits to blow up at once, or one hit and a burnt-down fuse. Both
 * TakeDamage forms end in Hit, which moves the state forward: _isTriggered lets Update count the
 * fuse down and blink, and _courutineStarted marks the blast as begun. Explode can be started from
 * Hit or from Update, and that second flag keeps Update from starting it again.
 */
#include "dungeon/ExplosiveBox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dungeon/HarmSource.h"
#include "dungeon/SpriteFlash.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "stats/CameraLink.h"

REGISTER_COMPONENT(ExplosiveBox);

void ExplosiveBox::Fields(engine::FieldVisitor& v) {
    v("Radius", Radius);
    v("Damage", Damage);
    v("ShakeTime", ShakeTime);
    v("ShakePower", ShakePower);
    v("_sprite", _sprite);
    v("_particle", _particle);
    v("_audioSource", _audioSource);
    v("_sparks", _sparks);
    v("_fuseSource", _fuseSource);
    v("blast", blast);
    v("layerMask", layerMask);
    v("_isTriggered", _isTriggered);
    v("_timeLeft", _timeLeft);
    v("_blinkTime", _blinkTime);
    v("_courutineStarted", _courutineStarted);
}

void ExplosiveBox::Awake() {
    if (!_sprite) _sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!_particle) _particle = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (!_audioSource) _audioSource = gameObject().GetComponentInChildren<engine::AudioSource>(true);
    layerMask = engine::Layers::GetMask({"Enemy", "Player", "EnvObjects"});
}

void ExplosiveBox::Update() {
    if (!_isTriggered) return;
    _timeLeft -= engine::Time::deltaTime;
    // _blinkTime gathers frame times and starts again from 0 after each blink. With kBlinkEvery at
    // 0.5 and kBlinkLength at 0.2 the sprite is lit for about 0.2 s and plain for about 0.3 s, so
    // one blink ends before the next begins.
    if (_blinkTime > kBlinkEvery) {
        StartCoroutine(Blink());
        _blinkTime = 0.0f;
    }
    _blinkTime += engine::Time::deltaTime;
    // The flag test matters because _timeLeft stays below 0 until the object is destroyed; without
    // it later frames would start more blasts.
    if (_timeLeft < 0.0f && !_courutineStarted) StartCoroutine(Explode());
}

bool ExplosiveBox::TakeDamage(float, float) {
    Hit();
    return true;
}

bool ExplosiveBox::TakeDamage(float, float, bool) {
    Hit();
    return true;
}

void ExplosiveBox::Hit() {
    // First hit: not yet triggered, so the hiss plays, the fuse is lit and one blink answers the
    // hit. Hits after the blast has begun come here too and change nothing.
    if (!_isTriggered || _courutineStarted) {
        if (engine::AudioSource* fuse = _fuseSource.Get(); fuse && !_isTriggered) fuse->Play();
        _isTriggered = true;
        if (!_courutineStarted) StartCoroutine(Blink());  // a spent box has nothing left to blink
        return;
    }
    StartCoroutine(Explode());  // a second hit while the fuse burns
}

engine::Coroutine ExplosiveBox::Blink() {
    SpriteFlash::Set(_sprite.Get(), _collideMaterial, 1.0f);
    co_await engine::WaitForSeconds(kBlinkLength);
    SpriteFlash::Set(_sprite.Get(), _collideMaterial, 0.0f);
}

engine::Coroutine ExplosiveBox::Explode() {
    // Raised before the blast is dealt: a neighbouring box set off by it may strike back, and Hit
    // then ignores that.
    _courutineStarted = true;
    const engine::Vec3 at = transform().position();
    if (engine::SpriteRenderer* s = _sprite.Get()) s->sprite = nullptr;
    if (engine::AudioSource* fuse = _fuseSource.Get()) fuse->Stop();
    if (engine::AudioSource* a = _audioSource.Get()) a->Play();
    if (engine::ParticleSystem* p = _particle.Get()) p->Play();
    if (engine::ParticleSystem* p = _sparks.Get()) p->Play();
    if (blast) engine::Instantiate(blast, at, engine::Vec3{});
    // The blast reaches each thing once, however many of its colliders lie in range, and never the box
    // itself; its own colliders go so nothing bumps into a box that is no longer there.
    for (engine::Collider2D* c : gameObject().GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
    // Pointers kept only for comparison and for the count. A target with two colliders in range is
    // returned twice by the query but pays Damage once.
    std::vector<IDamaged*> reached;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({at.x, at.y}, Radius, layerMask)) {
        auto* target = c->gameObject().GetComponent<IDamaged>();
        if (!target || target == static_cast<IDamaged*>(this)) continue;
        if (std::find(reached.begin(), reached.end(), target) != reached.end()) continue;
        reached.push_back(target);
        HarmSource::Hit(*target, c->gameObject(), Damage, DamageSource{"blast", "dungeon_explosive_box"});
    }
    engine::Log::Debug(name() + " explodes: " + std::to_string(reached.size()) + " hit");
    if (CameraLink* camera = CameraLink::Current()) camera->ShakeScreen(ShakeTime, ShakePower);
    // The object outlives the blast by kRemoveAfter, since destroying it at once would also take
    // the sound and particles that sit on it.
    co_await engine::WaitForSeconds(kRemoveAfter);
    engine::Destroy(&gameObject());
}
