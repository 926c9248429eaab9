#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Graphic;

/// How a selectable shows its state on its target graphic.
enum class Transition { None, ColorTint };

/// Base of the controls a pointer operates (Button, Slider, InputField). Tracks its state (normal,
/// highlighted under the mouse, pressed, selected, disabled) and tints targetGraphic for it. Not
/// interactable (its own flag, or a CanvasGroup above with interactable off) it takes no input but still
/// blocks the pointer. A press selects it (see EventSystem).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    EH_COMPONENT(Selectable)
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  ///< defaults to a graphic on the same object

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    /// The flag and every CanvasGroup above allow interaction, and the component is active.
    bool IsInteractable() const;
    State currentState() const;
    /// Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Fields(FieldVisitor& v) override;

  protected:
    /// Re-tints for the current state (at once, or with the block's fade).
    void Refresh(bool instant);
    bool pointerDown() const { return _pressCount > 0; }

  private:
    bool _interactable = true;
    int _pressCount = 0;  // pointers holding it down
    int _insideCount = 0;
    bool _selected = false;
    State _shown = State::Normal;
    bool _hasShown = false;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::Transition> {
    static constexpr std::pair<engine::ui::Transition, std::string_view> values[] = {
        {engine::ui::Transition::None, "None"}, {engine::ui::Transition::ColorTint, "ColorTint"}};
};
