/*
 * Tests two ways in which data drives the UI: calls listed on buttons and sliders, and animation
 * curves that write element properties. Receiver registers handlers by method name in Awake, and a
 * tap or a changed value reaches them through the target object and that name. The clip test
 * builds a controller from JSON, puts it on a panel with a child named Bar and stops halfway,
 * where each curve's value is easy to work out.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/LoadError.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

using namespace uitest;

namespace {
// Offers "Pressed" and "Slid" to data calls, as game components offer their methods.
class Receiver : public Component {
  public:
    std::vector<std::string> heard;
    void Awake() override {
        // The handler captures this component, so it may be called only while the component is
        // alive.
        AnimationEvents::Register(*this, "Pressed", [this](const AnimationEvent& e) {
            heard.push_back(gameObject().name + ".Pressed(" + std::to_string(e.intParameter) + ")");
        });
        AnimationEvents::Register(*this, "Slid", [this](const AnimationEvent& e) {
            // Multiplied by 10 and cut to an integer, so 0.5 is recorded as "Slid(5)" without
            // float formatting.
            heard.push_back("Slid(" + std::to_string(static_cast<int>(e.floatParameter * 10)) + ")");
        });
    }
};
}  // namespace

TEST_F(UiFixture, ControlsMakeTheCallsWrittenInData) {
    LoadError error;
    const Template* t = TemplateLibrary::Add("test/CallingPanel", nlohmann::json::parse(R"({
        "components": [{"type": "RectTransform", "fields": {"sizeDelta": [600, 400]}}],
        "children": [
          {"name": "Receiver"},
          {"name": "Ok", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [-150, 0], "sizeDelta": [100, 60]}},
            {"type": "Image"},
            {"type": "Button", "fields": {"onClick": [{"target": "../Receiver", "method": "Pressed", "int": 3},
                                                      {"method": "Pressed"}, {"method": "Nobody"}]}}]},
          {"name": "Level", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [150, 0], "sizeDelta": [200, 40]}},
            {"type": "Image"},
            {"type": "Slider", "fields": {"onValueChanged": [{"target": "../Receiver", "method": "Slid"}]}}]}
        ]})"),
                                             error);
    ASSERT_NE(t, nullptr) << error.ToString();
    GameObject* panel = Instantiate(t, &canvasObject->transform());
    // The receivers are added after the panel and its calls exist. That works because a handler is
    // looked up by name when the call is made, not when the template loads.
    auto* receiver = panel->transform().Find("Receiver")->gameObject().AddComponent<Receiver>();
    auto* ownReceiver = panel->transform().Find("Ok")->gameObject().AddComponent<Receiver>();
    // Starts before the first tap, so that the warning for the unknown method is caught.
    LogCapture log;
    // The point is the button's anchoredPosition, so the tap lands on Ok.
    Tap(0, OnScreen({-150, 0}));
    Tap(0, OnScreen({-150, 0}));
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"Receiver.Pressed(3)", "Receiver.Pressed(3)"}));
    // A call without a target goes to the control's own object, and a missing "int" arrives as 0.
    EXPECT_EQ(ownReceiver->heard, (std::vector<std::string>{"Ok.Pressed(0)", "Ok.Pressed(0)"}));
    EXPECT_EQ(log.Count("Nobody"), 1);  // warned once, not per click

    // The data gives this call no number; the slider passes its new value as the float parameter.
    panel->transform().Find("Level")->gameObject().GetComponent<Slider>()->SetValue(0.5f);
    EXPECT_EQ(receiver->heard.back(), "Slid(5)");

    LoadError bad;
    // A target path that leads nowhere fails the template at load. An unknown method, such as
    // Nobody above, only gives a warning when it is called.
    EXPECT_EQ(TemplateLibrary::Add("test/BadCall", nlohmann::json::parse(R"({"components": [
        {"type": "Button", "fields": {"onClick": [{"target": "../Missing", "method": "Pressed"}]}}]})"),
                                   bad),
              nullptr);
    EXPECT_NE(bad.message.find("Missing"), std::string::npos) << bad.ToString();
}

TEST_F(UiFixture, ClipsFadeSlideAndFillUiElements) {
    std::string error;
    auto controller = AnimatorController::FromJson("test/PanelIn", nlohmann::json::parse(R"({
        "clips": {"in": {"length": 1, "loop": false, "curves": [
            {"path": "", "property": "alpha", "keys": [[0, 0], [1, 1]]},
            {"path": "", "property": "anchoredPosition.x", "keys": [[0, -200], [1, 200]]},
            {"path": "Bar", "property": "fillAmount", "keys": [[0, 0], [1, 0.5]]},
            {"path": "Bar", "property": "color.g", "keys": [[0, 1], [1, 0]]}]}},
        "layers": [{"states": [{"name": "In", "motion": "in"}]}]})"),
                                                   "test", &error);
    ASSERT_NE(controller, nullptr) << error;
    // Ownership moves to the library, and c is a plain pointer to the controller it keeps, so the
    // entry has to last as long as the Animator uses it.
    const AnimatorController* c = AnimatorControllerLibrary::Instance().Add(std::move(controller));

    GameObject* panel = Element("Panel", {}, {400, 300});
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* bar = Element("Bar", {}, {300, 20}, panel)->GetComponent<ui::Image>();
    bar->type = ui::Image::Type::Filled;
    panel->AddComponent<Animator>()->SetController(c);
    // 25 frames make half a second, so a frame is 0.02 s. Halfway through the one-second clip,
    // alpha is 0.5, x is midway between -200 and 200 at 0, fill is 0.25 and green is 0.5.
    for (int i = 0; i < 25; ++i) Frame();  // half a second
    EXPECT_NEAR(group->alpha, 0.5f, 0.03f);
    EXPECT_EQ(panel->GetComponent<ui::Image>()->color.a, 1.0f);  // the group fades, not the panel's image
    // The tolerances leave room for about one frame of offset: x moves 400 units a second, or 8 a
    // frame, which fits in 12.
    EXPECT_NEAR(panel->GetComponent<RectTransform>()->anchoredPosition().x, 0.0f, 12.0f);
    EXPECT_NEAR(bar->fillAmount, 0.25f, 0.02f);
    EXPECT_NEAR(bar->color.g, 0.5f, 0.03f);
}
