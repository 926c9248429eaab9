/*
 * Drives a two-part bar from one vital of the player. Hear subscribes and sets the opening state,
 * Changed moves the main bar and restarts the delay, and Tick catches unannounced changes and lets
 * the trailing bar fall once the delay has run out. _heard ties the last two together: it holds
 * the clamped value last shown, so an unchanged vital does not restart the delay.
 */
#include "interface/VitalBar.h"

#include <cmath>
#include <string>

#include "engine/core/FieldIO.h"
#include "stats/PlayerStat.h"
#include "stats/Stat.h"

void VitalBar::Fields(engine::FieldVisitor& v) {
    Bar::Fields(v);
    v("Value", Value);
}

std::string VitalBar::Label(float value, float maximum, bool roundUpFraction) {
    value = Clamped(value);
    maximum = Clamped(maximum);
    long long shown = static_cast<long long>(std::trunc(value));
    if (roundUpFraction && value > 0.0f && value < 1.0f) shown = 1;
    return std::to_string(shown) + "/" + std::to_string(static_cast<long long>(std::trunc(maximum)));
}

void VitalBar::Hear(PlayerStat& player) {
    Listen(Heard(player), [this](float v) { Changed(v); });
    SetMaximum(Maximum(player).Value());
    Changed(Current(player));
    // On a fall Changed leaves the trailing bar where it was, so it is set level here; otherwise a
    // newly heard player could open with a loss draining away.
    changedslider->SetValue(slider->value());
}

void VitalBar::Changed(float v) {
    v = Clamped(v);
    _heard = v;
    if (PlayerStat* p = player()) SetMaximum(Maximum(*p).Value());
    if (v > slider->value()) changedslider->SetValue(v);
    slider->SetValue(v);
    damagedHealthShrinkTimer = DAMAGED_HEALTH_SHRINK_TIMER_MAX;
    if (Value) Value->text = Label(v, slider->maxValue(), RoundsUpFraction());
}

void VitalBar::Tick(PlayerStat& player, float dt) {
    SetMaximum(Maximum(player).Value());
    // A vital set without its notification (a record applied on resume) is shown as a change.
    const float current = Clamped(Current(player));
    if (current != _heard) Changed(current);
    damagedHealthShrinkTimer -= dt;
    if (damagedHealthShrinkTimer < 0.0f && changedslider->value() > slider->value())
        changedslider->SetValue(std::max(slider->value(), changedslider->value() - kCatchUpPerSecond * dt));
    if (changedslider->value() < slider->value()) changedslider->SetValue(slider->value());
}
