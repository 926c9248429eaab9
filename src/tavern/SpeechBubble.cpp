#include "tavern/SpeechBubble.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"
#include "text/LocalizationSystem.h"

REGISTER_COMPONENT(SpeechBubble);

void SpeechBubble::Awake() {
    Hide();
}

void SpeechBubble::Say(const std::string& key) {
    _shown = LocalizationSystem::GetLocalisedValue(key);
    if (line) line->text = _shown;
    if (bubble) bubble->SetActive(true);
    if (_hide) CancelInvoke(_hide);
    _hide = Invoke([this] { Hide(); }, seconds);
}

void SpeechBubble::Hide() {
    _hide = 0;
    if (bubble) bubble->SetActive(false);
}

bool SpeechBubble::Showing() const {
    return bubble && bubble->activeSelf();
}

void SpeechBubble::Fields(engine::FieldVisitor& v) {
    v("bubble", bubble);
    v("line", line);
    v("seconds", seconds);
}
