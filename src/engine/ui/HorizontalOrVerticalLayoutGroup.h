#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// A row or a column of children separated by `spacing`. With childControl* the group sets the
/// children's sizes from their min, preferred and flexible sizes; with childForceExpand* spare room is
/// shared out (to the sizes, or to the cells when sizes are not controlled).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    void Fields(FieldVisitor& v) override;

  protected:
    /// Lays the children out along `mainAxis` (0 row, 1 column) and fits them across the other.
    void ArrangeAlong(RectTransform& self, const Rect& rect, int mainAxis);
};

}  // namespace engine::ui
