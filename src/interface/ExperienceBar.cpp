/*
 * Shows experience on two sliders and the level in two texts. Hear sets the starting state and
 * subscribes Changed, which moves the trailing bar and restarts the timers; Tick then raises the
 * main bar and hides the display. _heard links the two, letting Tick spot amounts that came
 * without an event.
 */
#include "interface/ExperienceBar.h"

#include <algorithm>
#include <string>

#include "engine/core/FieldIO.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(ExperienceBar);

void ExperienceBar::Fields(engine::FieldVisitor& v) {
    Bar::Fields(v);
    v("Level", Level);
    v("LevelBorder", LevelBorder);
    v("VisualObject", VisualObject);
    v("_displayTime", _displayTime);
}

void ExperienceBar::Hear(PlayerStat& player) {
    if (VisualObject) VisualObject->SetActive(false);
    // The maximum goes first, so the values set next are not cut by an old one.
    SetMaximum(static_cast<float>(player.GetXPToNextLevel(player.Level())));
    _heard = Clamped(static_cast<float>(player.XP()));
    slider->SetValue(_heard);
    changedslider->SetValue(slider->value());
    ShowLevel(player);
    Listen(player.OnXPChanged, [this](float v) { Changed(v); });
}

void ExperienceBar::Changed(float v) {
    v = Clamped(v);
    // Recorded here so that Tick does not take this change for a silent one and skip the
    // animation.
    _heard = v;
    if (PlayerStat* p = player()) SetMaximum(static_cast<float>(p->GetXPToNextLevel(p->Level())));
    if (VisualObject) VisualObject->SetActive(true);
    _timeLeft = _displayTime;
    changedslider->SetValue(v);
    // Tick only raises the main bar, so a fall, say from 90 to 10, is applied at once.
    if (slider->value() > v) slider->SetValue(v);
    damagedHealthShrinkTimer = DAMAGED_HEALTH_SHRINK_TIMER_MAX;
}

void ExperienceBar::ShowLevel(const PlayerStat& player) {
    if (player.Level() == _shownLevel) return;
    _shownLevel = player.Level();
    const std::string text = std::to_string(_shownLevel);
    if (Level) Level->text = text;
    if (LevelBorder) LevelBorder->text = text;
}

void ExperienceBar::Tick(PlayerStat& player, float dt) {
    ShowLevel(player);
    SetMaximum(static_cast<float>(player.GetXPToNextLevel(player.Level())));
    // Experience set without its notification (a record applied on resume): both bars take it quietly.
    const float xp = Clamped(static_cast<float>(player.XP()));
    if (xp != _heard) {
        _heard = xp;
        slider->SetValue(xp);
        changedslider->SetValue(xp);
    }
    damagedHealthShrinkTimer -= dt;
    _timeLeft -= dt;
    // At 100 a second, a frame of 0.02 s adds 2; the minimum stops it at the trailing bar.
    if (damagedHealthShrinkTimer < 0.0f && slider->value() < changedslider->value())
        slider->SetValue(std::min(changedslider->value(), slider->value() + kCatchUpPerSecond * dt));
    if (_timeLeft <= 0.0f && VisualObject && VisualObject->activeSelf()) VisualObject->SetActive(false);
}
