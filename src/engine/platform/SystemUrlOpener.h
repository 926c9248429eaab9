#pragma once
#include <string>

#include "engine/platform/UrlOpener.h"

namespace engine {

/// Starts the desktop's opener (xdg-open) with the address as its one argument: no shell sees it. The
/// opener is reaped in the background so a slow browser never holds up the frame.
class SystemUrlOpener : public UrlOpener {
  public:
    bool Open(const std::string& url) override;
};

}  // namespace engine
