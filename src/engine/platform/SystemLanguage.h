#pragma once
#include <functional>
#include <string>
#include <string_view>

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
    static void Set(std::string code);
};

}  // namespace engine
