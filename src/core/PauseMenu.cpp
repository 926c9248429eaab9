/*
 * Pauses and resumes a play scene, and leaves it for the menu. The Pause action and a lost window
 * focus both lead to PauseButton, which sets the paused flag at once and starts a coroutine that
 * stops game time a little later. Resuming and exiting must cancel that coroutine before they set
 * the time scale back to 1, or it would stop time again afterwards. Exiting also clears the
 * claimed run end and destroys the listed objects that outlive scene loads.
 */
#include "core/PauseMenu.h"

#include "core/NavigationFocus.h"
#include "core/RunEnd.h"
#include "core/RunLink.h"
#include "core/SaveManager.h"
#include "core/SettingsPanel.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/platform/SettingsTable.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"

REGISTER_COMPONENT(PauseMenu);

namespace {
constexpr const char* kKind = "Kind of animation";
constexpr float kPauseDelay = 0.3f;
}  // namespace

void PauseMenu::Fields(engine::FieldVisitor& v) {
    v("animator", animator);
    v("pauseButton", pauseButton);
    v("settingsPanel", settingsPanel);
    v("firstButton", firstButton);
    v("survivors", survivors);
}

void PauseMenu::Awake() {
    engine::AnimationEvents::Register(*this, "PauseButton", [this] { PauseButton(); });
    engine::AnimationEvents::Register(*this, "ResumeButton", [this] { ResumeButton(); });
    engine::AnimationEvents::Register(*this, "SettingsButton", [this] { SettingsButton(); });
    engine::AnimationEvents::Register(*this, "ExitButton", [this] { ExitButton(); });
}

void PauseMenu::OnEnable() {
    // The callback captures this component by raw pointer, so the subscription must not outlive
    // it; OnDisable ends it, and a disabled menu ignores focus changes.
    _focus = engine::Input::focusChanged().Subscribe([this](bool focused) { OnFocusChanged(focused); });
}

void PauseMenu::OnDisable() {
    _focus.Reset();
}

// A game left in the background stops rather than fighting on without the player.
void PauseMenu::OnFocusChanged(bool focused) {
    if (focused || _paused) return;
    const engine::SettingsTable& table = engine::SettingsTable::Main();
    // A missing setting counts as on: only an entry that exists and is false prevents the pause.
    if (table.Find("PauseOnFocusLoss") && !table.GetBool("PauseOnFocusLoss")) return;
    if (!pauseButton || !pauseButton->activeInHierarchy()) return;  // nothing to pause: a menu, a load
    engine::Log::Trace("Paused: the window lost the focus");
    PauseButton();
}

void PauseMenu::Start() {
    NavigationFocus::Apply();  // play starts with the keys on the adventurer
}

void PauseMenu::Update() {
    // Only one branch runs per frame, so a single press bound to both actions cannot pause and
    // resume in the same update.
    if (!_paused) {
        if (pauseButton && pauseButton->activeInHierarchy() && engine::InputActions::WasPressed("Pause"))
            PauseButton();
    } else if (engine::InputActions::WasPressed("Cancel") && !engine::World::Current()->FindObjectOfType<SettingsPanel>()) {
        ResumeButton();  // a settings panel above the pause panel takes Cancel itself
    }
}

void PauseMenu::PauseButton() {
    // A second pause would start another coroutine and overwrite the handle of the first, which
    // could then no longer be cancelled.
    if (_paused) return;
    // While the run's end is on screen (results counting, the adventurer dying) there is nothing to
    // pause, and an exit would leave a dead adventurer to resume.
    if (RunEnd::Current() != RunEnd::Kind::None) return;
    // Set before the delay ends, so that Cancel can already resume while the panel is opening.
    _paused = true;
    if (animator) animator->SetInteger(kKind, 0);
    _pending = StartCoroutine(DelayedPause());
}

engine::Coroutine PauseMenu::DelayedPause() {
    co_await engine::WaitForSeconds(kPauseDelay);
    engine::Time::timeScale = 0.0f;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (events && firstButton && firstButton->activeInHierarchy()) events->SetSelectedGameObject(firstButton.Get());
}

void PauseMenu::CancelPendingPause() {
    // Also reached when nothing is waiting, such as a resume after the delay has run out, so the
    // handle may be empty or finished.
    StopCoroutine(_pending);
    _pending = {};
}

void PauseMenu::ResumeButton() {
    CancelPendingPause();  // a resume inside the delay must not leave time stopped
    _paused = false;
    engine::Time::timeScale = 1.0f;
    if (animator) animator->SetInteger(kKind, 1);
}

void PauseMenu::SettingsButton() {
    if (!settingsPanel) {
        engine::Log::Warning("No settings panel to open");
        return;
    }
    engine::Instantiate(settingsPanel);
}

void PauseMenu::ExitButton() {
    CancelPendingPause();
    const std::string& active = engine::SceneManager::GetActiveSceneName();
    // Only the tavern scenes save here. Leaving from another scene makes this method write no
    // record, so the files keep what an earlier save put there.
    if (active == "StartTavern" || active == "Tavern" || active == "TutorialTavern") {
        SaveManager::SavePlayer();
        SaveManager::SaveAccountToCloud();
        SaveManager::SaveAccount();
    }
    if (RunLink* runs = RunLink::Current()) runs->ExitToMenu(active);
    RunEnd::Reset();
    // The time scale is global and would carry over into the menu, leaving it frozen.
    engine::Time::timeScale = 1.0f;
    _paused = false;
    if (engine::World* world = engine::World::Current()) {
        for (const auto& root : world->PersistentScene().roots()) {
            bool survivor = root->CompareTag("Player");  // the adventurer, whatever template made it
            // A listed name matches exactly or with the suffix: "Canvas" takes "Canvas" and
            // "Canvas(Clone)" but not "Canvas 2".
            for (const std::string& name : survivors)
                survivor = survivor || root->name == name || root->name == name + "(Clone)";
            if (survivor) engine::Destroy(root.get());
        }
    }
    engine::SceneManager::LoadScene("Menu");
}
