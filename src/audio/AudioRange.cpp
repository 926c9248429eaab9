/*
 * Counts "Player" colliders in the trigger: with two of them the count runs 1, 2, 1, 0, and the
 * source starts at the first step and stops at the last.
 */
#include "audio/AudioRange.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

REGISTER_COMPONENT(AudioRange);

void AudioRange::Awake() {
    if (!source) source = gameObject().GetComponent<engine::AudioSource>();
}

void AudioRange::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (++_inside > 1) return;  // already playing for another of the adventurer's colliders
    if (engine::AudioSource* s = source.Get()) s->Play();
}

void AudioRange::OnTriggerExit2D(engine::Collider2D& other) {
    // An exit without a counted enter is dropped, keeping the count from going negative.
    if (!other.gameObject().CompareTag("Player") || _inside == 0) return;
    if (--_inside > 0) return;
    if (engine::AudioSource* s = source.Get()) s->Stop();
}
