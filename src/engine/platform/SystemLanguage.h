#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

/// The player's language as a lower-case code ("en", "ru"), from the locale unless --lang gives one.
class SystemLanguage {
  public:
    using Environment = std::function<const char*(const char*)>;

    /// POSIX order: LC_ALL, else LC_MESSAGES, else LANG; a "C"/"POSIX" or empty locale is "en"; otherwise
    /// the first entry of LANGUAGE when set, else the locale. "ru_RU.UTF-8" gives "ru".
    static std::string FromEnvironment(const Environment& env);
    static std::string FromEnvironment();
    /// The language code of a locale or tag ("pt_BR.UTF-8@euro", "ru-RU", "EN"); empty when it is none.
    static std::string CodeOf(std::string_view locale);

    /// The language in use (the App sets it at start; "en" until then).
    static const std::string& Get();
    /// Chooses the language; raises changed() when it is another than before. Kept as given: the App
    /// passes codes ("en", "ru"), and readers also accept the system's names ("Russian").
    static void Set(std::string code);
    /// Raised with the new code after the language changed, so shown texts can refresh.
    static Event<const std::string&>& changed();
};

}  // namespace engine
