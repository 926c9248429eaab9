/*
 * Looks the address up in the settings at each press, so nothing is cached in the button.
 */
#include "interface/OpenURL.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SettingsTable.h"

REGISTER_COMPONENT(OpenURL);

void OpenURL::Awake() {
    engine::AnimationEvents::Register(*this, "OpenWebURL", [this] { OpenWebURL(); });
}

bool OpenURL::OpenWebURL() {
    const engine::SettingsTable& table = engine::SettingsTable::Main();
    // Returning false covers both a missing setting, caught here, and an address that Application
    // declines.
    if (!table.Find(URL)) {
        engine::Log::Warning("No URL setting: nothing to open");
        return false;
    }
    return engine::Application::OpenURL(table.GetString(URL));  // refuses anything but http(s)
}
