/*
 * Selects the process's address opener: an installed one wins, otherwise headless mode is checked
 * on each call to choose between two lazily built defaults.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/platform/Application.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/SystemUrlOpener.h"

namespace engine {
namespace {
std::unique_ptr<UrlOpener>& Installed() {
    static auto* slot = new std::unique_ptr<UrlOpener>();
    return *slot;
}
}  // namespace

UrlOpener& UrlOpener::Current() {
    if (Installed()) return *Installed();
    static auto* recording = new RecordingUrlOpener();
    static auto* system = new SystemUrlOpener();
    if (Application::isHeadless()) return *recording;
    return *system;
}

std::unique_ptr<UrlOpener> UrlOpener::Install(std::unique_ptr<UrlOpener> opener) {
    // After the swap the caller owns the previous opener; dropping it invalidates references
    // obtained from Current.
    std::swap(Installed(), opener);
    return opener;
}

}  // namespace engine
