#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}
class AccountData;
class PlayerData;

/// What scene flow and the menus ask of the parts above them (the adventurer, the head-up display, the
/// audio manager, the adverts, the dialogue, the character manager). Each side registers its own hooks
/// while it lives and clears them when it goes; a hook nobody set is skipped, as a call on an absent
/// `Instance` would be.
class SceneFlowHooks {
  public:
    // The adventurer (PlayerOnScene and its interaction detector); set while one exists.
    static std::function<void()> showPlayer;
    static std::function<void()> hidePlayer;
    static std::function<void()> deleteInteractionData;
    static std::function<void()> resetJoystick;

    // The interface manager; set while one exists.
    static std::function<void()> showFaceElements;
    static std::function<void()> hideAll;
    static std::function<void()> showTavernUI;
    static std::function<void()> hideTavernUI;

    /// AudioManager.Play(name).
    static std::function<void(const std::string&)> playSound;
    /// Asks the interstitial advert to show (it waits 1 s and shows one if one is loaded).
    static std::function<void()> showInterstitial;
    /// DialogSystem.LoadDialogIndex(account).
    static std::function<void(const AccountData&)> loadDialogIndex;
    /// Finds the CharacterManager below a freshly made player interface and hands it the record; false
    /// when the interface holds none.
    static std::function<bool(engine::GameObject& playerInterface, const PlayerData&)> loadPlayerData;

    /// Calls a hook when it is set.
    template <typename Fn, typename... Args>
    static void Call(const Fn& hook, Args&&... args) {
        if (hook) hook(std::forward<Args>(args)...);
    }
    /// Clears every hook (tests, a fresh world).
    static void Reset();
};
