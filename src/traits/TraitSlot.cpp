/*
 * Shows one of the generator's drawn traits, with TradeNum as the index into OutcomeTraits. Show
 * asks the generator to draw first, so a slot may start before the generator does.
 */
#include "traits/TraitSlot.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "traits/Trait.h"
#include "traits/TraitsGenerator.h"

REGISTER_COMPONENT(TraitSlot);

void TraitSlot::Fields(engine::FieldVisitor& v) {
    v("TradeNum", TradeNum);
    v("_name", _name);
    v("_description", _description);
    v("traitsGenerator", traitsGenerator);
}

void TraitSlot::Start() {
    _traitIcon = nullptr;
    for (engine::ui::Image* image : gameObject().GetComponentsInChildren<engine::ui::Image>(true)) {
        // The search can also return an image on this very object, which must not be taken for the
        // icon.
        if (&image->gameObject() == &gameObject()) continue;
        _traitIcon = image;
        break;
    }
    Show();
}

void TraitSlot::Show() {
    TraitsGenerator* generator = traitsGenerator.Get();
    if (!generator) return;
    generator->EnsureDrawn();
    // Without a trait at this index the slot keeps what it showed.
    if (TradeNum < 0 || TradeNum >= static_cast<int>(generator->OutcomeTraits.size())) return;
    const Trait* trait = generator->OutcomeTraits[TradeNum];
    if (!trait) return;
    if (_name) _name->text = trait->Name();
    if (_description) _description->text = trait->Description();
    if (_traitIcon) _traitIcon->SetSprite(trait->Icon);
}
