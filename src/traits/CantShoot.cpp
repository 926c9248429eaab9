/*
 * Only registers the asset kind; the refusal itself is inline in the class.
 */
#include "traits/CantShoot.h"

#include "engine/assets/AssetDatabase.h"

REGISTER_ASSET_KIND(CantShoot);
