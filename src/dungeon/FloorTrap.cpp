/*
 * Alternates a trap between asleep and out on one countdown. Update watches _timeLeft, and Switch
 * changes the flag, timer, trigger area and sprite together, so they agree. OnTriggerEnter2D deals
 * damage only while the area is enabled.
 */
#include "dungeon/FloorTrap.h"

#include "dungeon/HarmSource.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteField.h"
#include "stats/IDamaged.h"

REGISTER_COMPONENT(FloorTrap);

void FloorTrap::Fields(engine::FieldVisitor& v) {
    v("ActiveSprite", ActiveSprite);
    v("SleepSprite", SleepSprite);
    v("TrapDamage", TrapDamage);
    v("SleepTime", SleepTime);
    v("ActiveTime", ActiveTime);
    v("_timeLeft", _timeLeft);
    v("active", active);
    v("damageArea", damageArea);
    v("spriteRenderer", spriteRenderer);
    v("_audioSource", _audioSource);
}

void FloorTrap::Awake() {
    if (!damageArea) damageArea = gameObject().GetComponent<engine::BoxCollider2D>();
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    // Timer and state are set here whatever values the fields held before, and without Switch, so
    // no sound plays.
    _timeLeft = SleepTime;
    active = false;
    if (engine::BoxCollider2D* area = damageArea.Get()) area->SetEnabled(false);
    if (engine::SpriteRenderer* s = spriteRenderer.Get()) s->sprite = SleepSprite;
}

void FloorTrap::Update() {
    // The test comes before the subtraction, so a switch happens on the frame after the timer
    // falls below 0. With the defaults a full cycle is about 3 s asleep and 1 s out, plus a frame
    // or so each.
    if (active && _timeLeft < 0.0f) {
        Switch(false);
    } else if (!active && _timeLeft < 0.0f) {
        Switch(true);
    }
    _timeLeft -= engine::Time::deltaTime;
}

void FloorTrap::Switch(bool on) {
    active = on;
    _timeLeft = on ? ActiveTime : SleepTime;
    if (engine::BoxCollider2D* area = damageArea.Get()) area->SetEnabled(on);
    if (engine::SpriteRenderer* s = spriteRenderer.Get()) s->sprite = on ? ActiveSprite : SleepSprite;
    if (engine::AudioSource* a = _audioSource.Get(); a && on) a->Play();
}

void FloorTrap::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::BoxCollider2D* area = damageArea.Get();
    if (!area || !area->enabled()) return;
    auto* target = other.gameObject().GetComponent<IDamaged>();
    if (!target) return;
    HarmSource::Hit(*target, other.gameObject(), TrapDamage, DamageSource{"trap", "dungeon_floor_trap"});
}
