/*
 * Drives a slider and a text field through injected input, and checks UI data loaded from JSON
 * templates. The fixtures build their control in SetUp, after the base fixture's own, and attach a
 * listener that appends to a vector, so a test can compare the exact sequence of announcements as
 * well as the final state. Input takes effect when a Frame runs, which the Key and Type helpers do
 * themselves. The last test instantiates a good template and expects bad ones to be rejected.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/assets/LoadError.h"
#include "engine/input/Key.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {
// The slider is 400 pixels wide and runs from 0 to 10 in whole steps: a press at 0.31 of the width
// means 3.1, rounded to 3.
class SliderTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* root = Element("Slider", {0, 0}, {400, 40});  // screen 760..1160
        slider = root->AddComponent<Slider>();
        GameObject* fillArea = Element("FillArea", {}, {}, root);
        // The area stretches over the slider and neither it nor the fill adds a size of its own,
        // so the fill's extent comes from its anchors alone.
        fillArea->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        fillArea->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
        fill = Element("Fill", {}, {}, fillArea);
        fill->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
        slider->fillRect = fill->GetComponent<RectTransform>();
        slider->SetMaxValue(10);
        slider->SetWholeNumbers(true);
        // Added after the range is set, so nothing from SetUp itself can land in changes.
        slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    GameObject* fill = nullptr;
    std::vector<float> changes;
};
}  // namespace

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
    Down(1, {760 + 400 * 0.31f, 540});
    Frame();
    EXPECT_EQ(slider->value(), 3);
    Move(1, {760 + 400 * 0.78f, 545});
    Frame();
    Up(1, {760 + 400 * 0.78f, 545});
    Frame();
    EXPECT_EQ(slider->value(), 8);
    EXPECT_EQ(changes, (std::vector<float>{3, 8}));
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->anchorMax().x, 0.8f);

    // The value now grows leftwards: 1 - 0.31 gives 6.9, rounded to 7, and the fill begins at 1 -
    // 0.7 = 0.3.
    slider->direction = Slider::Direction::RightToLeft;
    Tap(1, {760 + 400 * 0.31f, 540});
    EXPECT_EQ(slider->value(), 7);
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->anchorMin().x, 0.3f);
}

TEST_F(SliderTest, ValuesAreClampedRoundedAndAnnouncedOnlyWhenTheyChange) {
    slider->SetValue(4.4f);
    slider->SetValue(4.2f);  // rounds to the same 4
    slider->SetValue(99);
    slider->SetMaxValue(5);  // already at 10: pulled down to 5
    slider->SetValueWithoutNotify(1);
    // 4.4 becomes 4, the repeat is silent, 99 is cut to 10 and the lower maximum announces 5; the
    // final 1 leaves no entry.
    EXPECT_EQ(changes, (std::vector<float>{4, 10, 5}));
    EXPECT_EQ(slider->value(), 1);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);

    auto* filled = fill->GetComponent<ui::Image>();
    // A filled image shows the value through fillAmount, 2 / 5 = 0.4, so its anchors must stay
    // stretched instead of shrinking as well.
    filled->type = ui::Image::Type::Filled;
    slider->SetValue(2);
    EXPECT_FLOAT_EQ(filled->fillAmount, 0.4f);
    EXPECT_EQ(fill->GetComponent<RectTransform>()->anchorMax(), Vec2(1, 1));

    slider->SetInteractable(false);  // a display bar
    Tap(1, {760 + 400 * 0.9f, 540});
    EXPECT_EQ(slider->value(), 2);
}

namespace {
class InputFieldTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* box = Element("NameField", {0, 0}, {300, 50});
        field = box->AddComponent<InputField>();
        GameObject* label = GameObject::Create("Text", &box->transform());
        label->AddComponent<RectTransform>();
        text = label->AddComponent<Text>();
        GameObject* hint = GameObject::Create("Placeholder", &box->transform());
        hint->AddComponent<RectTransform>();
        auto* hintText = hint->AddComponent<Text>();
        hintText->text = "Name...";
        field->textComponent = text;
        field->placeholder = hintText;
        field->characterLimit = 5;
        field->onEndEdit.Add([this](const std::string& s) { ended.push_back(s); });
    }
    void Key(engine::Key k) {
        Input::InjectKey(k, true);
        Input::InjectKey(k, false);
        Frame();
    }
    void Type(const char* s) {
        Input::InjectText(s);
        Frame();
    }
    InputField* field = nullptr;
    Text* text = nullptr;
    std::vector<std::string> ended;
};
}  // namespace

TEST_F(InputFieldTest, TypingEditsAtTheCaretWithinTheCharacterLimit) {
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    Tap(0, OnScreen({0, 0}));
    ASSERT_TRUE(field->isFocused());
    // Three letters of two bytes each; the limit of 5 then leaves room for a and b, and c is
    // dropped.
    Type("Имя");
    Type("abc");  // five characters fit, whatever their bytes
    EXPECT_EQ(field->text(), "Имяab");
    // Backspace leaves four letters with the caret behind them. Two steps left put it at 2, so X
    // becomes the third letter and the caret moves on to 3.
    Key(Key::Backspace);
    Key(Key::LeftArrow);
    Key(Key::LeftArrow);
    Type("X");
    EXPECT_EQ(field->text(), "ИмXяa");
    EXPECT_EQ(field->caretPosition(), 3);
    Key(Key::Delete);
    Key(Key::Home);
    Type("\x01\xD0");  // a control character and half a letter never get in
    EXPECT_EQ(field->text(), "ИмXa");
    EXPECT_EQ(text->text, "ИмXa");
    EXPECT_FALSE(field->placeholder->gameObject().activeSelf());
    // Return drops the focus and reports the text once, so the zz typed afterwards has nowhere to
    // go.
    Key(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ИмXa"}));
    Type("zz");
    EXPECT_EQ(field->text(), "ИмXa");
}

TEST_F(InputFieldTest, EscapeRestoresAndClickingElsewhereEnds) {
    field->SetText("Bob");
    Tap(0, OnScreen({0, 0}));
    Type("by");
    // Escape throws away the typed letters but still ends the edit, so the listener hears the
    // restored Bob.
    Key(Key::Escape);
    EXPECT_EQ(field->text(), "Bob");
    EXPECT_EQ(ended, (std::vector<std::string>{"Bob"}));
    Tap(0, OnScreen({0, 0}));
    // Bob loses its last letter, so the caret must stand at the end after the tap.
    Key(Key::Backspace);
    Tap(0, OnScreen({0, 400}));  // a press on nothing deselects the field
    EXPECT_EQ(ended, (std::vector<std::string>{"Bob", "Bo"}));
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);

    field->SetText("too long a name");
    EXPECT_EQ(field->text(), "too l");
    field->SetText("");
    EXPECT_TRUE(field->placeholder->gameObject().activeSelf());
}

TEST_F(UiFixture, StateColoursAndPaddingReadFromDataAndMisspeltMembersFail) {
    LoadError error;
    const Template* ok = TemplateLibrary::Add("test/Row", nlohmann::json::parse(R"({"components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [300, 80]}},
        {"type": "Image"},
        {"type": "Button", "fields": {"interactable": false, "colors": {"pressedColor": "#FF000080", "fadeDuration": 0}}},
        {"type": "HorizontalLayoutGroup", "fields": {"padding": {"left": 12, "top": 4}, "childAlignment": "MiddleCenter"}}
    ]})"),
                                              error);
    ASSERT_NE(ok, nullptr) << error.ToString();
    GameObject* go = Instantiate(ok, &canvasObject->transform());
    auto* button = go->GetComponent<Button>();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(button->colors.pressedColor, Color::FromRGBA8(255, 0, 0, 128));
    EXPECT_EQ(button->colors.normalColor, ColorBlock{}.normalColor);  // members left out keep defaults
    auto* row = go->GetComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom; the two sides missing from the data stay 0.
    EXPECT_EQ(row->padding, (RectOffset{12, 0, 4, 0}));
    EXPECT_EQ(row->childAlignment, TextAnchor::MiddleCenter);

    const char* bad[] = {
        R"({"components": [{"type": "Button", "fields": {"colors": {"pressColor": [1, 0, 0]}}}]})",
        R"({"components": [{"type": "GridLayoutGroup", "fields": {"padding": {"west": 3}}}]})",
        R"({"components": [{"type": "Image", "fields": {"fillMethod": "Spiral"}}]})",
    };
    // The path must point into fields, so a rejection caused by some other part of the document,
    // such as the component type, would not pass.
    for (const char* doc : bad) {
        LoadError e;
        EXPECT_EQ(TemplateLibrary::Add("test/Bad", nlohmann::json::parse(doc), e), nullptr) << doc;
        EXPECT_NE(e.path.find("fields"), std::string::npos) << e.ToString();
    }
}
