#pragma once
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

/// Opens nothing: logs and keeps every address it is given (headless runs, tests).
class RecordingUrlOpener : public UrlOpener {
  public:
    bool Open(const std::string& url) override;
    /// Addresses opened, oldest first.
    const std::vector<std::string>& opened() const { return _opened; }
    void Clear() { _opened.clear(); }

  private:
    std::vector<std::string> _opened;
};

}  // namespace engine
