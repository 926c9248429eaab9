#include "effects/PoisonedStabEffect.h"

#include "effects/EffectKinds.h"

REGISTER_EFFECT(PoisonedStabEffect);
