#pragma once
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Graphic;

/// How a selectable shows its state on its target graphic.
enum class Transition { None, ColorTint };

/// How the focus leaves a selectable: not at all, to the nearest one in the direction, or to the
/// selectables named for each direction.
enum class NavigationMode { None, Automatic, Explicit };

/// Base of the controls a pointer operates (Button, Slider, InputField). Tracks its state (normal,
/// highlighted under the mouse, pressed, selected, disabled) and tints targetGraphic for it. Not
/// interactable (its own flag, or a CanvasGroup above with interactable off) it takes no input but still
/// blocks the pointer. A press selects it (see EventSystem).
///
/// Keyboard and gamepad focus: a move sent to the selected selectable selects the nearest interactable
/// one in that direction (Automatic), or the one named for it (Explicit); disabled ones are skipped.
class Selectable : public Component,
                   public IMoveHandler,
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
    NavigationMode navigation = NavigationMode::Automatic;
    /// Explicit navigation targets (null: the focus stays).
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    /// The flag and every CanvasGroup above allow interaction, and the component is active.
    bool IsInteractable() const;
    State currentState() const;
    /// Makes this the event system's selected object.
    void Select();

    /// The selectable the focus goes to from this one in `direction`, or null.
    Selectable* FindSelectableOnMove(MoveDirection direction) const;
    /// The nearest interactable, navigable selectable whose centre lies in `direction` (unit, world
    /// space) from `from`'s centre, preferring those in line over those off to the side; null if none.
    static Selectable* FindNearest(const Selectable& from, Vec2 direction);
    /// Every enabled selectable, in the order they were enabled.
    static const std::vector<Selectable*>& all();
    /// Centre of the element in world space (screen pixels on a screen canvas).
    Vec2 worldCenter() const;

    void OnMove(MoveDirection direction) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    ~Selectable() override;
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
template <>
struct engine::EnumNames<engine::ui::NavigationMode> {
    using M = engine::ui::NavigationMode;
    static constexpr std::pair<M, std::string_view> values[] = {
        {M::None, "None"}, {M::Automatic, "Automatic"}, {M::Explicit, "Explicit"}};
};
