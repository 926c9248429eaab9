/*
 * Answers text lookups from two in-memory dictionaries, English and Russian, which one CSV load
 * fills together. The first GetLocalisedValue runs Init, which also sets the language and starts
 * following the system's; later lookups only pick a dictionary by `language` and search it. The
 * state is static, so every caller shares one table. A language change switches the dictionary and
 * raises languageChanged, with no reload.
 */
#include "text/LocalizationSystem.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "core/TextLookup.h"
#include "engine/platform/SystemLanguage.h"

LocalizationSystem::Language LocalizationSystem::language = LocalizationSystem::Language::English;
std::unordered_map<std::string, std::string> LocalizationSystem::localisedEN;
std::unordered_map<std::string, std::string> LocalizationSystem::localizedRU;
bool LocalizationSystem::isInit = false;
CSVloader LocalizationSystem::csvloader;
bool LocalizationSystem::_loadFailed = false;

namespace {
// Follows the player's language for the life of the process; the table itself holds both languages.
void FollowSystemLanguage() {
    // A function-local static is built once, so running Init again after Unload adds no second
    // handler.
    static engine::EventSubscription subscription =
        engine::SystemLanguage::changed().Subscribe([](const std::string& code) {
            const auto before = LocalizationSystem::language;
            LocalizationSystem::language = LocalizationSystem::LanguageFromSystemName(code);
            // Compares languages, not codes: going from "ru" to "ru_RU" raises nothing.
            if (LocalizationSystem::language != before) LocalizationSystem::languageChanged().Invoke();
        });
}
}  // namespace

engine::Event<>& LocalizationSystem::languageChanged() {
    static engine::Event<> event;
    return event;
}

void LocalizationSystem::Init() {
    csvloader = CSVloader();
    localisedEN.clear();
    localizedRU.clear();
    std::optional<CSVloader::Dictionary> en, ru;
    // Each step logs its own error; the load is all or nothing.
    const bool loaded = csvloader.LoadCSV() && (en = csvloader.GetDictionaryValues("en")) &&
                        (ru = csvloader.GetDictionaryValues("ru"));
    // The dictionaries are filled only once both columns are read, so a table with "en" but no
    // "ru" leaves both empty.
    if (loaded) {
        localisedEN = std::move(*en);
        localizedRU = std::move(*ru);
    }
    // Init sets exactly one of these two flags; both false means no attempt yet, the state in
    // which a lookup loads.
    isInit = loaded;
    _loadFailed = !loaded;
    language = LanguageFromSystemName(engine::SystemLanguage::Get());
    FollowSystemLanguage();
}

namespace {
// The panels below this folder read their texts through this.
const bool g_lookupSet = (TextLookup::Set(&LocalizationSystem::GetLocalisedValue), true);
}  // namespace

std::string LocalizationSystem::GetLocalisedValue(const std::string& key) {
    if (!isInit && !_loadFailed) Init();
    const auto& dictionary = language == Language::Russian ? localizedRU : localisedEN;
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? std::string() : found->second;
}

// Works blank by blank, so two in a row give two underscores; tabs and letter case stay.
std::string LocalizationSystem::MakeKey(std::string_view name) {
    std::string key(name);
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

LocalizationSystem::Language LocalizationSystem::LanguageFromSystemName(std::string_view name) {
    std::string lower(name);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "russian") return Language::Russian;
    // Locale codes: "ru", "ru_RU", "ru-RU", "ru_RU.UTF-8", "ru@..."; not "rus" or "run".
    if (lower.size() >= 2 && lower.compare(0, 2, "ru") == 0 &&
        (lower.size() == 2 || lower[2] == '_' || lower[2] == '-' || lower[2] == '.' || lower[2] == '@')) {
        return Language::Russian;
    }
    return Language::English;
}

// Clearing both flags lets the next lookup run Init; the language subscription stays in place.
void LocalizationSystem::Unload() {
    localisedEN.clear();
    localizedRU.clear();
    csvloader = CSVloader();
    isInit = false;
    _loadFailed = false;
    language = Language::English;
}
