/*
 * Drives LocalizationSystem through its static lookups: lazy loading, choice of language, key
 * building and failed loads. LocalizationFixture unloads the system and points the resources at
 * temporary folders, so a test first calls Serve and the next lookup reads that table. The loaded
 * state is static, so a test that tries several tables or languages must call Unload between them.
 */
#include <gtest/gtest.h>

#include "LocalizationFixture.h"
#include "engine/core/Log.h"

namespace {
const char* kTable =
    "\"key\",\"en\",\"ru\"\n"
    "\"Health_Potion\",\"Health potion\",\"Зелье здоровья\"\n"
    "\"evade\",\"Evade\",\"Уклонение\"\n";
}

using Localization = LocalizationFixture;

TEST_F(Localization, LoadsOnFirstLookupOnly) {
    Serve(kTable);
    EXPECT_FALSE(LocalizationSystem::isInit);
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("evade"), "Evade");
    EXPECT_TRUE(LocalizationSystem::isInit);
    Serve(std::nullopt);  // nothing reads the table again
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("evade"), "Evade");
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("no_such_key"), "");
}

// Letter case and a region suffix do not matter, but the code must match as a whole: "rus" begins
// with "ru" and still gives English, so a plain prefix test would fail here. Unknown and empty
// languages fall back to English.
TEST_F(Localization, DeviceLanguagePicksTheColumn) {
    struct Case {
        const char* device;
        const char* expected;
    } cases[] = {
        {"ru", "Уклонение"},    {"ru_RU.UTF-8", "Уклонение"}, {"Russian", "Уклонение"},
        {"RU-ru", "Уклонение"}, {"uk_UA.UTF-8", "Evade"},     {"Ukrainian", "Evade"},
        {"de_DE", "Evade"},     {"German", "Evade"},          {"rus", "Evade"},
        {"", "Evade"},
    };
    Serve(kTable);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        LocalizationSystem::Unload();
        engine::SystemLanguage::Set(c.device);
        EXPECT_EQ(LocalizationSystem::GetLocalisedValue("evade"), c.expected);
    }
}

TEST_F(Localization, ItemNamesWithBlanksUseUnderscoredKeys) {
    Serve(kTable);
    EXPECT_EQ(LocalizationSystem::MakeKey("Health Potion"), "Health_Potion");
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue(LocalizationSystem::MakeKey("Health Potion")),
              "Health potion");
    // The suffix is added after MakeKey. "Health_Potion_desc" is not in the table, so the lookup
    // gives an empty text.
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue(LocalizationSystem::MakeKey("Health Potion") + "_desc"),
              "");
}

TEST_F(Localization, FailedLoadIsReportedOnceAndGivesEmptyTexts) {
    struct Case {
        std::optional<std::string> table;
        const char* message;
    } cases[] = {
        {std::nullopt, "Could not load the localization table"},
        {std::string("key,en,ru\n\"evade\",\"Evade\",\"Уклонение\"\n"),
         "header has no column for language \"en\""},
        {std::string("\"key\",\"en\"\n\"evade\",\"Evade\"\n"), "header has no column for language \"ru\""},
    };
    // Unload also clears the remembered failure, so each case tries to load again. The capture has
    // to start before the first lookup, which is the one that logs. In the last case the English
    // column is fine, yet a missing Russian one fails the whole load and leaves English empty too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        LocalizationSystem::Unload();
        Serve(c.table);
        engine::LogCapture log;
        EXPECT_EQ(LocalizationSystem::GetLocalisedValue("evade"), "");
        Serve(kTable);  // a good table appearing later is not picked up by lookups
        for (int i = 0; i < 3; ++i) EXPECT_EQ(LocalizationSystem::GetLocalisedValue("evade"), "");
        EXPECT_EQ(log.Count(c.message), 1);
        EXPECT_FALSE(LocalizationSystem::isInit);
        EXPECT_TRUE(LocalizationSystem::localisedEN.empty());
    }
}
