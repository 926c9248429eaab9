/*
 * Moves a content rectangle inside a view in answer to drags, the wheel, direct calls and focus
 * changes. These paths end in SetContentPosition, which places the content, measures it in the
 * view's local space and pushes it back within its limits. The drag handlers share a start point
 * and a start position, set when the drag begins. LateUpdate watches the event system's selection
 * and passes a newly focused object below the content to ScrollIntoView.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine::ui {

REGISTER_COMPONENT(ScrollRect);

namespace {
// Box around the four corners of `rt`, measured in the local space of `space`. All four are needed
// because a rotation between the two can make any corner the outermost.
void LocalBounds(const RectTransform& rt, const Transform& space, Vec2& min, Vec2& max) {
    Vec2 c[4];
    rt.GetWorldCorners(c);
    // Seeded from a real corner; starting at zero would wrongly pull the origin into the box.
    min = max = space.InverseTransformPoint(c[0]);
    for (const Vec2& w : c) {
        const Vec2 p = space.InverseTransformPoint(w);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

// Walks up the parents; `root` counts as below itself.
bool Below(const GameObject* go, const GameObject* root) {
    for (; go; go = go->parent()) {
        if (go == root) return true;
    }
    return false;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Vec2& min, Vec2& max) const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return false;
    LocalBounds(*c, v->transform(), min, max);
    return true;
}

// On a screen canvas the pixel position already is the world position, so only a world canvas
// needs the conversion.
Vec2 ScrollRect::LocalPoint(Vec2 screen) const {
    RectTransform* v = View();
    Vec2 world = screen;
    if (Canvas* cv = gameObject().GetComponentInParent<Canvas>();
        cv && cv->renderMode == RenderMode::WorldSpace)
        UiScreen::ScreenToWorld(screen, world);
    return v ? v->transform().InverseTransformPoint(world) : world;
}

void ScrollRect::SetContentPosition(Vec2 pos) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return;
    // Kept to hold a locked axis in place and to tell at the end whether anything moved.
    const Vec2 before = c->anchoredPosition();
    if (!horizontal) pos.x = before.x;
    if (!vertical) pos.y = before.y;
    // The position is applied before the limits are checked, because the bounds can only be
    // measured on the placed content. With a view from 0 to 100 and content from 10 to 250, the
    // shift is -10 and closes the gap on the left.
    c->SetAnchoredPosition(pos);
    Vec2 min, max;
    LocalBounds(*c, v->transform(), min, max);
    const Rect view = v->rect();
    Vec2 shift{};
    // Smaller than the view: at its top left; larger: never leaves a gap at either end.
    if (max.x - min.x <= view.width) {
        shift.x = view.xMin() - min.x;
    } else if (min.x > view.xMin()) {
        shift.x = view.xMin() - min.x;
    } else if (max.x < view.xMax()) {
        shift.x = view.xMax() - max.x;
    }
    if (max.y - min.y <= view.height) {
        shift.y = view.yMax() - max.y;
    } else if (max.y < view.yMax()) {
        shift.y = view.yMax() - max.y;
    } else if (min.y > view.yMin()) {
        shift.y = view.yMin() - min.y;
    }
    // A locked axis is not corrected either, even when its content leaves a gap.
    if (!horizontal) shift.x = 0;
    if (!vertical) shift.y = 0;
    if (shift != Vec2{}) c->SetAnchoredPosition(c->anchoredPosition() + shift);
    // Compared after the correction, so pushing against an end that is already reached raises no
    // event.
    if (c->anchoredPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    Vec2 min, max;
    RectTransform* v = View();
    if (!Bounds(min, max) || !v) return {0.5f, 0.5f};
    const Rect view = v->rect();
    const float spanX = (max.x - min.x) - view.width, spanY = (max.y - min.y) - view.height;
    // With a view from 0 to 100 and content from -50 to 250, the span is 200 and x is 50 / 200 =
    // 0.25. Content that fits has no span to divide by and gives 0.5.
    const float x = spanX > 0 ? (view.xMin() - min.x) / spanX : 0.5f;
    const float y = spanY > 0 ? (view.yMin() - min.y) / spanY : 0.5f;
    return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    Vec2 min, max;
    RectTransform* v = View();
    if (!Bounds(min, max) || !v) return;
    const Rect view = v->rect();
    const float spanX = std::max(0.0f, (max.x - min.x) - view.width);
    const float spanY = std::max(0.0f, (max.y - min.y) - view.height);
    // The reverse of normalizedPosition: finds where the content's lower left corner must lie,
    // then moves by the difference. For a span of 200 and n.x of 0.25, that corner goes 50 left of
    // the view's edge.
    const Vec2 wantMin{view.xMin() - std::clamp(n.x, 0.0f, 1.0f) * spanX,
                       view.yMin() - std::clamp(n.y, 0.0f, 1.0f) * spanY};
    SetContentPosition(content->anchoredPosition() + (wantMin - min));
}

void ScrollRect::ScrollIntoView(const RectTransform& child) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return;
    Vec2 min, max;
    LocalBounds(child, v->transform(), min, max);
    const Rect view = v->rect();
    Vec2 shift{};
    // One edge per axis is brought into line. For a child that sticks out on both sides, the left
    // and the top edge win, before SetContentPosition applies its limits.
    if (min.x < view.xMin())
        shift.x = view.xMin() - min.x;
    else if (max.x > view.xMax())
        shift.x = view.xMax() - max.x;
    if (max.y > view.yMax())
        shift.y = view.yMax() - max.y;
    else if (min.y < view.yMin())
        shift.y = view.yMin() - min.y;
    if (shift != Vec2{}) SetContentPosition(c->anchoredPosition() + shift);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A new press drops a drag that was still marked as running.
    _dragging = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& d) {
    if (d.button != PointerButton::Left || !content) return;
    _dragging = true;
    _pointerStart = LocalPoint(d.pressPosition);  // the content follows the finger from where it pressed
    _contentStart = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& d) {
    if (!_dragging || d.button != PointerButton::Left) return;
    // Measured from the start of the drag and not added up per event, so after the content was
    // held at an end it follows the same point under the pointer again.
    SetContentPosition(_contentStart + (LocalPoint(d.position) - _pointerStart));
}

void ScrollRect::OnEndDrag(PointerEventData& d) {
    if (d.button == PointerButton::Left) _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& d) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 step = d.delta;
    // A wheel step of (0, 1) becomes (-1, 1), which moves the content right by scrollSensitivity;
    // SetContentPosition ignores the y part.
    if (!vertical && step.x == 0) step.x = -step.y;  // a plain wheel scrolls a horizontal list
    // Wheel up shows what is above: the content moves down.
    SetContentPosition(c->anchoredPosition() + Vec2{-step.x, -step.y} * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
    EventSystem* es = EventSystem::current();
    GameObject* focus = es ? es->currentSelectedGameObject() : nullptr;
    // Acts only when the focus changes, so the user can scroll away from the focused object
    // without being pulled back each frame. The stored pointer is compared but never dereferenced.
    if (focus == _lastFocus) return;
    _lastFocus = focus;
    RectTransform* c = content.Get();
    if (!focus || !c || !Below(focus, &c->gameObject())) return;
    if (RectTransform* rt = focus->GetComponent<RectTransform>()) ScrollIntoView(*rt);
}

void ScrollRect::Fields(FieldVisitor& v) {
    v("content", content);
    v("viewport", viewport);
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("scrollSensitivity", scrollSensitivity);
}

}  // namespace engine::ui
