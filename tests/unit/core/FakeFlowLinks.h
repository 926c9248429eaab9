/*
 * Stands in for five parts of the game that scene flow reaches through link interfaces, and
 * records the calls so that tests can check how often and with what they were made. The
 * constructor puts the object behind the five links and the destructor takes it away, so a test
 * just has to keep one alive.
 */
#pragma once
#include <string>
#include <vector>

#include "core/AccountData.h"
#include "core/DialogIndexLink.h"
#include "core/FlowAudioLink.h"
#include "core/FlowInterfaceLink.h"
#include "core/InterstitialLink.h"
#include "core/PlayerPresenceLink.h"

// The adventurer, interface manager, audio manager, adverts and dialogue as scene flow calls them,
// counting the calls. Registered while it lives.
class FakeFlowLinks : public PlayerPresenceLink,
                      public FlowInterfaceLink,
                      public FlowAudioLink,
                      public InterstitialLink,
                      public DialogIndexLink {
  public:
    FakeFlowLinks() {
        PlayerPresenceLink::Register(this);
        FlowInterfaceLink::Register(this);
        FlowAudioLink::Register(this);
        InterstitialLink::Register(this);
        DialogIndexLink::Register(this);
    }
    ~FakeFlowLinks() override {
        // Without this the links would keep pointing at a destroyed object when the next test
        // runs.
        PlayerPresenceLink::Unregister(this);
        FlowInterfaceLink::Unregister(this);
        FlowAudioLink::Unregister(this);
        InterstitialLink::Unregister(this);
        DialogIndexLink::Unregister(this);
    }

    int shown = 0, hidden = 0, interactionCleared = 0, joystickReset = 0;
    int faceShown = 0, allHidden = 0, tavernShown = 0, tavernHidden = 0;
    int adverts = 0;
    // Names in the order played. In a booted world the game's own AudioManager can hold the sound
    // link instead, and this list then stays empty.
    std::vector<std::string> sounds;
    std::vector<std::vector<int32_t>> dialogLoads;

    void ShowPlayer() override { ++shown; }
    void HidePlayer() override { ++hidden; }
    void DeleteInteractionData() override { ++interactionCleared; }
    void ResetJoystick() override { ++joystickReset; }
    void ShowFaceElements() override { ++faceShown; }
    void HideAll() override { ++allHidden; }
    void ShowTavernUI() override { ++tavernShown; }
    void HideTavernUI() override { ++tavernHidden; }
    void Play(const std::string& name) override { sounds.push_back(name); }
    void ShowInterstitial() override { ++adverts; }
    // Copies the indexes, so a test can still compare them after the account record is gone.
    void LoadDialogIndex(const AccountData& account) override { dialogLoads.push_back(account.dialogIndexes); }
};
