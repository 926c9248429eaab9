#include "stats/ModifierSource.h"

ModifierSource ModifierSource::New() {
    // Main thread only, like every statistic; 2^64 identities never run out.
    static uint64_t last = 0;
    return ModifierSource(++last);
}
