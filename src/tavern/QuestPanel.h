#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class ContractHolder;
class ContractSlot;
namespace engine {
class GameObject;
}

/// The quest book page of the player panel: the adventurer's held contracts with their progress, laid
/// out like the master's window (slots 0-2 regular, 3 major). It reads the current holder each time it
/// draws, so a load that replaces the holder shows at once.
class QuestPanel : public engine::Component {
  public:
    EH_COMPONENT(QuestPanel)

    /// Redraws from the current holder (the page's tab calls it on a window change).
    void UpdateUI();
    ContractHolder* Contracts() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    std::vector<engine::Ref<ContractSlot>> playerSlots;
    engine::Ref<engine::GameObject> playerSlotsParent;
    /// The page's tab in the player panel.
    engine::Ref<engine::GameObject> NavigatorButton;
    /// Set to read another holder than the adventurer's (none: the adventurer's).
    ContractHolder* playerContracts = nullptr;

  private:
    engine::EventSubscription _replaced;
};
