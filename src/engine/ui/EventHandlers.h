#pragma once

namespace engine::ui {

struct PointerEventData;

/// A step of keyboard or gamepad navigation.
enum class MoveDirection { None, Left, Up, Right, Down };

// Pointer and selection handlers. A component takes an event by implementing the interface
// (`class Slot : public Component, public IDropHandler`). The event system calls every active and
// enabled component of the target object that implements it; when the object hit has none, the event
// goes to the nearest ancestor that has one (an icon inside a slot delivers to the slot).

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
/// Sent to the object that took the press, wherever the pointer is released.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
/// A press and release over the same handler (a drag that left it cancels the click).
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
/// Right after a press, on the object that would take a drag.
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
/// Each move of the pointer while its drag runs (the object must implement this to be dragged at all).
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
/// On the object the drag began on, after the drop has been reported.
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
/// On the object under the pointer where a drag is released (before the source's end of drag).
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
/// Once per frame on the selected object, and on any object a pointer holds pressed that its press
/// selected (so two fingers can hold two buttons).
struct IUpdateSelectedHandler {
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};

/// On the selected object when the player moves the focus (arrows, d-pad, stick); a selectable moves
/// the selection, a slider may change its value instead.
struct IMoveHandler {
    virtual ~IMoveHandler() = default;
    virtual void OnMove(MoveDirection direction) = 0;
};
/// The selected object (or its nearest ancestor that handles it) is confirmed: Enter, gamepad A.
struct ISubmitHandler {
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};
/// Back out of the selected object: Escape, gamepad B (a panel above the button may close).
struct ICancelHandler {
    virtual ~ICancelHandler() = default;
    virtual void OnCancel() = 0;
};

}  // namespace engine::ui
