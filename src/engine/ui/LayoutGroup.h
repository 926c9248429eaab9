#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectOffset.h"

namespace engine::ui {

class RectTransform;

/// Base of the layout groups: places the active children (those with a RectTransform and no
/// LayoutElement asking to be ignored) inside the group's rectangle less its padding, measuring from the
/// top-left corner. Children are placed by the UI layout each frame, before they are drawn or hit.
class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Places the children of `self` (whose rectangle is `rect`).
    virtual void Arrange(RectTransform& self, const Rect& rect) = 0;

    void Fields(FieldVisitor& v) override;

  protected:
    struct ChildSize {
        float min, preferred, flexible;
    };
    /// The children taking part, in hierarchy order.
    static void Children(const RectTransform& self, std::vector<RectTransform*>& out);
    /// Min, preferred and flexible size of a child on an axis (0 x, 1 y).
    static ChildSize SizeOf(const RectTransform& child, int axis);
    /// Where content of `required` size starts on an axis, after padding and alignment.
    float StartOffset(const Rect& rect, int axis, float required) const;
    /// 0..1 alignment along an axis (x: left to right; y: top to bottom).
    float AlignmentOnAxis(int axis) const;
    /// Puts a child `pos` from the top-left edge on an axis, `size` long (negative: keep its size).
    static void Place(RectTransform& child, int axis, float pos, float size);
};

}  // namespace engine::ui
