/*
 * Plays a written input script against live UI elements and checks that it acts like a real
 * pointer and keyboard. The text is parsed, handed to the script player and then carried out as
 * frames pass, so its times and the number of frames have to fit together. Two probe slots log the
 * drag and drop, and a text field reports what was typed when its edit ends.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/InputScript.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

// Writes the start of a drag and a drop to a log shared by both slots, so their order can be
// compared. The log pointer must be set before any pointer event arrives.
class DropProbe : public Component, public IBeginDragHandler, public IDragHandler, public IDropHandler {
  public:
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(PointerEventData&) override { log->push_back(gameObject().name + ".BeginDrag"); }
    // Left empty because the number of drag steps depends on the frames and would make an exact
    // log comparison impossible.
    void OnDrag(PointerEventData&) override {}
    void OnDrop(PointerEventData& d) override {
        // The dragged object is looked up before its name is read. If there is none, the entry
        // ends after "from".
        log->push_back(gameObject().name + ".Drop from " + (d.pointerDrag.Get() ? d.pointerDrag->name : ""));
    }
};

class ScriptedUi : public UiFixture {
  protected:
    // The player is stopped before the UI it drives is torn down, so a script can't run on into
    // the next test.
    void TearDown() override {
        InputScript::StopPlaying();
        UiFixture::TearDown();
    }
    // Runs the script in frames of 0.02 s, so seconds must reach past its last entry. A parse
    // error leaves only this helper, and the test goes on to its own checks.
    void PlayFor(const std::string& text, float seconds) {
        std::string error;
        auto s = InputScript::Parse(text, "ui.txt", error);
        ASSERT_TRUE(s) << error;
        InputScript::Play(std::move(*s));
        for (float t = 0; t < seconds; t += 0.02f) Frame();
    }
};

}  // namespace

TEST_F(ScriptedUi, AScriptDragsAnItemOntoAnotherSlotAndTypesAName) {
    std::vector<std::string> log;
    // The slot centres (-300, 200) and (300, 200) become pixels (660, 740) and (1260, 740), the
    // two ends of the scripted drag.
    for (auto [name, x] : {std::pair{"SlotA", -300.0f}, std::pair{"SlotB", 300.0f}}) {
        Element(name, {x, 200}, {100, 100})->AddComponent<DropProbe>()->log = &log;
    }
    // The field's centre is at pixel (960, 340), where the script clicks to start the edit before
    // it types.
    GameObject* box = Element("NameField", {0, -200}, {300, 50});
    auto* field = box->AddComponent<InputField>();
    GameObject* label = GameObject::Create("Text", &box->transform());
    label->AddComponent<RectTransform>();
    field->textComponent = label->AddComponent<Text>();
    std::vector<std::string> names;
    field->onEndEdit.Add([&](const std::string& s) { names.push_back(s); });

    // Screen pixels: the canvas centre is at (960, 540).
    PlayFor(R"(0    drag 660 740 1260 740 0.3
0.5  down 960 340
0.54 up 960 340
0.6  text "Ánna"
0.7  key Return down
0.72 key Return up
)",
            1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"SlotA.BeginDrag", "SlotB.Drop from SlotA"}));
    EXPECT_EQ(names, (std::vector<std::string>{"Ánna"}));
}
