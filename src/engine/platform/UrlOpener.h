#pragma once
#include <memory>
#include <string>

namespace engine {

/// What hands a web address to the system (Application::OpenURL checks the address first). The system
/// backend starts the desktop's opener; tests and headless runs use a recording one.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    /// Opens a checked http(s) address; false when nothing could be started.
    virtual bool Open(const std::string& url) = 0;

    /// The opener in use: the installed one, else the recording one when headless and the system one
    /// otherwise.
    static UrlOpener& Current();
    /// Installs an opener (null: back to the default); returns the previous one.
    static std::unique_ptr<UrlOpener> Install(std::unique_ptr<UrlOpener> opener);
};

}  // namespace engine
