#include "effects/RepulsiveFeintEffect.h"

#include "effects/EffectKinds.h"

REGISTER_EFFECT(RepulsiveFeintEffect);
