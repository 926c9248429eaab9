/*
 * Computes an element's rectangle and local position from its anchors, pivot, offset and size, and
 * keeps the stored offset and the Transform in step. _written remembers the local position of the
 * last layout; when the Transform no longer matches it, the element was moved directly and the
 * offset is worked out backwards from the new place. Until the first Apply sets _hasWritten,
 * setters only store values; afterwards they lay the element out at once. SetDrivenValues is the
 * exception: it stores and leaves placing to the next Apply. A root overlay canvas takes its size
 * from the screen instead.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

REGISTER_COMPONENT(RectTransform);

namespace {
// Each axis has its own fraction, because the pivot can differ in x and y.
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
bool Finite(Vec2 v) {
    return v.IsFinite();
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? UiParts::Of(*p).rect : nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

bool RectTransform::DrivenByCanvas() const {
    Canvas* c = UiParts::Of(gameObject()).canvas;
    return c && c->renderMode == RenderMode::ScreenSpaceOverlay && c->screenRoot() == c;
}

Rect RectTransform::ParentRectNow() const {
    RectTransform* p = parentRect();
    // Without a parent rectangle the anchors contribute nothing: the reference point is the origin
    // and the size is sizeDelta.
    return p ? p->rect() : Rect{};
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    // A parent 200 wide with its pivot in the middle starts at x -100, so anchors 0.25 and 0.75
    // lie at -50 and 50; pivot 0 then picks -50 and pivot 0.5 picks 0.
    const Vec2 lo = parent.min() + Vec2{parent.width * _anchorMin.x, parent.height * _anchorMin.y};
    const Vec2 hi = parent.min() + Vec2{parent.width * _anchorMax.x, parent.height * _anchorMax.y};
    return Lerp(lo, hi, _pivot);
}

Rect RectTransform::RectIn(const Rect& parent) const {
    Vec2 size;
    if (DrivenByCanvas()) {
        size = UiParts::Of(gameObject()).canvas->screenSize();
    } else {
        // sizeDelta adds to the anchors' span: in a parent 200 wide, anchors 0 to 1 with -20 give
        // 180, while equal anchors make it the size itself.
        size = {parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    }
    // The pivot is the local origin, so the lower-left corner lies at minus the pivot's share of
    // the size.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    // The parent is irrelevant here, as the size comes from the canvas.
    if (DrivenByCanvas()) return RectIn({});
    return RectIn(ParentRectNow());
}

Vec2 RectTransform::anchoredPosition() const {
    if (!_hasWritten || DrivenByCanvas()) return _anchoredPosition;
    const Vec3 local = transform().localPosition();
    const Vec2 now{local.x, local.y};
    // An exact comparison works because _written holds the very floats given to the Transform or
    // read from it.
    if (now == _written) return _anchoredPosition;
    return now - AnchorReference(ParentRectNow());  // the Transform was moved directly
}

void RectTransform::Apply() {
    if (Canvas* c = UiParts::Of(gameObject()).canvas) c->Apply();  // places or lets go of its Transform
    if (DrivenByCanvas()) {
        // The canvas handles the position, so only the rectangle is recorded and _written stays as
        // it was.
        _laidOut = rect();
        return;
    }
    Apply(ParentRectNow());
}

void RectTransform::SetDriver(Component* owner, Driver* driver) {
    // Owner and driver are stored as a pair; if either is null, both are cleared.
    _driverOwner = owner && driver ? owner : nullptr;
    _driver = owner ? driver : nullptr;
}

Component* RectTransform::driver() const {
    return _driver ? _driverOwner.Get() : nullptr;
}

Rect RectTransform::Apply(const Rect& parent) {
    // Runs before anything is read below, so the values the driver stores take effect in this same
    // pass.
    if (_driver) {
        if (_driverOwner) {
            _driver->DriveRect(*this, parent);
        } else {
            // The owner is gone, so its driver pointer is dropped without being called.
            _driver = nullptr;
        }
    }
    Transform& t = transform();
    const Vec3 local = t.localPosition();
    if (!_hasWritten && _anchoredPosition == Vec2{} && !parentRect()) {
        // An element under a scene object (a world canvas above an enemy) is placed by its Transform.
        _anchoredPosition = {local.x, local.y};
    }
    // The offset is recomputed against the parent rectangle passed in, which keeps a directly
    // moved element where it was put.
    if (_hasWritten && Vec2(local.x, local.y) != _written) {
        _anchoredPosition = Vec2{local.x, local.y} - AnchorReference(parent);
    }
    const Vec2 target = AnchorReference(parent) + _anchoredPosition;
    // Skips the write when the position already matches, except on the first pass; z is carried
    // over unchanged.
    if (!_hasWritten || target.x != local.x || target.y != local.y)
        t.SetLocalPosition({target.x, target.y, local.z});
    _written = target;
    _hasWritten = true;
    // Same formula as RectIn but without its canvas case, which the parameterless Apply handles
    // before coming here.
    const Vec2 size{parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                    parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    _laidOut = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    return _laidOut;
}

void RectTransform::Changed() {
    if (!_hasWritten) return;  // still being built: Awake applies
    Apply();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (!Finite(v)) return;
    _anchoredPosition = anchoredPosition();
    _anchorMin = v;
    Changed();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    if (!Finite(v)) return;
    _anchoredPosition = anchoredPosition();
    _anchorMax = v;
    Changed();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (!Finite(min) || !Finite(max)) return;
    // If the Transform was not moved directly, the offset survives the change and the element
    // travels with its anchors: going from 0.5 to 0 on both in a parent 200 wide shifts it 100 to
    // the left.
    _anchoredPosition = anchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(Vec2 v) {
    if (!Finite(v)) return;
    _anchoredPosition = anchoredPosition();
    _pivot = v;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (!Finite(v)) return;
    _anchoredPosition = v;
    if (_hasWritten) {
        // Take the value as the truth even if the Transform was moved since the last layout.
        const Vec3 local = transform().localPosition();
        // Apply then finds no difference between the Transform and _written, so it does not
        // replace the new value with one derived from the old position.
        _written = {local.x, local.y};
    }
    Changed();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (!Finite(v)) return;
    _anchoredPosition = anchoredPosition();
    _sizeDelta = v;
    Changed();
}

Vec2 RectTransform::offsetMin() const {
    const Vec2 ap = anchoredPosition();
    // For a stretched element with sizeDelta -20, pivot 0.5 and offset 0 this gives 10, and
    // offsetMax gives -10: a margin of 10 on both sides.
    return {ap.x - _sizeDelta.x * _pivot.x, ap.y - _sizeDelta.y * _pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 ap = anchoredPosition();
    return {ap.x + _sizeDelta.x * (1 - _pivot.x), ap.y + _sizeDelta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    if (!Finite(v)) return;
    // Moves the lower-left corner and leaves the opposite one in place. Going from 10 to 30 with
    // pivot 0.5 takes sizeDelta from -20 to -40 and the offset from 0 to 10, so offsetMax stays at
    // -10.
    const Vec2 offset = v - offsetMin();
    const Vec2 ap = anchoredPosition();
    _sizeDelta = _sizeDelta - offset;
    SetAnchoredPosition({ap.x + offset.x * (1 - _pivot.x), ap.y + offset.y * (1 - _pivot.y)});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    if (!Finite(v)) return;
    const Vec2 offset = v - offsetMax();
    const Vec2 ap = anchoredPosition();
    _sizeDelta = _sizeDelta + offset;
    // The mirror case: the lower-left corner stays, so the pivot moves by only its own fraction of
    // the change.
    SetAnchoredPosition({ap.x + offset.x * _pivot.x, ap.y + offset.y * _pivot.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    if (!std::isfinite(size)) return;
    const Rect parent = ParentRectNow();
    Vec2 d = _sizeDelta;
    if (axis == Axis::Horizontal) {
        // Removes the part the anchors already span: 150 wide in a parent of 200 with anchors 0 to
        // 1 needs -50.
        d.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    } else {
        d.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    }
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    if (!std::isfinite(inset) || !std::isfinite(size)) return;
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool far = edge == Edge::Right || edge == Edge::Top;  // measured from the max side
    const float anchor = far ? 1.0f : 0.0f;
    Vec2 ap = anchoredPosition();
    Vec2 amin = _anchorMin, amax = _anchorMax, sd = _sizeDelta;
    if (horizontal) {
        amin.x = amax.x = anchor;
        sd.x = size;
        // Inset 10, size 40 and pivot 0.5 give 30 from the left edge, or -30 from the right edge,
        // where inward is negative.
        ap.x = far ? -inset - size * (1 - _pivot.x) : inset + size * _pivot.x;
    } else {
        amin.y = amax.y = anchor;
        sd.y = size;
        ap.y = far ? -inset - size * (1 - _pivot.y) : inset + size * _pivot.y;
    }
    // Stored directly rather than through the setters, so the element is laid out once, by
    // SetAnchoredPosition, with all values in place.
    _anchorMin = amin;
    _anchorMax = amax;
    _sizeDelta = sd;
    SetAnchoredPosition(ap);
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    const Rect r = rect();
    const Transform& t = transform();
    // Each corner goes through the Transform separately, so with rotation the result need not be
    // axis-aligned.
    out[0] = t.TransformPoint({r.xMin(), r.yMin()});
    out[1] = t.TransformPoint({r.xMin(), r.yMax()});
    out[2] = t.TransformPoint({r.xMax(), r.yMax()});
    out[3] = t.TransformPoint({r.xMax(), r.yMin()});
}

void RectTransform::SetDrivenValues(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta) {
    // All four are checked before any is stored, so a bad value never leaves a half-updated
    // placement.
    if (!Finite(anchorMin) || !Finite(anchorMax) || !Finite(anchoredPosition) || !Finite(sizeDelta)) return;
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _sizeDelta = sizeDelta;
    _anchoredPosition = anchoredPosition;
    if (_hasWritten) {
        const Vec3 local = transform().localPosition();
        _written = {local.x, local.y};  // the group's placement wins over a move of the Transform
    }
}

bool RectTransform::SetAnimatedFloat(std::string_view p, float value) {
    if (p == "anchoredPosition.x" || p == "anchoredPosition.y") {
        // Reads both components first so that the one not animated keeps its value; the last
        // letter of the name picks the axis.
        Vec2 a = anchoredPosition();
        (p.back() == 'x' ? a.x : a.y) = value;
        SetAnchoredPosition(a);
        return true;
    }
    if (p == "sizeDelta.x" || p == "sizeDelta.y") {
        Vec2 s = _sizeDelta;
        (p.back() == 'x' ? s.x : s.y) = value;
        SetSizeDelta(s);
        return true;
    }
    // An unknown name changes nothing, and false tells the caller so.
    return false;
}

bool RectTransform::GetAnimatedFloat(std::string_view p, float& value) const {
    if (p == "anchoredPosition.x" || p == "anchoredPosition.y") {
        const Vec2 a = anchoredPosition();
        value = p.back() == 'x' ? a.x : a.y;
        return true;
    }
    if (p == "sizeDelta.x" || p == "sizeDelta.y") {
        value = p.back() == 'x' ? _sizeDelta.x : _sizeDelta.y;
        return true;
    }
    return false;
}

void RectTransform::Awake() {
    // Once this has run, later setters move the Transform immediately.
    Apply();
}

void RectTransform::Fields(FieldVisitor& v) {
    // The visitor gets the stored fields themselves, so no layout happens here; the last written
    // position and laid-out rectangle are derived and left out.
    v("anchorMin", _anchorMin);
    v("anchorMax", _anchorMax);
    v("pivot", _pivot);
    v("anchoredPosition", _anchoredPosition);
    v("sizeDelta", _sizeDelta);
}

}  // namespace engine::ui
