/*
 * Applying the trait hands the holder's owner to the subclass's Zero; a holder without an owner is
 * left alone.
 */
#include "traits/ZeroingTrait.h"

#include "stats/PlayerStat.h"
#include "traits/TraitHolder.h"

void ZeroingTrait::ApplyTrait(TraitHolder& holder) {
    if (PlayerStat* stats = holder.Owner()) Zero(*stats);
}
