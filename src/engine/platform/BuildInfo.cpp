#include "engine/platform/BuildInfo.h"

// Set by the build on this file alone, so a new commit recompiles nothing else.
#ifndef EH_VERSION
#define EH_VERSION "0.0.0"
#endif
#ifndef EH_COMMIT
#define EH_COMMIT "unknown"
#endif

namespace engine {

const char* BuildInfo::Version() {
    return EH_VERSION;
}

const char* BuildInfo::Commit() {
    return EH_COMMIT;
}

}  // namespace engine
