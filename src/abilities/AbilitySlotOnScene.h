#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventHandlers.h"

class AbilitySlot;
namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

/// A head-up button that casts the ability of one quick slot and shows its cooldown on a bar. A tap, or
/// its input action, counts only while the button shows an icon, is not cooling down and the adventurer
/// lives; it then raises OnClickEvent, which the quick slot hears.
class AbilitySlotOnScene : public engine::Component, public engine::ui::IPointerClickHandler {
  public:
    EH_COMPONENT(AbilitySlotOnScene)

    /// The quick slot's ability icon in (1, 1, 1, 1), or no icon in (0, 0, 0, 0).
    void SetAbility(const AbilitySlot& quickSlot);
    /// Seconds left, and the bar's maximum and value, all become `time`.
    void WakeCooldown(float time);
    /// A cooldown carried over from another button: `left` of `total` seconds (0: ready).
    void ResumeCooldown(float left, float total);
    /// A press: ignored while cooling, with no icon, or once the adventurer's death has begun.
    void Press();
    bool ShowsIcon() const;
    float CooldownLeft() const { return _cooldownTime; }

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    /// Finds the icon and the bar unless given; the icon starts clear, the bar empty. Offers itself to the
    /// ability manager, which may stand in another template.
    void Awake() override;
    void OnDestroy() override;
    /// The buttons alive now, in order of creation.
    static const std::vector<AbilitySlotOnScene*>& All();
    /// Counts the cooldown down by the frame's game time; reads the action.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Slider> _slider;
    float _cooldownTime = 0.0f;
    /// The input action that presses it ("Ability1"); empty for none.
    std::string action;
    /// Which quick slot of the ability manager it shows (0 to 2; -1: none).
    int quickSlotIndex = -1;
    engine::Event<AbilitySlotOnScene*> OnClickEvent;
};
