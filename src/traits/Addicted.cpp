/*
 * Only registers the asset kind; the class adds no behaviour to Trait.
 */
#include "traits/Addicted.h"

#include "engine/assets/AssetDatabase.h"

REGISTER_ASSET_KIND(Addicted);
