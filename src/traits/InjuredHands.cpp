/*
 * Registers the asset kind; the refused attack kind is given in the header.
 */
#include "traits/InjuredHands.h"

#include "engine/assets/AssetDatabase.h"

REGISTER_ASSET_KIND(InjuredHands);
