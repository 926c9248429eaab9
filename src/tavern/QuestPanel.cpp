/*
 * Draws the held contracts into the slots, from the holder set on the panel or else the
 * adventurer's current one. Enabling the page, a replaced holder and outside calls all lead to
 * UpdateUI, which looks the holder up anew each time.
 */
#include "tavern/QuestPanel.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "tavern/ContractSlot.h"
#include "tavern/PlayerContracts.h"

REGISTER_COMPONENT(QuestPanel);

void QuestPanel::Awake() {
    // Slots already set are kept in their order; the parent is searched only when there are none.
    if (playerSlots.empty() && playerSlotsParent)
        for (auto* slot : playerSlotsParent->GetComponentsInChildren<ContractSlot>(true)) playerSlots.push_back(slot);
    _replaced = PlayerContracts::Instance().OnHolderReplaced.Subscribe([this](ContractHolder*) { UpdateUI(); });
}

void QuestPanel::OnEnable() {
    UpdateUI();
}

void QuestPanel::OnDestroy() {
    _replaced.Reset();
}

ContractHolder* QuestPanel::Contracts() const {
    return playerContracts ? playerContracts : &PlayerContracts::Holder();
}

void QuestPanel::UpdateUI() {
    ContractSlot::ShowHolder(Contracts(), playerSlots);
}

void QuestPanel::Fields(engine::FieldVisitor& v) {
    v("playerSlots", playerSlots);
    v("playerSlotsParent", playerSlotsParent);
    v("NavigatorButton", NavigatorButton);
}
