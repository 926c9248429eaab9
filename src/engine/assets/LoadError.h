#pragma once
#include <string>

#include "engine/core/Event.h"

namespace engine {

/// A fault in a data file: which file, where in it (a JSON path such as
/// "$.objects[2].components[0].fields.speed", or "line 3, column 7" for a syntax error) and what.
struct LoadError {
    std::string file;
    std::string path;
    std::string message;

    /// "file: path: message" (the path part left out when empty).
    std::string ToString() const;
};

/// The one channel load errors leave through: each is logged once as an error line and announced, so the
/// App can stop with a non-zero status and tests can count them.
class LoadErrors {
  public:
    static void Report(const LoadError& error);
    /// Raised for every reported error.
    static Event<const LoadError&>& reported();
    /// Errors reported since start (or the last Reset).
    static int Count();
    static const LoadError* Last();
    static void Reset();
};

}  // namespace engine
