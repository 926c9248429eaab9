#pragma once
#include <cstdint>

#include "engine/core/Vec2.h"

namespace engine {

/// Which mouse button a pointer event comes from; touches are always Left.
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

enum class PointerPhase { Down, Move, Up, Cancel };

/// One pointer happening, in screen pixels with the origin at the bottom left (y up).
/// Pointer 0 is the mouse; touches are pointers 1, 2, ... (the lowest free number while the finger is down).
struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Move;
    Vec2 position;
    PointerButton button = PointerButton::Left;
    bool isTouch = false;
};

/// A pointer as it stands after this frame's events.
struct PointerState {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  ///< movement during this frame
    bool pressed = false;
    bool isTouch = false;
};

}  // namespace engine
