/*
 * Runs two independent timers: Update counts the light down and switches it off, while entering
 * the trigger area starts a delayed ignition. One ignition can be pending at a time, flagged by
 * _courantineStarted and identified by _pending.
 */
#include "player/LampLogic.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "player/BurningObject.h"

REGISTER_COMPONENT(LampLogic);

void LampLogic::Start() {
    if (!lampLight) lampLight = gameObject().GetComponentInChildren<engine::Light2D>(true);
    timeLeft = timeToBurn;
    if (lampLight) lampLight->SetEnabled(true);
    if (lampRender) lampRender->SetEnabled(true);
}

void LampLogic::Update() {
    // After burning out the lamp stops here, so the switch-off runs once.
    if (timeLeft <= 0.0f) return;
    timeLeft -= engine::Time::deltaTime;
    if (timeLeft > 0.0f) return;
    if (lampLight) lampLight->SetEnabled(false);
}

void LampLogic::OnTriggerEnter2D(engine::Collider2D& other) {
    // An object entering while another is pending is ignored, not queued.
    if (!other.gameObject().CompareTag("BurnItems") || _courantineStarted) return;
    _courantineStarted = true;
    _pending = &other.gameObject();
    _ignition = StartCoroutine(Ignite(_pending));
}

void LampLogic::OnTriggerExit2D(engine::Collider2D& other) {
    // Only the awaited object's leaving cancels the wait; others come and go without effect.
    if (!_courantineStarted || _pending.Get() != &other.gameObject()) return;
    StopCoroutine(_ignition);
    _courantineStarted = false;
    _pending = nullptr;
}

engine::Coroutine LampLogic::Ignite(engine::Ref<engine::GameObject> what) {
    co_await engine::WaitForSeconds(TimeToActivate);
    _courantineStarted = false;
    _pending = nullptr;
    // Looked up after the wait, since the object may have gone meanwhile.
    if (engine::GameObject* go = what.Get()) {
        if (auto* burnable = go->GetComponentInParent<BurningObject>()) burnable->BurnTheObject();
    }
}

void LampLogic::Fields(engine::FieldVisitor& v) {
    v("timeToBurn", timeToBurn);
    v("TimeToActivate", TimeToActivate);
    v("lampLight", lampLight);
    v("lampRender", lampRender);
}
