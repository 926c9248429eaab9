/*
 * Runs the pages of the recruitment book: which one is shown, where the selection goes and which
 * sounds play. Awake registers the page and sound calls by name, so that events can reach them.
 * Start plays the opening sound and sets up the first page that is already active. Showing a page
 * goes through Show, which also moves the selection to that page's focus object.
 */
#include "traits/TraitsStageControll.h"

#include "audio/AudioManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

REGISTER_COMPONENT(TraitsStageControll);

void TraitsStageControll::Awake() {
    // The names are plain strings, so renaming a method doesn't change the name an event has to
    // use.
    engine::AnimationEvents::Register(*this, "TurnONStage1", [this] { TurnONStage1(); });
    engine::AnimationEvents::Register(*this, "TurnOFFStage1", [this] { TurnOFFStage1(); });
    engine::AnimationEvents::Register(*this, "TurnONStage2", [this] { TurnONStage2(); });
    engine::AnimationEvents::Register(*this, "TurnOFFStage2", [this] { TurnOFFStage2(); });
    engine::AnimationEvents::Register(*this, "TurnONStage3", [this] { TurnONStage3(); });
    engine::AnimationEvents::Register(*this, "TurnOFFStage3", [this] { TurnOFFStage3(); });
    engine::AnimationEvents::Register(*this, "FlipSound", [this] { FlipSound(); });
    engine::AnimationEvents::Register(*this, "OpenSound", [this] { OpenSound(); });
}

void TraitsStageControll::Fields(engine::FieldVisitor& v) {
    v("Stage1", Stage1);
    v("Stage2", Stage2);
    v("Stage3", Stage3);
    v("focus1", focus1);
    v("focus2", focus2);
    v("focus3", focus3);
}

void TraitsStageControll::Start() {
    OpenSound();
    const engine::Ref<engine::GameObject>* pages[3] = {&Stage1, &Stage2, &Stage3};
    const engine::Ref<engine::GameObject>* focus[3] = {&focus1, &focus2, &focus3};
    for (int i = 0; i < 3; ++i) {
        // A page under an inactive parent doesn't count as open. The search stops at the first
        // match, and with no open page the selection stays untouched.
        if (engine::GameObject* p = pages[i]->Get(); p && p->activeInHierarchy()) {
            Show(*pages[i], *focus[i]);
            return;
        }
    }
}

void TraitsStageControll::Show(const engine::Ref<engine::GameObject>& page, const engine::Ref<engine::GameObject>& focus) {
    // The page is switched on first, so a focus object on it can be active when it is selected.
    Set(page, true);
    auto* events = engine::ui::EventSystem::current();
    // The page still shows without an event system or a focus object; only the selection is left
    // alone.
    if (!events || !focus) return;
    // Also where the focus comes back to after the name field lets it go.
    events->firstSelectedGameObject = focus;
    events->SetSelectedGameObject(focus.Get());
}

void TraitsStageControll::Set(const engine::Ref<engine::GameObject>& page, bool shown) {
    // A page that isn't set is skipped.
    if (engine::GameObject* p = page.Get()) p->SetActive(shown);
}

void TraitsStageControll::FlipSound() {
    // Without an AudioManager the page turns silently.
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play("PageFlip");
}

void TraitsStageControll::OpenSound() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play("Book");
}
