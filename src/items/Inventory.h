#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "items/InventoryLink.h"

class Item;
class ItemSlot;
class PlayerStat;
class QuickSlot;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

/// The adventurer's bag: the inventory slots (the first InventorySlots of them in use), the quick slots,
/// the gold and the kill count. Every slot's notifications are passed on through the panel's own;
/// quick slots pass on their quick drop instead of the plain drop.
///
/// `items` holds one entry per unit taken in (the starting items, AddItem) and loses one per unit taken
/// out; drag and drop leaves it alone. Treasures are counted from it at the end of a run.
class Inventory : public engine::Component, public InventoryLink {
  public:
    EH_COMPONENT(Inventory)

    /// One unit into the first empty slot or the first of the same ID with room, before any hidden slot.
    bool AddItem(Item* item) override;
    /// The same over the quick slots, leaving `items` alone (a stored adventurer's quick slots).
    bool AddQuickSlotItemOnLoad(Item* item);
    /// A stored row back into its own slot (quick slot with `quick`): up to a stack of the item when that
    /// slot is in use and empty. Returns the units placed; the rest is the caller's to add.
    int LoadIntoSlot(size_t index, Item* item, int count, bool quick);
    /// One unit out of the first inventory slot holding this very item.
    bool RemoveItem(Item* item);
    /// Empties the first inventory slot holding this very item.
    bool RemoveItemCompletly(Item* item);
    /// One unit out of this slot (one entry of `items` with it when it is an inventory slot); false when
    /// it is empty.
    bool TakeOne(ItemSlot& slot);
    /// Every slot in use holds something.
    bool IsFull() const;
    /// Hides the inventory slots from `capacity` on, for good.
    void ChangeInventoryCapasity(int capacity);
    int GetInventoryCapacity() const { return InventorySlots; }
    /// The starting items, one each, into the first slots; every other slot emptied; gold shown.
    void SetInventoryOnStart();
    /// Shows Gold and raises OnGoldChanged.
    void UpdateGold();
    /// Empties every slot and `items` (a stored adventurer is loaded into empty panels).
    void Clear();
    bool IsInventorySlot(const ItemSlot& slot) const;
    /// The adventurer whose kill count the label shows.
    void FollowStats(PlayerStat* stats);

    const std::vector<Item*>& Items() const { return items; }
    const std::vector<engine::Ref<ItemSlot>>& ItemSlots() const { return itemSlots; }
    const std::vector<engine::Ref<QuickSlot>>& QuickSlots() const { return quickSlots; }

    /// Collects the slots and passes their notifications on.
    void Awake() override;
    /// Fills itself and follows the kill count.
    void Start() override;
    /// No longer the bag items reach.
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::GameObject> inventoryParent;
    engine::Ref<engine::GameObject> quickSlotsParent;
    engine::Ref<engine::ui::Text> gold;
    engine::Ref<engine::ui::Text> kills;
    std::vector<Item*> items;
    engine::Ref<PlayerStat> playerStat;
    int Gold = 100;
    int InventorySlots = 12;

    engine::Event<ItemSlot*> OnClickEvent;
    engine::Event<ItemSlot*> OnBeginDragEvent;
    engine::Event<ItemSlot*> OnDragEvent;
    engine::Event<ItemSlot*> OnEndDragEvent;
    engine::Event<ItemSlot*> OnDropEvent;
    engine::Event<QuickSlot*> OnQuickDropEvent;
    engine::Event<float> OnGoldChanged;

  private:
    void UpdateKills();
    bool AddTo(const std::vector<ItemSlot*>& slots, Item* item, bool stopAtHidden);
    /// The first inventory slot holding this very object, or null.
    ItemSlot* FindSlot(const Item* item) const;
    void ForgetOne(const Item* item);

    std::vector<engine::Ref<ItemSlot>> itemSlots;
    std::vector<engine::Ref<QuickSlot>> quickSlots;
    engine::Ref<PlayerStat> _followed;  // the adventurer whose kills are listened to
};
