/*
 * Shows the result of a lost run and then tears the run down. DisplayKills starts the ShowRenown
 * coroutine, which unlocks the button; ClosePanel then goes to Close, either directly or by way of
 * the hint. _displayed and _closed make the two ends of that path act once, however often clips or
 * buttons call them. Close reads the statistics before anything is destroyed or deleted.
 */
#include "results/LosePanel.h"

#include "audio/AudioManager.h"
#include "core/AccountManager.h"
#include "core/LevelManager.h"
#include "core/SaveManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "items/CharacterManager.h"
#include "results/RunRecorder.h"
#include "stats/PlayerStat.h"
#include "tavern/PlayerContracts.h"

REGISTER_COMPONENT(LosePanel);

void LosePanel::Fields(engine::FieldVisitor& v) {
    v("KillValue", KillValue);
    v("KillAmmount", KillAmmount);
    v("button", button);
    v("animator", animator);
    v("characterManager", characterManager);
    v("audioManager", audioManager);
    v("Hint", Hint);
    v("hintButton", hintButton);
    v("survivors", survivors);
}

void LosePanel::Awake() {
    engine::AnimationEvents::Register(*this, "DisplayKills", [this] { DisplayKills(); });
    engine::AnimationEvents::Register(*this, "ClosePanel", [this] { ClosePanel(); });
    engine::AnimationEvents::Register(*this, "Close", [this] { Close(); });
    engine::AnimationEvents::Register(*this, "DisplayHint", [this] { DisplayHint(); });
    // Scene-given references win; the fallbacks fill only the empty ones.
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (!characterManager) characterManager = CharacterManager::Instance;
    if (!audioManager) audioManager = AudioManager::Instance;
}

void LosePanel::Start() {
    // Stays off until ShowRenown finishes, which is also what ClosePanel tests to refuse an early
    // press.
    if (button) button->SetInteractable(false);
    if (Hint) Hint->SetActive(false);
    Play("Lose");
    if (!animator) DisplayKills();  // no opening animation to wait for
}

void LosePanel::DisplayKills() {
    if (_displayed) return;
    _displayed = true;
    // Without a manager or statistics the panel still runs its course and shows 0.
    PlayerStat* stats = characterManager ? characterManager->Stats() : nullptr;
    const int kills = stats ? stats->Kills : 0;
    Trigger("KillAmmount");
    if (KillAmmount) KillAmmount->text = std::to_string(kills);
    StartCoroutine(ShowRenown(kills));
}

engine::Coroutine LosePanel::ShowRenown(int kills) {
    co_await engine::WaitForSeconds(kRenownWait);
    Play("Renown");
    Trigger("KillCount");
    // Seven kills show as 7 * 10 = 70. Close works out the same product for the history, so both
    // must keep using kRenownPerKill.
    if (KillValue) KillValue->text = std::to_string(kills * kRenownPerKill);
    if (button) {
        button->SetInteractable(true);
        if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(&button->gameObject());
    }
}

void LosePanel::ClosePanel() {
    if (_closed) return;
    if (button && !button->interactable()) return;  // the kills are still being shown
    const AccountManager* account = AccountManager::Instance.Get();
    // All three levels must still be 1; a single upgrade, or no account at all, goes straight to
    // Close.
    if (account && account->KeeperLevel() == 1 && account->MasterLevel() == 1 && account->SwithLevel() == 1) {
        DisplayHint();
        return;
    }
    Close();
}

void LosePanel::DisplayHint() {
    if (!Hint) return;
    Hint->SetActive(true);
    // With this button off, ClosePanel returns early, so from here the run ends through Close.
    if (button) button->SetInteractable(false);  // the hint's own button goes on
    if (auto* events = engine::ui::EventSystem::current(); events && hintButton)
        events->SetSelectedGameObject(hintButton.Get());
}

void LosePanel::Close() {
    if (_closed) return;
    _closed = true;  // a second press before the load must not end the run twice
    if (button) button->SetInteractable(false);
    if (hintButton)
        if (auto* hint = hintButton->GetComponent<engine::ui::Button>()) hint->SetInteractable(false);

    // Cause and renown are copied into locals here, so the record made further down doesn't depend
    // on the statistics outliving the clean-up. Without statistics the cause is a default one and
    // the renown 0.
    PlayerStat* stats = characterManager ? characterManager->Stats() : nullptr;
    const DamageSource cause = stats ? stats->LastDamageSource() : DamageSource{};
    const int renown = stats ? stats->Kills * kRenownPerKill : 0;

    DestroySurvivors();  // at the end of this frame; the history below still reads the adventurer
    SaveManager::AccountAutoSave();
    SaveManager::DeletePlayer();
    PlayerContracts::Reset();  // the contracts went with the adventurer; the next recruit starts with none
    if (RunRecorder* runs = RunRecorder::Instance.Get()) runs->RecordDefeat(cause.kind, cause.name, renown);
    if (LevelManager* levels = LevelManager::Instance.Get()) {
        // The scene change comes last, after the saves, the contract reset and the history record.
        // Without a LevelManager the scene is loaded directly by name.
        levels->LoadScene(LevelManager::Scenes::StartTavern, engine::Vec3{});
    } else {
        engine::SceneManager::LoadScene("StartTavern");
    }
}

void LosePanel::DestroySurvivors() {
    engine::World* world = engine::World::Current();
    if (!world) return;
    // The dead adventurer is untagged: it is found through its statistics.
    PlayerStat* stats = characterManager ? characterManager->Stats() : nullptr;
    const engine::GameObject* adventurer = nullptr;
    if (stats) {
        // The statistics may sit on a child object, while the loop below compares scene roots, so
        // this climbs to the topmost parent.
        const engine::Transform* top = &stats->transform();
        while (top->parent()) top = top->parent();
        adventurer = &top->gameObject();
    }
    // Only roots of the persistent scene are checked, since these are the objects a scene load
    // would leave standing. Destroying takes effect at the end of the frame, so the list can be
    // walked while roots are marked.
    for (const auto& root : world->PersistentScene().roots()) {
        bool survivor = root.get() == adventurer || root->CompareTag("Player");
        // A listed name matches exactly or with the suffix: "Camera" matches "Camera" and
        // "Camera(Clone)", but not "Camera2".
        for (const std::string& name : survivors)
            survivor = survivor || root->name == name || root->name == name + "(Clone)";
        if (survivor) engine::Destroy(root.get());
    }
}

void LosePanel::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void LosePanel::Play(const char* sound) {
    if (audioManager) audioManager->Play(sound);
}
