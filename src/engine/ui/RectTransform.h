#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/render/Animatable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

/// The rectangle of a UI element inside its parent's rectangle: anchors (fractions of the parent's
/// rectangle, min and max corners), pivot (fraction of this rectangle), anchoredPosition (the pivot's
/// offset from the anchor point, i.e. the anchors' lerp by the pivot) and sizeDelta (size beyond the
/// anchors' span). Units are canvas units (1920×1080 reference pixels for a screen canvas).
///
/// The object's Transform holds the resulting local position, so moving the Transform directly (a drag
/// icon following the pointer) moves the element too: the anchored position follows at the next
/// layout. Scale and rotation stay the Transform's. A root screen canvas drives its own rectangle; an
/// element whose parent has no RectTransform (a world canvas) keeps the Transform's position unless an
/// anchored position was given. Clips move and size it through "anchoredPosition.x", ".y",
/// "sizeDelta.x" and ".y".
class RectTransform : public Component, public Animatable {
  public:
    EH_COMPONENT(RectTransform)
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    /// Both anchors at once.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    /// Lower-left and upper-right corners relative to the anchors' corners.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    /// Makes the rectangle `size` wide (or high) without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one edge of the parent, `inset` from it, `size` along that axis (layout groups).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// This rectangle in local space (relative to the pivot).
    Rect rect() const;
    /// Corners in world space (screen pixels for a screen canvas): lower-left, upper-left, upper-right,
    /// lower-right.
    void GetWorldCorners(Vec2 out[4]) const;
    /// The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;
    /// The nearest canvas at or above this element, or null.
    Canvas* canvas() const;

    /// Writes the Transform's local position from the anchored position (after taking over a move made
    /// on the Transform). Run by the UI layout each frame and by every setter.
    void Apply();
    /// The same with the parent's rectangle already known (top-down layout); returns this rectangle.
    /// Not for a root screen canvas (the canvas places that one).
    Rect Apply(const Rect& parentRect);
    /// The rectangle the last layout found (valid after the UI's layout pass this frame).
    const Rect& laidOutRect() const { return _laidOut; }

    /// A component that sets this rectangle from outside (a safe area): asked to, with the parent's
    /// rectangle, just before every layout of this element, and it writes through SetDrivenValues.
    class Driver {
      public:
        virtual void DriveRect(RectTransform& rect, const Rect& parentRect) = 0;

      protected:
        ~Driver() = default;
    };
    /// `owner` drives this rectangle through `driver` (usually the same object) until it is destroyed or
    /// SetDriver(nullptr, nullptr) lets go.
    void SetDriver(Component* owner, Driver* driver);
    /// The component that drives this rectangle now, or null.
    Component* driver() const;

    /// Layout groups place their children with this: the values are taken as they are and the next
    /// Apply places the Transform (no Apply here, the layout pass applies right after).
    void SetDrivenValues(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);

    bool SetAnimatedFloat(std::string_view property, float value) override;
    bool GetAnimatedFloat(std::string_view property, float& value) const override;

    void Awake() override;
    void Fields(FieldVisitor& v) override;

  private:
    Rect ParentRectNow() const;
    Vec2 AnchorReference(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;
    bool DrivenByCanvas() const;
    void Changed();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{100.0f, 100.0f};
    Vec2 _written{};              // the local position last written to the Transform
    Ref<Component> _driverOwner;  // reads null once the driver is gone, so _driver is never left dangling
    Driver* _driver = nullptr;
    Rect _laidOut{};
    bool _hasWritten = false;
};

}  // namespace engine::ui
