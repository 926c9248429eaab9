#pragma once
#include <vector>

#include "items/Contract.h"
#include "tavern/TradeSlot.h"

class ContractHolder;
namespace engine {
class GameObject;
}

/// A cell showing one held contract of its type: its description, reward and progress.
class ContractSlot : public TradeSlot {
  public:
    EH_COMPONENT(ContractSlot)

    /// A contract of the slot's type fills it; anything else (none included) empties it.
    void ShowContract(Contract* contract);
    /// The holder's contracts over display slots laid out as 0-2 regular, 3 major: regular ones fill
    /// the slots from 0 in holder order, the rest of 0-2 empty, the major one goes to 3.
    static void ShowHolder(const ContractHolder* holder, const std::vector<engine::Ref<ContractSlot>>& slots);

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::GameObject> Child;
    /// Shown while the slot is empty (optional).
    engine::Ref<engine::GameObject> Empty;
    engine::Ref<engine::ui::Text> Description;
    engine::Ref<engine::ui::Text> Value;
    engine::Ref<engine::ui::Text> CurrentValue;
    engine::Ref<engine::ui::Text> AimValue;
    Contract::contractType type = Contract::contractType::Regular;
};
