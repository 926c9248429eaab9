/*
 * Makes the click callable by name and exposes the button's image and attribute to the data.
 */
#include "traits/StatButton.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(StatButton);

void StatButton::Awake() {
    engine::AnimationEvents::Register(*this, "OnClick", [this] { OnClick(); });
}

void StatButton::Fields(engine::FieldVisitor& v) {
    v("image", image);
    v("statType", statType);
}
