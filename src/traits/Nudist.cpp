/*
 * Registers the asset kind; the equipment check is inherited from RequirementTrait.
 */
#include "traits/Nudist.h"

#include "engine/assets/AssetDatabase.h"

REGISTER_ASSET_KIND(Nudist);
