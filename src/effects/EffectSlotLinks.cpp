// Where the effect slot meets the interface controls, which are not built yet. Until they exist the slot
// keeps its icon name and text and shows nothing.
#include "effects/EffectSlot.h"

// The slot's Image gets SpriteLibrary::Instance().FindSprite(_icon) (hidden when null) and its Text _ticks.
void EffectSlot::Present() {}
