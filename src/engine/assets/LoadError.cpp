/*
 * Keeps one process-wide record of load errors. Report updates the count and the last error before
 * it logs and raises the event, so a handler that calls Count or Last already sees the error it is
 * being told about.
 */
#include "engine/assets/LoadError.h"

#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct State {
    Event<const LoadError&> reported;
    int count = 0;
    std::optional<LoadError> last;
};
State& S() {
    static State* s = new State();  // reported from static teardown too
    return *s;
}
}  // namespace

std::string LoadError::ToString() const {
    std::string out = file.empty() ? std::string("<data>") : file;
    if (!path.empty()) out += ": " + path;
    out += ": " + message;
    return out;
}

void LoadErrors::Report(const LoadError& error) {
    State& s = S();
    ++s.count;
    s.last = error;
    Log::Error(error.ToString());
    s.reported.Invoke(error);
}

Event<const LoadError&>& LoadErrors::reported() {
    return S().reported;
}
int LoadErrors::Count() {
    return S().count;
}
// The pointer is into the shared record: a later Report overwrites what it shows and Reset ends
// it.
const LoadError* LoadErrors::Last() {
    return S().last ? &*S().last : nullptr;
}
// Event subscribers stay subscribed.
void LoadErrors::Reset() {
    S().count = 0;
    S().last.reset();
}

}  // namespace engine
