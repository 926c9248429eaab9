/*
 * Supplies the steps from which a concrete group builds its Arrange: collect the children, measure
 * them, find where the content starts, and place each child one axis at a time. Axis 0 runs
 * rightwards from the left edge and axis 1 downwards from the top. Place only stores values on the
 * child; the child's next Apply moves its Transform.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

void LayoutGroup::Children(const RectTransform& self, std::vector<RectTransform*>& out) {
    out.clear();
    for (auto& child : self.gameObject().children()) {
        if (!child->activeInHierarchy()) continue;
        const UiParts& parts = UiParts::Of(*child);
        if (!parts.rect) continue;
        if (parts.element && parts.element->isActiveAndEnabled() && parts.element->ignoreLayout) continue;
        out.push_back(parts.rect);
    }
}

LayoutGroup::ChildSize LayoutGroup::SizeOf(const RectTransform& child, int axis) {
    float min = -1, preferred = -1, flexible = -1;
    const UiParts& parts = UiParts::Of(child.gameObject());
    if (LayoutElement* le = parts.element; le && le->isActiveAndEnabled()) {
        min = axis == 0 ? le->minWidth : le->minHeight;
        preferred = axis == 0 ? le->preferredWidth : le->preferredHeight;
        flexible = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
    }
    // Negative means unset, so an explicit 0 is kept; otherwise the largest size among the enabled
    // graphics is taken.
    if (preferred < 0) {
        for (Graphic* g : parts.graphics) {
            if (!g->isActiveAndEnabled()) continue;
            const Vec2 p = g->preferredSize();
            preferred = std::max(preferred, axis == 0 ? p.x : p.y);
        }
    }
    min = std::max(0.0f, min);
    // Preferred never falls below min: min 50 with preferred 30 gives 50 for both.
    return {min, std::max(min, preferred), std::max(0.0f, flexible)};
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

float LayoutGroup::StartOffset(const Rect& rect, int axis, float required) const {
    const float withPadding = required + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = axis == 0 ? rect.width : rect.height;
    // Width 300, left and right padding 10 and content 100 leave 180; centred, the content starts
    // at 10 + 90 = 100. Content that is too long makes the remainder negative, so centring spills
    // over both ends.
    return (axis == 0 ? padding.left : padding.top) + (available - withPadding) * AlignmentOnAxis(axis);
}

void LayoutGroup::Place(RectTransform& child, int axis, float pos, float size) {
    Vec2 amin = child.anchorMin(), amax = child.anchorMax(), ap = child.anchoredPosition(),
         sd = child.sizeDelta();
    const Vec2 pivot = child.pivot();
    if (axis == 0) {
        if (size < 0) size = sd.x;
        amin.x = amax.x = 0.0f;
        sd.x = size;
        ap.x = pos + size * pivot.x;
    } else {
        if (size < 0) size = sd.y;
        amin.y = amax.y = 1.0f;
        sd.y = size;
        // The anchor is the top edge and y points up, so pos 10, size 40 and pivot 0.5 give -10 -
        // 20 = -30.
        ap.y = -pos - size * (1.0f - pivot.y);
    }
    // anchoredPosition() reflects a direct move of the Transform, so a child that was moved by
    // hand still differs here and is put back.
    if (amin == child.anchorMin() && amax == child.anchorMax() && ap == child.anchoredPosition() &&
        sd == child.sizeDelta())
        return;
    child.SetDrivenValues(amin, amax, ap, sd);
}

void LayoutGroup::Fields(FieldVisitor& v) {
    v("padding", padding);
    v("childAlignment", childAlignment);
}

}  // namespace engine::ui
