#pragma once
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Pointer.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class UiSystem;

/// Turns pointer happenings into UI events, for several pointers at once (a finger on the joystick
/// and one on the attack button), each with its own PointerEventData:
/// - down: pointer down to the top-most raycast target's handler (up its hierarchy); the press belongs
///   to that handler, or to the click handler when nothing takes the down;
/// - move: enter/exit as the pointer crosses objects; past pixelDragThreshold from the press, begin drag
///   then drag on the drag handler (a press taken by another object gets its pointer up then);
/// - up: pointer up to the pressed object; click when released over the same click handler it was
///   pressed on, otherwise drop to the handler under the pointer; then end drag to the dragged object.
///   The drop therefore reaches the target before the end of the drag reaches the source.
/// Selection: a press selects what its selectable selects and deselects otherwise; the selected
/// object, and any object a still-held pointer selected, get OnUpdateSelected once per frame.
///
/// Keyboard and gamepad: each frame the UI feeds the input actions "Navigate" (NavigateAxis), "Submit"
/// and "Cancel" in here, so every menu works without a mouse; they are held back while a text field is
/// being edited (it takes the arrows, Return and Escape itself) and while sendNavigationEvents is off.
/// With nothing selected, the first move selects firstSelectedGameObject, else the top-left
/// interactable selectable.
class EventSystem {
  public:
    explicit EventSystem(UiSystem& ui) : _ui(ui) {}

    /// The event system of the current world's UI, or null.
    static EventSystem* current();

    int pixelDragThreshold = 10;
    /// Two presses on one object closer than this (unscaled seconds) count as a double click.
    float multiClickTime = 0.3f;

    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    /// Deselects the old object, then selects the new one (null: nothing). Ignored while a selection
    /// change is under way.
    void SetSelectedGameObject(GameObject* go);

    /// Where keyboard and gamepad focus starts (null: the top-left interactable selectable).
    Ref<GameObject> firstSelectedGameObject;
    /// Stick navigation: a held direction repeats after repeatDelay, then every 1/inputActionsPerSecond
    /// (unscaled seconds); values below deadZone are no direction.
    float repeatDelay = 0.5f;
    float inputActionsPerSecond = 10.0f;
    float deadZone = 0.5f;
    /// Whether the "Navigate", "Submit" and "Cancel" actions reach the UI (off while those keys and
    /// sticks steer the adventurer and no panel is open).
    bool sendNavigationEvents = true;
    /// Raised when Cancel finds no handler on the selected object or above it (close the top panel).
    Event<> onCancel;

    /// One focus step: the selected object's move handlers, or, with nothing (usable) selected, the
    /// first selection. True when something took it.
    bool Navigate(MoveDirection direction);
    /// A 2D navigation value this frame (stick or d-pad): the dominant axis past deadZone moves once,
    /// then repeats while held. True when a move was sent.
    bool NavigateAxis(Vec2 value);
    /// Confirms the selected object (its nearest submit handler). True when one took it.
    bool Submit();
    /// Cancel to the selected object's nearest cancel handler, else onCancel. True when a handler
    /// took it.
    bool Cancel();

    /// Whether the pointer is over a UI raycast target now.
    bool IsPointerOverGameObject(int pointerId = 0) const;
    /// The data of a pointer, or null before it has been seen.
    const PointerEventData* pointerData(int pointerId, PointerButton button = PointerButton::Left) const;

    /// One frame: the frame's pointer happenings in order, the scroll wheel, then selection updates.
    void Process(const std::vector<PointerEvent>& events, Vec2 scroll);
    void ProcessEvent(const PointerEvent& event);
    void SendUpdateSelected();
    /// Forgets every pointer (presses, drags and hovers end without events). Asked from inside a handler,
    /// it happens once the event being delivered is done.
    void Reset();

  private:
    using Key = std::pair<int, int>;
    void Deliver(const PointerEvent& event);
    PointerEventData& Data(int pointerId, PointerButton button, bool isTouch);
    void HandleEnterExit(PointerEventData& d, GameObject* target);
    void Press(PointerEventData& d, GameObject* target);
    void Drag(PointerEventData& d);
    void Release(PointerEventData& d, GameObject* target, bool cancelled);
    void DeselectIfSelectionChanged(GameObject* target);

    bool SelectFirst();

    UiSystem& _ui;
    MoveDirection _heldDirection = MoveDirection::None;
    float _nextRepeat = 0.0f;
    std::map<Key, PointerEventData> _pointers;
    Ref<GameObject> _selected;
    bool _selecting = false;
    int _delivering = 0;  // events being delivered (handlers may ask for a reset meanwhile)
    bool _resetAsked = false;
};

}  // namespace engine::ui
