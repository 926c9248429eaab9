#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

/// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    EH_COMPONENT(VerticalLayoutGroup)
    void Arrange(RectTransform& self, const Rect& rect) override { ArrangeAlong(self, rect, 1); }
};

}  // namespace engine::ui
