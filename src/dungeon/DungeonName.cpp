/*
 * Shows the banner tab and schedules its removal after the display time.
 */
#include "dungeon/DungeonName.h"

#include "engine/core/FieldIO.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(DungeonName);

void DungeonName::Fields(engine::FieldVisitor& v) {
    v("Name", Name);
    v("DisplayTime", DisplayTime);
    v("label", label);
    v("DisplayTab", DisplayTab);
}

void DungeonName::DisplayName() {
    if (auto* tab = DisplayTab.Get()) tab->SetActive(true);
    Invoke(
        [this] {
            // The tab is a separate reference and may lie outside this object, so destroying the
            // object alone might leave it visible.
            if (auto* tab = DisplayTab.Get()) tab->SetActive(false);
            engine::Destroy(&gameObject());
        },
        DisplayTime);
}
