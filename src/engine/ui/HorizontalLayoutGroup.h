#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

/// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    EH_COMPONENT(HorizontalLayoutGroup)
    void Arrange(RectTransform& self, const Rect& rect) override { ArrangeAlong(self, rect, 0); }
};

}  // namespace engine::ui
