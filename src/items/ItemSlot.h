#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Selectable.h"

class Item;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// One slot of a panel: an item reference and a unit count, 0 exactly when the slot is empty. Shows the
/// item's icon (the last image under the slot), its count above 1, and its tier on the frame (the image
/// on the slot itself). A Selectable, so keyboard and gamepad focus reach it and Submit clicks it.
///
/// Pointer handlers raise the slot's notifications: click (with an item: OnClickEvent, "Click"), begin
/// drag (with an item: shadow tint, OnBeginDragEvent), drag, end drag (then the normal tint back) and
/// drop. The same handlers serve the MoveItem action, given the point to report.
class ItemSlot : public engine::ui::Selectable,
                 public engine::ui::IPointerClickHandler,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler,
                 public engine::ui::IDropHandler,
                 public engine::ui::ISubmitHandler {
  public:
    EH_COMPONENT(ItemSlot)

    ::Item* Item() const { return item; }
    /// None empties the slot (count 0); an item put into an empty slot counts 1 there.
    virtual void Item(::Item* value);
    int Amount() const { return _amount; }
    /// Negative reads 0; 0 or less empties the slot. An empty slot keeps 0.
    void Amount(int value);
    /// Item and count at once (a swap, a load); a count of 0 or less empties the slot.
    void Set(::Item* value, int amount);
    bool TooltipIsOpened() const { return _tooltipIsOpened; }
    void TooltipIsOpened(bool value) { _tooltipIsOpened = value; }

    /// The slot holds an item of the same ID and the item's stack takes `amount` more.
    bool CanAddStack(const ::Item* other, int amount) const;
    /// Whether the item may be put here (none always may).
    virtual bool CanReceiveItem(const ::Item* other) const;
    /// Colours the frame by the item's tier (white for none).
    virtual void SetTier(const ::Item* other);

    /// The handlers, for the pointer and for the MoveItem action; `at` is the screen point to report.
    void Click();
    void BeginDrag(engine::Vec2 at);
    void Drag(engine::Vec2 at);
    void EndDrag();
    virtual void Dropped();
    /// Where the pointer (or the focus) was at the last drag report, in screen pixels.
    engine::Vec2 PointerPosition() const { return _pointer; }

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrop(engine::ui::PointerEventData& eventData) override;
    void OnSubmit() override;

    /// Finds the icon and the count label.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    /// A fault in the panel's data, as a load error naming the object's path.
    static void ReportFault(const engine::Component& where, const std::string& message);

    engine::Ref<engine::ui::Image> image;
    engine::Event<ItemSlot*> OnClickEvent;
    engine::Event<ItemSlot*> OnBeginDragEvent;
    engine::Event<ItemSlot*> OnDragEvent;
    engine::Event<ItemSlot*> OnEndDragEvent;
    engine::Event<ItemSlot*> OnDropEvent;
    /// After every change of item or count (quick-slot buttons and tooltips follow it).
    engine::Event<ItemSlot*> OnChanged;

  protected:
    /// Shows the item and the count.
    virtual void Refresh();
    /// The icon image and, with `withLabel`, the count label; false when there is no icon image.
    bool FindParts(bool withLabel);

    ::Item* item = nullptr;
    int _amount = 0;
    bool _tooltipIsOpened = false;
    engine::Ref<engine::ui::Text> _amountText;
    engine::Color _normalColor{1, 1, 1, 1};
    engine::Color _shadowColor{0.8f, 0.8f, 0.8f, 0.8f};
    engine::Color _disabledColor{0, 0, 0, 0};
    engine::Vec2 _pointer;
    bool _dragging = false;
};
