/*
 * Registers the kind; acting and removal stay those of Effect.
 */
#include "effects/PoisonedStabEffect.h"

#include "engine/assets/AssetDatabase.h"

REGISTER_ASSET_KIND(PoisonedStabEffect);
