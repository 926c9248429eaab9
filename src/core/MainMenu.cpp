/*
 * Turns menu choices into a scene load, guarded by the state of the player and account save files.
 * Awake registers the handlers by name, and Start records which files exist, which decides whether
 * Resume can be pressed and whether NewGame must ask first. NewGame and ResumeGame stop with an
 * error line if a file they read cannot be decoded, hand the account to its manager and leave
 * through StartGame. ResumeGame also builds the stored adventurer and its interface, which must
 * outlive the menu scene.
 */
#include "core/MainMenu.h"

#include "core/AccountManager.h"
#include "core/GPGSManger.h"
#include "core/LevelManager.h"
#include "core/SaveManager.h"
#include "core/DialogIndexLink.h"
#include "core/PlayerDataReceiver.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/scene/Instantiate.h"

REGISTER_COMPONENT(MainMenu);

void MainMenu::Fields(engine::FieldVisitor& v) {
    v("characterTemplates", characterTemplates);
    v("playerInterface", playerInterface);
    v("settingsPanel", settingsPanel);
    v("resumeButton", resumeButton);
    v("confirmWindow", confirmWindow);
    v("mainMenuPanel", mainMenuPanel);
    v("recordErrorLine", recordErrorLine);
    v("recordErrorFile", recordErrorFile);
}

void MainMenu::Awake() {
    engine::AnimationEvents::Register(*this, "NewGame", [this] { NewGame(); });
    engine::AnimationEvents::Register(*this, "ResumeGame", [this] { ResumeGame(); });
    engine::AnimationEvents::Register(*this, "ExitGame", [this] { ExitGame(); });
    engine::AnimationEvents::Register(*this, "OpenBook", [this] { OpenBook(); });
    engine::AnimationEvents::Register(*this, "OpenSettings", [this] { OpenSettings(); });
}

void MainMenu::Start() {
    // Once per process: starting again would restart the play-time count and lose the time not yet
    // committed.
    if (!GPGSManger::Initialized()) GPGSManger::Initialize();
    AccountPath = SaveManager::AccountPath();
    const bool player = SaveManager::PlayerFileExists();
    const bool account = SaveManager::AccountFileExists();
    if (resumeButton) resumeButton->SetInteractable(player && account);
    // A stored adventurer is never deleted unasked, with or without an account file.
    _canStartNewGame = !player;
    if (recordErrorLine) recordErrorLine->SetActive(false);
    // The answer may come after the menu is gone; the handle then reads null.
    engine::Ref<MainMenu> self(this);
    SaveManager::SyncAccountFromCloud([self] {
        // Only this answer raises `_firstTime`, which sends NewGame to "TutorialTavern" instead of
        // "StartTavern".
        if (MainMenu* menu = self.Get()) menu->_firstTime = true;
    });
}

// The log gets the file and the reason, the screen only the file.
void MainMenu::ShowRecordError(const std::string& file, const std::string& error) {
    engine::Log::Error("Could not read " + file + ": " + error);
    if (recordErrorFile) recordErrorFile->text = file;
    if (recordErrorLine) recordErrorLine->SetActive(true);
}

// Loads by name, with the zero position as the place for the player. Without a level manager it
// warns and the menu stays as it is.
void MainMenu::StartGame(const std::string& scene) {
    if (!LevelManager::Instance) {
        engine::Log::Warning("No level manager to load '" + scene + "'");
        return;
    }
    LevelManager::Instance->LoadScene(scene, {});
}

void MainMenu::NewGame() {
    if (LevelManager::Instance && LevelManager::Instance->IsLoading()) return;
    // Read before anything is deleted or started, so an unreadable account ends the attempt with
    // the stored files untouched.
    const auto account = SaveManager::LoadAccount();
    if (account.Failed()) return ShowRecordError(SaveManager::AccountPath(), account.error);
    if (account.record && AccountManager::Instance) AccountManager::Instance->LoadData(*account.record);
    if (_canStartNewGame) {
        SaveManager::DeletePlayer();
        StartGame(_firstTime ? "TutorialTavern" : "StartTavern");
        return;
    }
    // An adventurer is stored, so nothing starts here: the confirmation takes the place of the
    // main panel until OpenBook swaps them back.
    if (confirmWindow) confirmWindow->SetActive(true);
    if (mainMenuPanel) mainMenuPanel->SetActive(false);
}

void MainMenu::ResumeGame() {
    // LoadScene would refuse a second load, but the code after StartGame would still make another
    // adventurer and interface, so a repeated press has to stop here.
    if (LevelManager::Instance && LevelManager::Instance->IsLoading()) return;
    const auto player = SaveManager::LoadPlayer();
    // Both files are read before the first side effect; a failure in either leaves the menu
    // usable.
    if (player.Failed()) return ShowRecordError(SaveManager::PlayerPath(), player.error);
    const auto account = SaveManager::LoadAccount();
    if (account.Failed()) return ShowRecordError(SaveManager::AccountPath(), account.error);
    if (account.record) {
        if (DialogIndexLink* dialog = DialogIndexLink::Current()) dialog->LoadDialogIndex(*account.record);
        if (AccountManager::Instance) AccountManager::Instance->LoadData(*account.record);
    }
    // No stored adventurer and no read error: the run begins in the start tavern and there is
    // nothing to rebuild.
    if (!player.record) {
        StartGame("StartTavern");
        return;
    }
    StartGame("Tavern");
    const std::string& wanted = player.record->gameObjectName;
    for (const engine::Template* t : characterTemplates) {
        // The stored name is that of an instance, so the suffix is added before comparing: a
        // template rooted at "Knight" matches "Knight(Clone)". Null entries are skipped and the
        // first match ends the search.
        if (!t || t->rootName() + "(Clone)" != wanted) continue;
        // Made here in "Menu": both survive the load that has just started.
        engine::GameObject* character = engine::Instantiate(t, engine::Vec3{}, engine::Vec3{});
        if (character) engine::DontDestroyOnLoad(*character);
        engine::GameObject* ui = playerInterface ? engine::Instantiate(playerInterface) : nullptr;
        if (!ui) {
            engine::Log::Warning("No player interface to hand the stored adventurer to");
            return;
        }
        engine::DontDestroyOnLoad(*ui);
        if (PlayerDataReceiver* characters = ui->GetComponentInChildren<PlayerDataReceiver>(true)) {
            characters->LoadPlayerData(*player.record);
        } else {
            engine::Log::Warning("No character manager took the stored adventurer");
        }
        return;
    }
    engine::Log::Warning("No character template matches '" + wanted + "'");
}

void MainMenu::ExitGame() {
    engine::Application::Quit();
}

void MainMenu::OpenBook() {
    if (confirmWindow) confirmWindow->SetActive(false);
    if (mainMenuPanel) mainMenuPanel->SetActive(true);
}

void MainMenu::OpenSettings() {
    if (!settingsPanel) {
        engine::Log::Warning("No settings panel to open");
        return;
    }
    engine::Instantiate(settingsPanel);
}
