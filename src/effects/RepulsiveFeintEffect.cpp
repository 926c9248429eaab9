/*
 * Registers the kind; its behaviour is wholly that of Effect.
 */
#include "effects/RepulsiveFeintEffect.h"

#include "engine/assets/AssetDatabase.h"

REGISTER_ASSET_KIND(RepulsiveFeintEffect);
