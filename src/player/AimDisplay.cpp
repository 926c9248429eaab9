/*
 * Switches the aim arrow's sprite on and off; Awake looks for it among the children when none is
 * set and starts with it hidden.
 */
#include "player/AimDisplay.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(AimDisplay);

void AimDisplay::Awake() {
    if (!icon) icon = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    TurnOFFIcon();
}

void AimDisplay::TurnOnIcon() {
    if (icon) icon->SetEnabled(true);
}

void AimDisplay::TurnOFFIcon() {
    if (icon) icon->SetEnabled(false);
}

bool AimDisplay::GetIconState() const {
    // Without an icon this reads as off.
    return icon && icon->enabled();
}

void AimDisplay::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
}
