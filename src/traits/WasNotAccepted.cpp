/*
 * Registers the WasNotAccepted trait as an asset kind and defines nothing else.
 */
#include "traits/WasNotAccepted.h"

#include "engine/assets/AssetDatabase.h"

REGISTER_ASSET_KIND(WasNotAccepted);
