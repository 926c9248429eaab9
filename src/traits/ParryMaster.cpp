/*
 * Registers the trait as an asset kind and adds no behaviour.
 */
#include "traits/ParryMaster.h"

#include "engine/assets/AssetDatabase.h"

REGISTER_ASSET_KIND(ParryMaster);
