#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Event.h"
#include "text/CSVloader.h"

/// Every text the player reads, looked up by key in the language of the device. The table is loaded
/// on the first lookup and kept for the life of the process.
///
/// Keys (assets/localization.csv; its test lists every key the data and code ask for):
/// - items, contracts and abilities: the authored name with blanks as "_" (MakeKey), "+_desc";
/// - traits: the same from `_name`, plus "_desc" and "_brief_desc";
/// - interaction prompts: the action name with blanks as "_" ("to tavern" -> "to_tavern");
/// - dialogue: the speaker's name, "dialog_<speaker>_<n>" from 0 without gaps, "dialog_<speaker>_temp";
/// - fixed labels of layouts: "ui_..." keys named by their TextLocalizerUI.
class LocalizationSystem {
  public:
    enum class Language { English = 0, Russian = 1 };

    static Language language;
    static std::unordered_map<std::string, std::string> localisedEN;
    static std::unordered_map<std::string, std::string> localizedRU;
    static bool isInit;
    static CSVloader csvloader;

    /// Loads the table (the resource "localization") and picks the language: Russian when the device
    /// language (engine::SystemLanguage) is Russian, else English. A table that cannot be read, or whose
    /// header lacks a language column, logs one error and leaves both dictionaries empty.
    static void Init();
    /// The text of `key` in the current language; empty when the key is missing (or the table failed
    /// to load). Loads the table on first use; a failed load is not retried by lookups.
    static std::string GetLocalisedValue(const std::string& key);

    /// The key of an authored name (item, ability, trait, action): every blank becomes "_".
    static std::string MakeKey(std::string_view name);

    /// Russian for a Russian language name or code, English for anything else.
    static Language LanguageFromSystemName(std::string_view name);
    /// Forgets the loaded table so the next lookup loads it again (tests and tools).
    static void Unload();

    /// Raised after the language followed a change of the player's language (engine::SystemLanguage),
    /// so shown texts can look their keys up again.
    static engine::Event<>& languageChanged();

  private:
    static bool _loadFailed;
};
