#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::ui {

/// Clips the elements below it to its rectangle: outside it they neither draw nor take pointers (the
/// viewport of a scroll view). Masks nest: the visible part is where all of them overlap. Its own
/// graphics are not clipped by it.
class RectMask : public Component {
  public:
    EH_COMPONENT(RectMask)
};

}  // namespace engine::ui
