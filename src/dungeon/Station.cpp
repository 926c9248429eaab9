/*
 * Interact goes ahead only for an unused station with a player to be found; the subclass decides
 * what is served and which sound is heard.
 */
#include "dungeon/Station.h"

#include "audio/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteField.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

void Station::Fields(engine::FieldVisitor& v) {
    v("empty", empty);
    v("spriteRenderer", spriteRenderer);
}

void Station::Awake() {
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void Station::Interact() {
    if (_used || IsDestroying()) return;  // the component only goes at the end of the frame
    PlayerStat* player = PlayerLocator::Find();
    if (!player) return;
    // Set only once a player is found, so a vain try costs nothing, and before Serve, so a nested
    // call cannot serve twice.
    _used = true;
    Serve(*player);
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play(SoundName());
    if (engine::SpriteRenderer* s = spriteRenderer.Get(); s && empty) {
        // A running animator could put its own frame back over the spent sprite.
        if (auto* animator = s->gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
        s->sprite = empty;
    }
    engine::Destroy(this);
}
