#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace engine::ui {

class Graphic;
class Text;

/// A one-line text box. Selecting it (a press) starts editing: typed UTF-8 text goes in at the caret,
/// Backspace and Delete remove a character, Left/Right/Home/End move the caret, Return ends editing
/// and Escape ends it with the text it had before. characterLimit (0: none) counts characters, not
/// bytes; control characters and broken UTF-8 never get in. The text shows in textComponent, the
/// placeholder while it is empty. onValueChanged follows every change, onEndEdit the end of editing
/// (after the calls written in data, field "onEndEdit", each given the text as its string argument).
class InputField : public Selectable, public IUpdateSelectedHandler {
  public:
    EH_COMPONENT(InputField)

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    bool readOnly = false;
    float caretBlinkRate = 0.85f;  ///< blinks per second (0: steady)
    Color caretColor{0.2f, 0.2f, 0.2f, 1.0f};
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    std::vector<UiCall> onEndEditCalls;

    const std::string& text() const { return _text; }
    /// Cleaned and cut to the limit; raises onValueChanged when it differs.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool isFocused() const { return _focused; }
    /// In characters, 0 .. the text's length.
    int caretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Fields(FieldVisitor& v) override;

  private:
    std::string Limited(std::string_view text) const;
    void Assign(std::string text, bool notify);
    void Insert(std::string_view typed);
    void EraseAt(int index);
    void Show();

    std::string _text;
    std::string _before;  // the text when editing began (Escape restores it)
    int _caret = 0;
    bool _focused = false;
    float _blinkStart = 0.0f;
};

}  // namespace engine::ui
