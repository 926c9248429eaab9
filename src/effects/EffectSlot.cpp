#include "effects/EffectSlot.h"

#include "effects/Effect.h"

REGISTER_COMPONENT(EffectSlot);

void EffectSlot::Show(::Effect& shown) {
    Effect = &shown;
    _effectName = shown.EffectName;
    _icon = shown.Icon;
    _ticks = std::to_string(shown.Ticks());
    Present();
}

void EffectSlot::SetTicks(int ticks) {
    _ticks = std::to_string(ticks);
    Present();
}
