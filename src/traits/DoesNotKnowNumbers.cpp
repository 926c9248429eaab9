/*
 * Only registers the asset kind; the refused attack type is set inline.
 */
#include "traits/DoesNotKnowNumbers.h"

#include "engine/assets/AssetDatabase.h"

REGISTER_ASSET_KIND(DoesNotKnowNumbers);
