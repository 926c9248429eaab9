/*
 * Shows a localized line in a bubble, sized to its text, and hides it after a set time. Say wraps
 * the text, fills the bubble and starts the timer that ends in Hide.
 */
#include "tavern/SpeechBubble.h"

#include <algorithm>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/render/WorldText.h"
#include "text/LocalizationSystem.h"

REGISTER_COMPONENT(SpeechBubble);

void SpeechBubble::Awake() {
    Hide();
}

std::string SpeechBubble::Wrap(std::string_view text, size_t length) {
    std::string out;
    size_t lineChars = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        const size_t chars = engine::Utf8::Length(word);
        if (!word.empty()) {
            // The 1 counts the joining space. With length 10, "one two three four" breaks before
            // "three" (7 + 1 + 5 = 13), while "three four" makes exactly 10 and stays whole.
            if (lineChars > 0 && lineChars + 1 + chars > length) {
                out += '\n';
                lineChars = 0;
            } else if (lineChars > 0) {
                out += ' ';
                ++lineChars;
            }
            out += word;
            lineChars += chars;
        }
        // Skips the space; a run of spaces gives empty words, which add nothing.
        start = end + 1;
    }
    return out;
}

void SpeechBubble::Say(const std::string& key) {
    // A lineLength of zero or less falls back to 34.
    _shown = Wrap(LocalizationSystem::GetLocalisedValue(key), static_cast<size_t>(lineLength > 0 ? lineLength : 34));
    if (line) line->text = _shown;
    if (back) {
        const float lines = 1.0f + static_cast<float>(std::count(_shown.begin(), _shown.end(), '\n'));
        const engine::Vec3 scale = back->transform().localScale();
        // Only the height changes: one line gives 0.70, two give 1.15.
        back->transform().SetLocalScale({scale.x, 0.25f + 0.45f * lines, scale.z});
    }
    if (bubble) bubble->SetActive(true);
    // Without this, the timer of the line before would hide the new one early.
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
    v("back", back);
    v("lineLength", lineLength);
    v("seconds", seconds);
}
