/*
 * Turns the "Doll" entering the trigger into a delayed scene load, with `_started` letting only
 * the first entry through to Fade.
 */
#include "core/NextLevelLoader.h"

#include "core/LevelLoader.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"

REGISTER_COMPONENT(NextLevelLoader);

void NextLevelLoader::Fields(engine::FieldVisitor& v) {
    v("transition", transition);
}

void NextLevelLoader::Start() {
    if (!transition && LevelLoader::Instance) transition = LevelLoader::Instance->crossfadeAnimator;
}

void NextLevelLoader::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Rigidbody2D* body = other.attachedRigidbody();
    // The tag may sit on the collider's own object or on the body it is attached to, which can be
    // null.
    if (other.gameObject().CompareTag("Doll") || (body && body->gameObject().CompareTag("Doll"))) LoadLevel();
}

void NextLevelLoader::LoadLevel() {
    if (_started) return;  // one load; a second entry would queue it again
    _started = true;
    StartCoroutine(Fade());
}

engine::Coroutine NextLevelLoader::Fade() {
    if (transition) transition->SetTrigger("Start");
    // Gives the fade a second before the scene is replaced; the wait is the same without an
    // animator.
    co_await engine::WaitForSeconds(1.0f);
    engine::SceneManager::LoadScene("StartTavern");
}
