// Types arbitrary bytes and keys into a text field. Beyond not crashing: the text stays valid UTF-8
// without control characters and within the character limit, and the caret stays inside it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr Key kKeys[] = {Key::Backspace, Key::Delete, Key::LeftArrow, Key::RightArrow, Key::Home,
                         Key::End,       Key::Return, Key::Escape,    Key::A,          Key::Space};

// The world and the field are made on the first call and kept for the whole process. The world
// comes first because the object is created in it.
ui::InputField& Field() {
    static World* world = [] {
        Log::SetLevel(LogLevel::Off);
        return new World();
    }();
    static ui::InputField* field = [] {
        GameObject* go = GameObject::Create("Field");
        go->AddComponent<ui::RectTransform>();
        auto* f = go->AddComponent<ui::InputField>();
        f->characterLimit = 12;
        return f;
    }();
    (void)world;
    return *field;
}

void Check(const ui::InputField& f) {
    const std::string& t = f.text();
    // Sanitizing must change nothing, which holds only if the text was already clean.
    if (Utf8::SanitizeTyped(t) != t) std::abort();  // every byte valid and printable
    const size_t n = Utf8::Length(t);
    if (n > 12) std::abort();
    // The caret counts characters, not bytes, and may equal the length, which is the place after
    // the last one.
    if (f.caretPosition() < 0 || static_cast<size_t>(f.caretPosition()) > n) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ui::InputField& f = Field();
    f.SetText("");
    size_t i = 0;
    // Each step starts with one byte: the low two bits pick the action and the upper six give a
    // number from 0 to 63. For example 0x16 picks action 2 with the number 5, so the next five
    // bytes, or as many as remain, become the text.
    while (i < size) {
        const uint8_t op = data[i++];
        const size_t len = std::min<size_t>(op >> 2, size - i);
        const std::string_view bytes(reinterpret_cast<const char*>(data + i), len);
        // An earlier step may have ended the editing, so the field is activated again before the
        // next one.
        if (!f.isFocused()) f.ActivateInputField();
        switch (op & 3) {
            case 0:
                Input::InjectText(bytes);
                i += len;
                break;
            case 1: {
                // Here the number picks a key, wrapping at the ten in the table: 13 gives index 3,
                // RightArrow. No further bytes are used, so i stays put.
                const Key k = kKeys[(op >> 2) % (sizeof(kKeys) / sizeof(kKeys[0]))];
                Input::InjectKey(k, true);
                Input::InjectKey(k, false);
                break;
            }
            case 2:
                f.SetText(bytes);
                i += len;
                break;
            default:
                // Positions run from -8 to 55, past both ends of a text of at most 12 characters.
                f.SetCaretPosition(static_cast<int>(op >> 2) - 8);
                break;
        }
        Input::BeginFrame();
        f.OnUpdateSelected();
        Check(f);
    }
    return 0;
}
