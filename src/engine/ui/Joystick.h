#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };
/// Fixed stays where it is laid out; Floating jumps under the finger at each press (hidden while
/// untouched); Dynamic jumps too and follows a finger that pulls past moveThreshold.
enum class JoystickType { Fixed, Floating, Dynamic };

/// The on-screen stick. One pointer owns it from its press to its release (other fingers pressing it
/// meanwhile are ignored). The input is the pointer's offset from the background's centre in units of
/// the background's half size, cut to length 1; below deadZone it reads zero. The handle shows it
/// (handleRange × the radius at full tilt). Horizontal() and Vertical() are its components (snapped to
/// -1/0/1 with snapX / snapY), Direction() both.
class Joystick : public Component,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
  public:
    EH_COMPONENT(Joystick)

    float handleRange = 1.0f;
    float deadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    JoystickType joystickType = JoystickType::Fixed;
    float moveThreshold = 1.0f;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    float Horizontal() const;
    float Vertical() const;
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    /// Centres the stick and lets go of the pointer holding it (it must press again to steer).
    void ResetInput();
    /// The pointer holding it, or -1.
    int activePointer() const { return _pointerId; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void Awake() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

  private:
    float Snap(float value, bool horizontal) const;
    void MoveBackgroundTo(Vec2 screenPoint);
    Vec2 _input{};
    int _pointerId = -1;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::AxisOptions> {
    static constexpr std::pair<engine::ui::AxisOptions, std::string_view> values[] = {
        {engine::ui::AxisOptions::Both, "Both"},
        {engine::ui::AxisOptions::Horizontal, "Horizontal"},
        {engine::ui::AxisOptions::Vertical, "Vertical"}};
};
template <>
struct engine::EnumNames<engine::ui::JoystickType> {
    static constexpr std::pair<engine::ui::JoystickType, std::string_view> values[] = {
        {engine::ui::JoystickType::Fixed, "Fixed"},
        {engine::ui::JoystickType::Floating, "Floating"},
        {engine::ui::JoystickType::Dynamic, "Dynamic"}};
};
