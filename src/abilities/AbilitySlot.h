#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Selectable.h"

class Ability;
namespace engine::ui {
class Image;
}

/// One node of a skill tree (and the base of the quick-bar slots): an ability, its children in the tree,
/// and its state. Locked: the icon grey, no outline. Available (not locked): grey with the outline.
/// Learned: the icon in its own colours, no outline.
///
/// Pointer input (and Submit, for keys and pads) raises the notifications the ability manager hears:
/// click (with an ability), begin drag (a learned slot with an ability: the icon shadowed), drag, end
/// drag (the icon back) and drop.
class AbilitySlot : public engine::ui::Selectable,
                    public engine::ui::IPointerClickHandler,
                    public engine::ui::IBeginDragHandler,
                    public engine::ui::IDragHandler,
                    public engine::ui::IEndDragHandler,
                    public engine::ui::IDropHandler,
                    public engine::ui::ISubmitHandler {
  public:
    EH_COMPONENT(AbilitySlot)

    ::Ability* Ability() const { return _ability; }
    /// Shows the icon in _normalColor, or none in _disabledColor for no ability.
    void Ability(::Ability* value);
    bool IsLocked() const { return _isLocked; }
    /// True paints the icon _locked; false shows the outline unless the node is learned.
    void IsLocked(bool value);
    bool IsUpgraded() const { return _isUpgraded; }
    /// Learned: the icon in _normalColor, the outline hidden, the sound "Upgrade".
    void UpgradeSkill();
    /// Shows the outline.
    void Unlock();
    /// Back to a locked, unlearned node (a record of another adventurer is being applied).
    void ResetNode();
    bool IsDragging() const { return _dragging; }

    /// The handlers, for the pointer and for focus; `at` is the screen point to report.
    void Click();
    void BeginDrag(engine::Vec2 at);
    void Drag(engine::Vec2 at);
    void EndDrag();
    void Dropped();
    engine::Vec2 PointerPosition() const { return _pointer; }

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrop(engine::ui::PointerEventData& eventData) override;
    /// Heard by the manager, which runs the focus version of the drag (see AbilityManager).
    void OnSubmit() override;

    /// Finds the icon (the third image among the slot's own and its descendants') and the outline (its
    /// own image, hidden), then paints the state.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    std::vector<engine::Ref<AbilitySlot>> NextAbilities;
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Image> _outline;
    engine::Event<AbilitySlot*> OnClickEvent;
    engine::Event<AbilitySlot*> OnBeginDragEvent;
    engine::Event<AbilitySlot*> OnDragEvent;
    engine::Event<AbilitySlot*> OnEndDragEvent;
    engine::Event<AbilitySlot*> OnDropEvent;
    engine::Event<AbilitySlot*> OnSubmitEvent;

  protected:
    virtual void Paint();
    void FindParts();
    static void PlaySound(const char* name);

    ::Ability* _ability = nullptr;
    bool _isLocked = true;
    bool _isUpgraded = false;
    engine::Color _normalColor{1, 1, 1, 1};
    engine::Color _shadowColor{0.8f, 0.8f, 0.8f, 0.8f};
    engine::Color _disabledColor{0, 0, 0, 0};
    engine::Color _locked{0.5f, 0.5f, 0.5f, 1};
    bool _dragging = false;
    bool _partsFound = false;
    engine::Vec2 _pointer;
};
