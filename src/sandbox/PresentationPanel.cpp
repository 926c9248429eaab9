/*
 * Connects the panel's controls to one status line. Start subscribes to the button, slider and
 * name field, and each event ends in Refresh, which rebuilds the whole line from the current
 * values. Every reference may be left empty; its part is then skipped.
 */
#include "sandbox/PresentationPanel.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace sandbox {

using namespace engine;

REGISTER_COMPONENT(PresentationPanel);

void PresentationPanel::Start() {
    if (ui::Button* b = button.Get()) {
        _onClick = b->onClick.Subscribe([this] {
            ++_presses;
            // A missing source or clip only silences the click; the press is still counted.
            if (AudioSource* s = clickSound.Get(); s && s->clip()) s->PlayOneShot(s->clip());
            Refresh();
        });
    }
    if (ui::Slider* s = slider.Get()) _onSlide = s->onValueChanged.Subscribe([this](float) { Refresh(); });
    if (ui::InputField* f = nameField.Get())
        _onName = f->onEndEdit.Subscribe([this](const std::string&) { Refresh(); });
    // Fills the line before the first input arrives.
    Refresh();
}

void PresentationPanel::Refresh() {
    ui::Text* t = status.Get();
    if (!t) return;
    std::string line = "Presses: " + std::to_string(_presses);
    // The normalized value is rounded to a whole percentage, so 0.756 shows as 76%.
    if (ui::Slider* s = slider.Get())
        line +=
            "   Volume: " + std::to_string(static_cast<int>(std::lround(s->normalizedValue() * 100))) + "%";
    if (ui::InputField* f = nameField.Get(); f && !f->text().empty()) line += "   Hello, " + f->text() + "!";
    t->text = line;
}

void PresentationPanel::Fields(FieldVisitor& v) {
    v("button", button);
    v("slider", slider);
    v("nameField", nameField);
    v("status", status);
    v("clickSound", clickSound);
}

}  // namespace sandbox
