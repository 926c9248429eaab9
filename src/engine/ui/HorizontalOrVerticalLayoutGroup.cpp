/*
 * Places children one after another along a main axis and fits each one separately across the
 * other. ArrangeAlong handles both axes in one loop: on the main axis it first totals the
 * children's sizes, then walks them again handing out the room, while the cross axis needs no
 * totals. The same size rule feeds both passes, so the totals agree with the cells.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/FieldIO.h"
#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(RectTransform& self, const Rect& rect, int mainAxis) {
    std::vector<RectTransform*> children;
    Children(self, children);
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    for (int axis = 0; axis < 2; ++axis) {
        const bool control = axis == 0 ? childControlWidth : childControlHeight;
        const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
        const float size = axis == 0 ? rect.width : rect.height;
        const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
        auto sizes = [&](const RectTransform& c) {
            ChildSize s = control ? SizeOf(c, axis) : ChildSize{0, 0, 0};
            // An uncontrolled child has its current size as both minimum and preferred, so it
            // can't be squeezed; only its cell can grow, through the expand flag.
            if (!control) {
                const float current = axis == 0 ? c.sizeDelta().x : c.sizeDelta().y;
                s = {current, current, 0};
            }
            if (expand) s.flexible = std::max(s.flexible, 1.0f);
            return s;
        };
        if (axis != mainAxis) {
            const float inner = size - pad;
            for (RectTransform* c : children) {
                const ChildSize s = sizes(*c);
                // With 80 inside the padding and a preferred size of 50, a child takes 50, or the
                // full 80 once it is flexible. The minimum wins when the room is smaller.
                const float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
                const float start = StartOffset(rect, axis, required);
                if (control) {
                    Place(*c, axis, start, required);
                } else {
                    const float own = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
                    Place(*c, axis, start + (required - own) * AlignmentOnAxis(axis), -1);
                }
            }
            continue;
        }
        float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
        for (size_t i = 0; i < children.size(); ++i) {
            const ChildSize s = sizes(*children[i]);
            totalMin += s.min + (i ? spacing : 0);
            totalPreferred += s.preferred + (i ? spacing : 0);
            totalFlexible += s.flexible;
        }
        float pos = axis == 0 ? padding.left : padding.top;
        float perFlexible = 0;
        const float surplus = size - totalPreferred;
        if (surplus > 0) {
            if (totalFlexible == 0) {
                // Nobody takes the surplus, so the whole run is aligned instead. The padding comes
                // off because StartOffset is given the content's size alone.
                pos = StartOffset(rect, axis, totalPreferred - pad);
            } else {
                perFlexible = surplus / totalFlexible;
            }
        }
        // How far sizes get from minimum to preferred: totals of 100 and 200 in a size of 150 give
        // 0.5 for every child. Equal totals would divide by zero.
        const float lerp = totalMin != totalPreferred
                               ? Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin))
                               : 0.0f;
        for (RectTransform* c : children) {
            const ChildSize s = sizes(*c);
            const float cell = Mathf::Lerp(s.min, s.preferred, lerp) + s.flexible * perFlexible;
            if (control) {
                Place(*c, axis, pos, cell);
            } else {
                const float own = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
                // The child keeps its size and is aligned in its cell: 50 wide in a cell of 150 at
                // alignment 0.5 starts 50 in.
                Place(*c, axis, pos + (cell - own) * AlignmentOnAxis(axis), -1);
            }
            pos += cell + spacing;
        }
    }
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v("spacing", spacing);
    v("childForceExpandWidth", childForceExpandWidth);
    v("childForceExpandHeight", childForceExpandHeight);
    v("childControlWidth", childControlWidth);
    v("childControlHeight", childControlHeight);
    v("reverseArrangement", reverseArrangement);
}

}  // namespace engine::ui
