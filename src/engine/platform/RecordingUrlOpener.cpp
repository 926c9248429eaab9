/*
 * Records each address in call order, logs it and always reports success.
 */
#include "engine/platform/RecordingUrlOpener.h"

#include "engine/core/Log.h"

namespace engine {

bool RecordingUrlOpener::Open(const std::string& url) {
    Log::Info("OpenURL (headless): " + url);
    _opened.push_back(url);
    return true;
}

}  // namespace engine
