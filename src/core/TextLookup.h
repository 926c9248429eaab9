#pragma once
#include <string>

/// Localized texts for the panels of this folder, which sits below the localization table: the table
/// registers its lookup when the program starts. Without one, a key reads as itself.
class TextLookup {
  public:
    using Lookup = std::string (*)(const std::string& key);
    static void Set(Lookup lookup);
    static std::string Get(const std::string& key);
};
