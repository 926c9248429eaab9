/*
 * Works out a two- or three-letter language code from POSIX-style environment variables and keeps
 * the one in use in a process-wide string. CodeOf does the parsing for both environment readers,
 * while Set stores what it is given unparsed and then notifies listeners.
 */
#include "engine/platform/SystemLanguage.h"

#include <cstdlib>

namespace engine {
namespace {
std::string& Current() {
    // Allocated once and not deleted, so references from Get stay valid during static destruction.
    static auto* s = new std::string("en");
    return *s;
}
}  // namespace

std::string SystemLanguage::CodeOf(std::string_view locale) {
    size_t end = 0;
    while (end < locale.size() && locale[end] != '_' && locale[end] != '-' && locale[end] != '.' &&
           locale[end] != '@')
        ++end;
    std::string_view code = locale.substr(0, end);
    // "english" stops here with seven letters, while "pt_BR" has already been cut to "pt".
    if (code.size() < 2 || code.size() > 3) return {};
    std::string out;
    for (char c : code) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return {};
        out += c;
    }
    return out;
}

std::string SystemLanguage::FromEnvironment(const Environment& env) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = env(name);
        if (v && *v) {
            locale = v;
            break;
        }
    }
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.") return "en";
    if (const char* list = env("LANGUAGE"); list && *list) {
        std::string_view first(list);
        first = first.substr(0, first.find(':'));
        // With LANGUAGE "de:en" this gives "de"; an unusable first entry falls through to the
        // locale, not to the second entry.
        std::string code = CodeOf(first);
        if (!code.empty()) return code;
    }
    std::string code = CodeOf(locale);
    return code.empty() ? "en" : code;
}

std::string SystemLanguage::FromEnvironment() {
    return FromEnvironment([](const char* name) { return std::getenv(name); });
}

const std::string& SystemLanguage::Get() {
    return Current();
}
void SystemLanguage::Set(std::string code) {
    if (code == Current()) return;
    Current() = std::move(code);
    // The copy keeps the event's argument unchanged for later listeners.
    const std::string now = Current();  // a listener may set it again
    changed().Invoke(now);
}

Event<const std::string&>& SystemLanguage::changed() {
    static auto* e = new Event<const std::string&>();
    return *e;
}

}  // namespace engine
