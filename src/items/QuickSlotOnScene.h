#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventHandlers.h"

class QuickSlot;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// A head-up button mirroring one quick slot: its icon and count (a count of 1 shows too). A tap, or its
/// input action while the button shows, raises OnClickEvent; the quick slot then uses its item.
class QuickSlotOnScene : public engine::Component, public engine::ui::IPointerClickHandler {
  public:
    EH_COMPONENT(QuickSlotOnScene)

    /// Shows the quick slot's item and count, or nothing.
    void SetItem(const QuickSlot& quickSlot);
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    /// Finds the icon and the label among the descendants unless given; icon transparent, label empty.
    void Awake() override;
    /// Becomes the mirror of the inventory's quick slot `quickSlotIndex` when one is named.
    void Start() override;
    /// The input action taps the button while it shows.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Event<QuickSlotOnScene*> OnClickEvent;
    /// Which quick slot of the adventurer's inventory this button shows (-1: the slot names it).
    int quickSlotIndex = -1;
    /// The action that taps it ("QuickSlot1"); empty for none.
    std::string action;

    /// The icon and the count; when not set, the first image and the first text below the button.
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Text> _amountText;
};
