/*
 * Checks how TextLocalizerUI fills a Text from the localization table: on the first frame its
 * object is active, and again whenever the system language changes. The tests serve a small table,
 * build objects either from a JSON template or by hand, step the world and read the label. Table
 * and language must be set before the step, because that is when the first lookup happens.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LocalizationFixture.h"
#include "engine/assets/LoadError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "text/TextLocalizerUI.h"

namespace {

const char* kTable =
    "\"key\",\"en\",\"ru\"\n"
    "\"trade_buy\",\"Buy\",\"Купить\"\n"
    "\"ui_close\",\"Close\",\"Закрыть\"\n";

// A label object as a layout would write it: the localizer on the panel, pointing at its child's Text.
engine::GameObject* BuildPanel(const char* key) {
    // The key is pasted into the JSON as it is, so it must not hold quotes or backslashes. A
    // template that fails to parse is reported here and gives null, which callers check before
    // use.
    const auto doc = nlohmann::json::parse(std::string(R"({"name": "Panel",
        "components": [{"type": "TextLocalizerUI", "fields": {"textField": "Label", "key": ")") +
                                           key + R"("}}],
        "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"text": "placeholder"}}]}]})");
    engine::LoadError error;
    auto t = engine::Template::Parse(doc, "Panel", "test", error);
    EXPECT_TRUE(t) << error.message;
    return t ? engine::ObjectBuilder::Build(*t, {}, error) : nullptr;
}

}  // namespace

class TextLocalizer : public LocalizationFixture {
  protected:
    engine::World world;
};

TEST_F(TextLocalizer, FillsItsLabelWhenFirstShown) {
    struct Case {
        const char* key;
        const char* language;
        const char* shown;
    } cases[] = {{"trade_buy", "en", "Buy"}, {"trade_buy", "ru", "Купить"}, {"no_such_key", "en", ""}};
    Serve(kTable);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.language);
        // Language and loaded table are static and outlast a case, so both are reset before the
        // panel is built. An unknown key replaces the placeholder with an empty text.
        LocalizationSystem::Unload();
        engine::SystemLanguage::Set(c.language);
        engine::GameObject* panel = BuildPanel(c.key);
        ASSERT_NE(panel, nullptr);
        auto* label = panel->children()[0]->GetComponent<engine::ui::Text>();
        EXPECT_EQ(label->text, "placeholder");  // nothing happens before the first frame it is shown
        world.Step(0.02f);
        EXPECT_EQ(label->text, c.shown);
        // Removes this case's panel before the next case changes the language, which would refill
        // its label.
        engine::DestroyImmediate(panel);
    }
}

TEST_F(TextLocalizer, WaitsUntilItsObjectIsActiveAndUsesItsOwnTextByDefault) {
    Serve(kTable);
    engine::GameObject* button = engine::GameObject::Create("CloseButton");
    // Deactivated before the components are added, so the localizer has its key by the time it
    // first becomes active. No textField is set, which makes it use the Text on its own object.
    button->SetActive(false);
    auto* label = button->AddComponent<engine::ui::Text>();
    button->AddComponent<TextLocalizerUI>()->key = "ui_close";
    world.Step(0.02f);
    EXPECT_EQ(label->text, "");
    button->SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(label->text, "Close");
}

TEST_F(TextLocalizer, WithoutATextItSaysSoAndGoesOn) {
    Serve(kTable);
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<TextLocalizerUI>()->key = "ui_close";
    engine::LogCapture log;
    world.Step(0.02f);
    EXPECT_TRUE(log.Contains("TextLocalizerUI on 'Bare' has no Text to fill with \"ui_close\""));
}

TEST_F(TextLocalizer, RefillsWhenThePlayerPicksAnotherLanguageUntilDestroyed) {
    Serve(kTable);
    LocalizationSystem::Unload();
    engine::SystemLanguage::Set("en");
    engine::GameObject* panel = BuildPanel("ui_close");
    ASSERT_NE(panel, nullptr);
    auto* label = panel->children()[0]->GetComponent<engine::ui::Text>();
    world.Step(0.02f);
    EXPECT_EQ(label->text, "Close");

    engine::SystemLanguage::Set("ru");
    EXPECT_EQ(LocalizationSystem::GetLocalisedValue("trade_buy"), "Купить");  // lookups follow too
    // No Step comes between the language change and this check: the label is refilled during Set
    // itself.
    EXPECT_EQ(label->text, "Закрыть");
    engine::SystemLanguage::Set("en");
    EXPECT_EQ(label->text, "Close");

    engine::DestroyImmediate(panel);
    // No expectation follows; the test passes if both changes go by without a crash.
    engine::SystemLanguage::Set("ru");  // a destroyed localizer is not called
    engine::SystemLanguage::Set("en");
}
