/*
 * Fills one icon slot from an effect. Show stores the effect and its name, finds the image and
 * text, and sets both; SetTicks later rewrites the number alone.
 */
#include "effects/EffectSlot.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "stats/Effect.h"

REGISTER_COMPONENT(EffectSlot);

void EffectSlot::Fields(engine::FieldVisitor& v) {
    v("Icon", Icon);
    v("Ticks", Ticks);
}

// Fills empty references only, so wired parts win and repeated calls cost little.
void EffectSlot::FindParts() {
    if (!Icon) Icon = gameObject().GetComponentInChildren<engine::ui::Image>();
    if (!Ticks) Ticks = gameObject().GetComponentInChildren<engine::ui::Text>();
}

void EffectSlot::Show(::Effect& shown) {
    Effect = &shown;
    // A copy of the name, so the slot can still be matched without reading the effect.
    _effectName = shown.EffectName;
    FindParts();
    if (engine::ui::Image* image = Icon.Get()) {
        image->sprite = shown.Icon;
        // An effect without an icon would otherwise show a blank square of the image's colour.
        image->SetEnabled(shown.Icon != nullptr);
    }
    SetTicks(shown.Ticks());
}

void EffectSlot::SetTicks(int ticks) {
    FindParts();
    if (engine::ui::Text* text = Ticks.Get()) text->text = std::to_string(ticks);
}
