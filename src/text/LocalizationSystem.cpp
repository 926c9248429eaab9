#include "text/LocalizationSystem.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/platform/SystemLanguage.h"

LocalizationSystem::Language LocalizationSystem::language = LocalizationSystem::Language::English;
std::unordered_map<std::string, std::string> LocalizationSystem::localisedEN;
std::unordered_map<std::string, std::string> LocalizationSystem::localizedRU;
bool LocalizationSystem::isInit = false;
CSVloader LocalizationSystem::csvloader;
bool LocalizationSystem::_loadFailed = false;

void LocalizationSystem::Init() {
    csvloader = CSVloader();
    localisedEN.clear();
    localizedRU.clear();
    std::optional<CSVloader::Dictionary> en, ru;
    // Each step logs its own error; the load is all or nothing.
    const bool loaded = csvloader.LoadCSV() && (en = csvloader.GetDictionaryValues("en")) &&
                        (ru = csvloader.GetDictionaryValues("ru"));
    if (loaded) {
        localisedEN = std::move(*en);
        localizedRU = std::move(*ru);
    }
    isInit = loaded;
    _loadFailed = !loaded;
    language = LanguageFromSystemName(engine::SystemLanguage::Get());
}

std::string LocalizationSystem::GetLocalisedValue(const std::string& key) {
    if (!isInit && !_loadFailed) Init();
    const auto& dictionary = language == Language::Russian ? localizedRU : localisedEN;
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? std::string() : found->second;
}

std::string LocalizationSystem::MakeKey(std::string_view name) {
    std::string key(name);
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

LocalizationSystem::Language LocalizationSystem::LanguageFromSystemName(std::string_view name) {
    std::string lower(name);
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

void LocalizationSystem::Unload() {
    localisedEN.clear();
    localizedRU.clear();
    csvloader = CSVloader();
    isInit = false;
    _loadFailed = false;
    language = Language::English;
}
