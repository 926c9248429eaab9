#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class RectTransform;

/// A scroll view: `content` (a child of `viewport`, usually with a layout group) moves inside the
/// viewport by dragging and by the wheel, kept so that it always covers the viewport (a content smaller
/// than the viewport sits at its top left). Put a RectMask on the viewport to hide what lies outside;
/// hidden children then take no pointer either. A press on a button inside that turns into a drag
/// scrolls instead of clicking. When the keyboard or gamepad focus moves to a selectable inside the
/// content, the view scrolls it into sight. onValueChanged gets the normalised position.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    EH_COMPONENT(ScrollRect)

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< null: this object's rectangle
    bool horizontal = false;
    bool vertical = true;
    /// Canvas units per wheel step.
    float scrollSensitivity = 40.0f;
    Event<Vec2> onValueChanged;

    /// 0..1 per axis: x 0 shows the left end, y 1 shows the top (0.5 when the content fits).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Moves the content so the rectangle of `child` (below the content) is wholly in view.
    void ScrollIntoView(const RectTransform& child);
    /// Moves the content to `anchoredPosition`, held inside the allowed range.
    void SetContentPosition(Vec2 anchoredPosition);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;

  private:
    RectTransform* View() const;
    /// Content bounds in the viewport's local space (min, max).
    bool Bounds(Vec2& min, Vec2& max) const;
    Vec2 LocalPoint(Vec2 screen) const;

    Vec2 _pointerStart{};
    Vec2 _contentStart{};
    bool _dragging = false;
    const void* _lastFocus = nullptr;
};

}  // namespace engine::ui
