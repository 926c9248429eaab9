/*
 * Edits one line of UTF-8 text and shows it, with a caret, through a Text component. Selecting the
 * field starts an edit, OnUpdateSelected applies the frame's keys and typed characters, and
 * deselecting or disabling ends it and reports the text. The caret counts characters, not bytes,
 * and is turned into a byte offset just before the string is cut. Changes to the text during use
 * go through Assign, which keeps the caret in range, redraws and notifies.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {

REGISTER_COMPONENT(InputField);

std::string InputField::Limited(std::string_view text) const {
    std::string clean = Utf8::SanitizeTyped(text);
    // Cuts at a character boundary, so a multi-byte character is never split. A limit of zero or
    // less means no limit.
    if (characterLimit > 0 && Utf8::Length(clean) > static_cast<size_t>(characterLimit))
        clean.resize(Utf8::Offset(clean, static_cast<size_t>(characterLimit)));
    return clean;
}

void InputField::Assign(std::string text, bool notify) {
    // Unchanged text raises no event, so a listener that sets the same text again does not loop.
    if (text == _text) return;
    _text = std::move(text);
    _caret = std::min(_caret, static_cast<int>(Utf8::Length(_text)));
    // The display is updated before listeners run.
    Show();
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::SetText(std::string_view text) {
    Assign(Limited(text), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(Limited(text), false);
}

void InputField::SetCaretPosition(int position) {
    _caret = std::clamp(position, 0, static_cast<int>(Utf8::Length(_text)));
    // Restarting the blink makes the caret visible right after it moves.
    _blinkStart = Time::unscaledTime;
    Show();
}

void InputField::ActivateInputField() {
    // A second activation during an edit must not overwrite `_before`, the text Escape restores.
    if (_focused || !IsInteractable()) return;
    _focused = true;
    _before = _text;
    _caret = static_cast<int>(Utf8::Length(_text));
    _blinkStart = Time::unscaledTime;
    Input::RequestTextInput(true);
    Show();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the callbacks, so a nested call returns at once and the end is reported once
    // per edit.
    _focused = false;
    Input::RequestTextInput(false);
    Show();
    // A copy, because a handler may change the field, for example to empty it, while later
    // handlers still need the submitted text.
    const std::string text = _text;
    UiCall::InvokeAll(onEndEditCalls, *this, nullptr, &text);
    onEndEdit.Invoke(text);
}

void InputField::Insert(std::string_view typed) {
    if (readOnly || typed.empty()) return;
    const size_t room = characterLimit > 0 ? static_cast<size_t>(std::max(0, characterLimit)) : SIZE_MAX;
    const size_t have = Utf8::Length(_text);
    // Also covers text already over the limit, where `room - have` would wrap around.
    if (have >= room) return;
    std::string add = Utf8::SanitizeTyped(typed);
    // With a limit of 5, "abc" in the field and "xyz" typed, 2 characters fit and "xy" is added.
    const size_t fits = std::min(Utf8::Length(add), room - have);
    add.resize(Utf8::Offset(add, fits));
    if (add.empty()) return;
    std::string next = _text;
    next.insert(Utf8::Offset(next, static_cast<size_t>(_caret)), add);
    // Moved before Assign, which redraws with the caret; the offset above needed the old position.
    _caret += static_cast<int>(fits);
    Assign(std::move(next), true);
}

// Removes the whole character at `index`: in "aé", index 1 covers bytes 1 to 3. The caret is left
// to the caller, apart from Assign's clamp.
void InputField::EraseAt(int index) {
    if (readOnly || index < 0 || index >= static_cast<int>(Utf8::Length(_text))) return;
    const size_t from = Utf8::Offset(_text, static_cast<size_t>(index));
    const size_t to = Utf8::Offset(_text, static_cast<size_t>(index) + 1);
    std::string next = _text;
    next.erase(from, to - from);
    Assign(std::move(next), true);
}

void InputField::OnUpdateSelected() {
    if (!_focused) return;
    const int before = _caret;
    if (Input::GetKeyDown(Key::Escape)) {
        const std::string restore = _before;
        Assign(restore, true);
        EventSystem* es = EventSystem::current();
        // A field can be updated while merely held by a pointer and not be the current selection;
        // it then ends the edit itself.
        if (es && es->currentSelectedGameObject() == &gameObject()) {
            es->SetSelectedGameObject(nullptr);  // deselecting ends the edit
        } else {
            DeactivateInputField();
        }
        return;
    }
    if (Input::GetKeyDown(Key::Backspace) && _caret > 0) {
        // Stepping back first matters at the end of the text: Assign would clamp the caret after
        // the erase, and a later step would move it twice.
        --_caret;
        EraseAt(_caret);
    }
    if (Input::GetKeyDown(Key::Delete)) EraseAt(_caret);
    if (Input::GetKeyDown(Key::LeftArrow)) _caret = std::max(0, _caret - 1);
    if (Input::GetKeyDown(Key::RightArrow))
        _caret = std::min(static_cast<int>(Utf8::Length(_text)), _caret + 1);
    if (Input::GetKeyDown(Key::Home)) _caret = 0;
    if (Input::GetKeyDown(Key::End)) _caret = static_cast<int>(Utf8::Length(_text));
    // Typed characters go in after the caret keys and before the Return check, so those arriving
    // in the same frame as Return are part of the reported text.
    Insert(Input::inputString());
    if (_caret != before) _blinkStart = Time::unscaledTime;
    Show();
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter)) {
        EventSystem* es = EventSystem::current();
        if (es && es->currentSelectedGameObject() == &gameObject()) {
            es->SetSelectedGameObject(nullptr);
        } else {
            DeactivateInputField();
        }
    }
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) {
        t->text = _text;
        bool on = _focused;
        if (on && caretBlinkRate > 0) {
            const float phase = (Time::unscaledTime - _blinkStart) * caretBlinkRate;
            // The caret shows in the first half of each cycle: at rate 2 it is on after 0.2 s
            // (phase 0.4) and off after 0.3 s (0.6). A rate of zero or less keeps it steady.
            on = phase - std::floor(phase) < 0.5f;
        }
        t->SetCaret(_focused ? _caret : -1, on, caretColor);
    }
    if (Graphic* p = placeholder.Get()) {
        const bool show = _text.empty();
        // Show runs each frame during an edit, so the placeholder is switched only when its state
        // differs.
        if (p->gameObject().activeSelf() != show) p->gameObject().SetActive(show);
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Text filled in through Fields has skipped the limit and the display; both are applied here
    // without notifying.
    _text = Limited(_text);
    _caret = std::min(_caret, static_cast<int>(Utf8::Length(_text)));
    Show();
}

void InputField::OnDisable() {
    // Ends a running edit, so the text input request is withdrawn and the end-edit handlers still
    // hear of it.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (_focused) Show();  // the caret blinks
}

void InputField::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("textComponent", textComponent);
    v("placeholder", placeholder);
    v("text", _text);
    v("characterLimit", characterLimit);
    v("readOnly", readOnly);
    v("caretBlinkRate", caretBlinkRate);
    v("caretColor", caretColor);
    // This key holds the configured calls, which run before the listeners of the `onEndEdit`
    // event.
    v("onEndEdit", onEndEditCalls);
}

}  // namespace engine::ui
