#pragma once
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class ContractHolder;
class ContractTradeWindow;
class Inventory;
class NPCInventory;
class TradeWindow;

/// Opens the right trade window for the merchant the player interacts with and announces every change,
/// on which the shown window redraws. One per scene: a second one destroys its own object.
class TradeManager : public engine::Component {
  public:
    EH_COMPONENT(TradeManager)

    enum class tradeType : int { tavernKeeper = 0, smith = 1, master = 2, dwarf = 3 };

    static engine::Ref<TradeManager> Instance;

    /// Stores the pair and raises onChangeCallback.
    void Bind(Inventory* inventory, NPCInventory* npc);
    void Bind(ContractHolder* contracts, NPCInventory* npc);
    /// Shows that window with what was bound (see the trade windows), then "TradeOpen".
    void Open(tradeType type);
    /// Raises OnTradeUpgraded (the upgrade itself) and plays "Upgrade".
    void UpgradeTradeUI(tradeType type);
    /// Any trade window shown.
    bool IsOpen() const;
    TradeWindow* Window(tradeType type) const;

    /// The adventurer's bag (the character manager's), or null.
    static Inventory* FindPlayerInventory();
    /// Plays a sound of the game's table (nothing without an audio manager).
    static void Play(std::string_view name);

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Event<> onChangeCallback;
    engine::Ref<Inventory> playerInventory;
    ContractHolder* playerContracts = nullptr;
    engine::Ref<NPCInventory> npcInventory;
    engine::Ref<TradeWindow> KeeperWindow;
    engine::Ref<TradeWindow> SwithWindow;
    engine::Ref<TradeWindow> DwarfWindow;
    engine::Ref<ContractTradeWindow> MasterWindow;
    engine::Event<tradeType> OnTradeUpgraded;
};

template <>
struct engine::EnumNames<TradeManager::tradeType> {
    static constexpr std::pair<TradeManager::tradeType, std::string_view> values[] = {
        {TradeManager::tradeType::tavernKeeper, "tavernKeeper"},
        {TradeManager::tradeType::smith, "smith"},
        {TradeManager::tradeType::master, "master"},
        {TradeManager::tradeType::dwarf, "dwarf"}};
};
