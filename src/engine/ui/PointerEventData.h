#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/input/Pointer.h"

namespace engine::ui {

/// What a pointer handler is told: one per pointer (and per mouse button), kept between events so a
/// press, its drag and its release share it. Positions are screen pixels, origin bottom left.
/// Transient inside a handler call: do not store the reference.
struct PointerEventData {
    int pointerId = 0;  ///< 0 the mouse, 1.. touches
    PointerButton button = PointerButton::Left;
    bool isTouch = false;
    Vec2 position;
    Vec2 delta;          ///< movement since the last event of this pointer
    Vec2 pressPosition;  ///< where the press began
    bool pressed = false;
    bool dragging = false;
    /// The press can still become a click (cleared when a drag takes the pointer elsewhere).
    bool eligibleForClick = false;
    /// A drag begins only past the event system's threshold; a handler of InitializePotentialDrag may
    /// clear it to follow the pointer from the first pixel (the joystick does).
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;  ///< unscaled time of the last press

    Ref<GameObject> pointerCurrentRaycast;  ///< top-most UI object under the pointer now
    Ref<GameObject> pointerPressRaycast;    ///< top-most UI object under the pointer when pressed
    Ref<GameObject> pointerEnter;           ///< object the pointer is over (has had enter)
    Ref<GameObject> pointerPress;           ///< object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;        ///< object hit by the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;  ///< object that takes this pointer's drag
    std::vector<Ref<GameObject>> hovered;
    Ref<GameObject> selectedOnPress;  ///< what the press selected (kept selected for updates while held)

    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine::ui
