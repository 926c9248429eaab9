/*
 * Keeps one static count of enabled focus panels, so that panels can overlap: closing one of two
 * takes it from 2 to 1 and navigation stays on.
 */
#include "core/NavigationFocus.h"

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

REGISTER_COMPONENT(NavigationFocus);

int NavigationFocus::_shown = 0;

void NavigationFocus::OnEnable() {
    ++_shown;
    Apply();
}

void NavigationFocus::OnDisable() {
    if (_shown > 0) --_shown;
    Apply();
}

bool NavigationFocus::GameplayInputAllowed() {
    return _shown == 0 && engine::Time::timeScale > 0.0f;
}

void NavigationFocus::Apply() {
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->sendNavigationEvents = _shown > 0;
}
