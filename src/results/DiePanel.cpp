/*
 * Runs the death screen as a two-step sequence guarded by _started and _panel. Awake registers it
 * as the ResultsLink, through which StartDiePanel begins the sequence; the "Die" animation's
 * SpawnResults event, or a direct call without an animator, finishes it.
 */
#include "results/DiePanel.h"

#include "core/FlowInterfaceLink.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"

REGISTER_COMPONENT(DiePanel);

void DiePanel::Fields(engine::FieldVisitor& v) {
    v("dieAnimator", dieAnimator);
    v("background", background);
    v("image", image);
    v("results", results);
}

void DiePanel::Awake() {
    if (!dieAnimator) dieAnimator = gameObject().GetComponent<engine::Animator>();
    engine::AnimationEvents::Register(*this, "SpawnResults", [this] { SpawnResults(); });
    ResultsLink::Register(this);
}

void DiePanel::OnDestroy() {
    ResultsLink::Unregister(this);
}

void DiePanel::PlayerStartDie() {
    if (_started) return;
    _started = true;
    if (FlowInterfaceLink* ui = FlowInterfaceLink::Current()) ui->HideAll();
    if (background) background->SetActive(true);
    if (image) image->SetActive(true);
    if (dieAnimator) {
        dieAnimator->SetTrigger("Die");
    } else {
        SpawnResults();  // no death animation to wait for
    }
}

void DiePanel::SpawnResults() {
    // The event does nothing before the death has started, and a repeated event can't make a
    // second panel while the first exists.
    if (!_started || _panel) return;
    if (image) image->SetActive(false);
    if (!results) {
        engine::Log::Warning("No defeat panel template on the death screen");
        return;
    }
    _panel = engine::Instantiate(results, &transform());
}
