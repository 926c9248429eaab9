#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Animatable.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace engine::ui {

class RectTransform;

/// A value between minValue and maxValue (whole numbers only with wholeNumbers), shown by a fill
/// (its anchors span the filled part; a Filled image takes the fraction as its fillAmount) and a
/// handle placed at the value. While interactable, pressing or dragging sets the value from the
/// pointer's place along the handle's (else the fill's) parent rectangle. onValueChanged is raised when
/// the value changes, not when it is set to what it already is, after the calls written in data (field
/// "onValueChanged", each given the value as its float argument). Clips may animate "value".
class Slider : public Selectable,
               public IDragHandler,
               public IInitializePotentialDragHandler,
               public Animatable {
  public:
    EH_COMPONENT(Slider)
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;
    std::vector<UiCall> onValueChangedCalls;

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    bool wholeNumbers() const { return _whole; }
    /// Setting a bound re-clamps the value (raising onValueChanged when that moves it).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);

    float value() const { return _value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as 0..1 between the bounds (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    /// Along the slider's axis a move steps the value (1 for whole numbers, else a tenth of the
    /// range); across it, the focus moves on.
    void OnMove(MoveDirection direction) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    bool SetAnimatedFloat(std::string_view property, float value) override;
    bool GetAnimatedFloat(std::string_view property, float& value) const override;

    void OnEnable() override;
    void Update() override;
    void Fields(FieldVisitor& v) override;

  private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& d);
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    int axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }

    float _min = 0.0f;
    float _max = 1.0f;
    bool _whole = false;
    float _value = 0.0f;
    float _shown = -1.0f;  // normalised value last shown
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::Slider::Direction> {
    using D = engine::ui::Slider::Direction;
    static constexpr std::pair<D, std::string_view> values[] = {{D::LeftToRight, "LeftToRight"},
                                                                {D::RightToLeft, "RightToLeft"},
                                                                {D::BottomToTop, "BottomToTop"},
                                                                {D::TopToBottom, "TopToBottom"}};
};
