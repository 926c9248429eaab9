#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayerData.h"
#include "core/PlayerDataReceiver.h"
#include "core/PlayerRecordSource.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Equipment;
class EquipmentItem;
class Inventory;
class Item;
class ItemSlot;
class PlayerStat;
class QuickSlot;
class Tooltip;
namespace engine {
class Component;
class Template;
}  // namespace engine
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

/// Owns the adventurer's statistics, inventory and equipment on the player interface, and handles what
/// the player does with slots: a click opens the item's tooltip, a drag moves, stacks and swaps, a drop on
/// an equipment slot equips, and the tooltip's buttons equip, unequip, use and drop. Every change of
/// equipment goes out through onEquipmentChanged(new, old); this manager's own listener applies the
/// items' statistics (the new piece's before the old one's come off).
///
/// It is the save's source of the live adventurer (none while a stored one is still being applied), and
/// the receiver of a resumed record: LoadPlayerData turns it back into live state, into empty panels.
class CharacterManager : public engine::Component, public PlayerRecordSource, public PlayerDataReceiver {
  public:
    EH_COMPONENT(CharacterManager)

    /// The first manager created; a later one does not replace it.
    static engine::Ref<CharacterManager> Instance;

    PlayerStat* Stats() const;
    ::Inventory* Inventory() const;
    ::Equipment* Equipment() const;
    void SetStats(PlayerStat* stats);
    void SetSkin(engine::Component* skin);

    /// The tooltip's equip button: from the inventory into the first slot of the item's type.
    void Equip(ItemSlot* slot);
    /// The tooltip's unequip button: into the inventory; false when it is full or nothing is worn.
    bool Unequip(ItemSlot* slot);
    /// Applies a change of equipment to the statistics.
    void UpdateStatsOnEquipmentChanged(EquipmentItem* newItem, EquipmentItem* oldItem);
    /// One unit of the slot's item into the world, beside the adventurer (left of a wall on the right).
    void DropFromInventory(ItemSlot* slot);
    /// Opens the slot's tooltip unless one is open for it.
    void AddTooltip(ItemSlot* slot);
    /// Forgets a closed tooltip; none closes every open one.
    void RemoveTooltip(Tooltip* tooltip);
    /// The attribute requirements of the item (and its traits' say) for the adventurer.
    bool CheckRequirenments(const EquipmentItem& item) const;

    void BeginDrag(ItemSlot* slot);
    void Drag(ItemSlot* slot);
    void EndDrag(ItemSlot* slot);
    /// Stacks onto the target, else swaps when each side takes the other's item, else nothing.
    void Drop(ItemSlot* target);
    /// A drop on a quick slot: consumables only.
    void QuickDrop(QuickSlot* quickSlot);

    /// Hands the statistics over, waits 0.1 s of game time, then applies the record. Until then the save
    /// finds no adventurer.
    void LoadPlayerData(const PlayerData& record) override;
    /// The record applied at once (what the wait leads to).
    void ApplyPlayerData(const PlayerData& record);
    bool IsLoading() const { return _loading; }

    ItemSlot* DraggedSlot() const;
    std::vector<Tooltip*> OpenedTooltips() const;

    /// A named interface sound.
    static void PlaySound(std::string_view name);

    /// Takes Instance and registers as the save's source and the items' adventurer.
    void Awake() override;
    /// The rectangle, the statistics' listener and the panels' notifications.
    void Start() override;
    /// The MoveItem action: picks the focused item up, and sets it down on the next focused slot.
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    // PlayerRecordSource
    std::string GameObjectName() const override;
    float CurrentHealth() const override;
    float CurrentMana() const override;
    float CurrentStamina() const override;
    float AttributeBaseValue(int attribute) const override;
    int32_t Level() const override;
    int32_t Xp() const override;
    int32_t StatPoints() const override;
    int32_t SkillPoints() const override;
    std::string CharacterName() const override;
    int32_t SkinIndex() const override;
    std::vector<int32_t> TraitIds() const override;
    int32_t Gold() const override;
    std::vector<SlotItem> InventorySlots() const override;
    std::vector<SlotItem> QuickSlots() const override;
    std::vector<std::array<int32_t, 2>> Contracts() const override;
    std::vector<std::optional<int32_t>> AbilityQuickSlots() const override;
    std::vector<int32_t> UnlockedAbilities() const override;
    std::vector<std::optional<int32_t>> EquipmentSlots() const override;

    engine::Ref<::Inventory> inventory;
    engine::Ref<::Equipment> equipment;
    engine::Ref<engine::ui::Image> draggableItem;
    const engine::Template* tooltipTemplate = nullptr;
    engine::Ref<engine::Component> Skin;
    engine::Event<EquipmentItem*, EquipmentItem*> onEquipmentChanged;
    engine::Ref<engine::ui::RectTransform> rect;

  private:
    void Stack(ItemSlot& target, ItemSlot& dragged);
    void Swap(ItemSlot& target, ItemSlot& dragged);
    void RaiseEquipmentChanged(EquipmentItem* newItem, EquipmentItem* oldItem);
    void StatsChanged();
    void SetHighlights(const Item* dragged);
    void MoveDragIcon(const ItemSlot& slot);
    void MoveItemByFocus();
    engine::Coroutine LoadAfterWait(PlayerData record);

    // Parts of the game this manager calls into (CharacterManagerLinks.cpp).
    void TakeStatsFromPlayer();
    void LoadContracts(const Int32Rows& rows);
    void LoadTraits(const std::vector<int32_t>& ids);
    void LoadSkin(int32_t skinId);
    void LoadAbilities(const std::vector<int32_t>& unlocked, const std::vector<int32_t>& quickSlots);

    engine::Ref<PlayerStat> _stats;
    engine::Ref<ItemSlot> _draggedSlot;
    engine::Ref<ItemSlot> _focusDrag;  // the slot MoveItem picked up
    std::vector<engine::Ref<Tooltip>> _openedTooltips;
    bool _loading = false;
    bool _wired = false;
};
