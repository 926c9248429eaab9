/*
 * Registers the trait as an asset kind and defines no behaviour here.
 */
#include "traits/Jugernaut.h"

#include "engine/assets/AssetDatabase.h"

REGISTER_ASSET_KIND(Jugernaut);
