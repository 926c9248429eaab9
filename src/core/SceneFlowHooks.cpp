/*
 * Gives the scene hooks their storage: static function slots that start empty and are assigned at
 * run time. Call tests a slot before it runs it, so an empty one does nothing.
 */
#include "core/SceneFlowHooks.h"

std::function<void()> SceneFlowHooks::showPlayer;
std::function<void()> SceneFlowHooks::hidePlayer;
std::function<void()> SceneFlowHooks::deleteInteractionData;
std::function<void()> SceneFlowHooks::resetJoystick;
std::function<void()> SceneFlowHooks::showFaceElements;
std::function<void()> SceneFlowHooks::hideAll;
std::function<void()> SceneFlowHooks::showTavernUI;
std::function<void()> SceneFlowHooks::hideTavernUI;
std::function<void(const std::string&)> SceneFlowHooks::playSound;
std::function<void()> SceneFlowHooks::showInterstitial;
std::function<void(const AccountData&)> SceneFlowHooks::loadDialogIndex;
std::function<bool(engine::GameObject&, const PlayerData&)> SceneFlowHooks::loadPlayerData;

// A hook added to the class needs its own assignment here, or it outlives a reset together with
// whatever it captured.
void SceneFlowHooks::Reset() {
    showPlayer = hidePlayer = deleteInteractionData = resetJoystick = nullptr;
    showFaceElements = hideAll = showTavernUI = hideTavernUI = nullptr;
    playSound = nullptr;
    showInterstitial = nullptr;
    loadDialogIndex = nullptr;
    loadPlayerData = nullptr;
}
