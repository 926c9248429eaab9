/*
 * Start settles which label to use, fills it once and then refills it on each language change.
 * Without a label it warns and never subscribes.
 */
#include "text/TextLocalizerUI.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "text/LocalizationSystem.h"

REGISTER_COMPONENT(TextLocalizerUI);

void TextLocalizerUI::Fields(engine::FieldVisitor& v) {
    v("textField", textField);
    v("key", key);
}

void TextLocalizerUI::Start() {
    if (!textField) textField = gameObject().GetComponent<engine::ui::Text>();
    if (!textField) {
        engine::Log::Warning("TextLocalizerUI on '" + gameObject().name + "' has no Text to fill with \"" +
                             key + "\"");
        return;
    }
    Fill();
    Listen(LocalizationSystem::languageChanged(), [this] { Fill(); });
}

void TextLocalizerUI::Fill() {
    // Tested again because this also runs from language events long after the check in Start.
    if (textField) textField->text = LocalizationSystem::GetLocalisedValue(key);
}
