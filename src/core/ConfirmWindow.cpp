/*
 * Binds the "StartNewGame" event to the method that discards the stored adventurer and loads the
 * first scene.
 */
#include "core/ConfirmWindow.h"

#include "core/LevelManager.h"
#include "core/SaveManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT(ConfirmWindow);

void ConfirmWindow::Awake() {
    engine::AnimationEvents::Register(*this, "StartNewGame", [this] { StartNewGame(); });
}

void ConfirmWindow::StartNewGame() {
    if (!LevelManager::Instance) {
        engine::Log::Warning("New game refused: no level manager");
        return;
    }
    if (LevelManager::Instance->IsLoading()) return;  // a load already under way is refused there too
    // Deleted only after both checks, so a request refused above keeps the player file.
    SaveManager::DeletePlayer();
    LevelManager::Instance->LoadScene("StartTavern", {});
}
