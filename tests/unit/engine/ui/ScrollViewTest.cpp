#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using namespace uitest;

namespace {

// A 400×300 view centred on the screen over a list of ten 100-high buttons (1000 high): items 0-2
// show, item i's centre is at screen y 640 - 100 i until the list scrolls.
class ScrollView : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = Element("View", {}, {400, 300});
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* content = GameObject::Create("Content", &view->transform());
        auto* rt = content->AddComponent<RectTransform>();
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({400, 1000});
        scroll->content = rt;
        for (int i = 0; i < 10; ++i) {
            GameObject* item =
                Element("Item" + std::to_string(i), {0, 450.0f - 100.0f * i}, {380, 90}, content);
            auto* b = item->AddComponent<Button>();
            b->onClick.Add([this, i] { clicked.push_back(i); });
            items.push_back(b);
        }
        Frame();
    }
    static Vec2 ItemAt(int row) { return {960, 640.0f - 100.0f * row}; }
    float Offset() const { return scroll->content->anchoredPosition().y; }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Button*> items;
    std::vector<int> clicked;
};

}  // namespace

TEST_F(ScrollView, HiddenChildrenTakeNoPointerUntilScrolledIntoView) {
    UiSystem* ui = UiSystem::Of(world);
    EXPECT_EQ(ui->Raycast(ItemAt(0)), &items[0]->gameObject());
    EXPECT_EQ(ui->Raycast(ItemAt(3)), nullptr);  // below the view, although its rectangle is there
    Tap(0, ItemAt(3));
    Tap(0, ItemAt(0));
    EXPECT_EQ(clicked, std::vector<int>{0});

    // A drag that starts on a button scrolls the list instead of clicking it.
    Down(1, ItemAt(0));
    Frame();
    Move(1, ItemAt(0) + Vec2{0, 200});
    Frame();
    Up(1, ItemAt(0) + Vec2{0, 200});
    Frame();
    EXPECT_FLOAT_EQ(Offset(), 200.0f);
    EXPECT_EQ(clicked, std::vector<int>{0});
    EXPECT_EQ(ui->Raycast(ItemAt(1) + Vec2{0, 200}), nullptr);  // item 1 went above the view
    EXPECT_EQ(ui->Raycast(ItemAt(1)), &items[3]->gameObject());
    Tap(0, ItemAt(1));
    EXPECT_EQ(clicked, (std::vector<int>{0, 3}));
}

TEST_F(ScrollView, TheContentNeverLeavesAGapAndTheFocusScrollsIntoView) {
    scroll->SetContentPosition({0, -300});
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    scroll->SetContentPosition({50, 5000});  // horizontal scrolling is off
    EXPECT_FLOAT_EQ(Offset(), 700.0f);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(Offset(), 0.0f);

    EventSystem& es = UiSystem::Of(world)->eventSystem();
    es.SetSelectedGameObject(&items[2]->gameObject());
    Frame();
    EXPECT_FLOAT_EQ(Offset(), 0.0f);  // already in view
    es.Navigate(MoveDirection::Down);
    Frame();
    EXPECT_EQ(es.currentSelectedGameObject(), &items[3]->gameObject());
    EXPECT_FLOAT_EQ(Offset(), 95.0f);  // item 3's bottom edge just inside
}

TEST_F(ScrollView, NothingIsDrawnOutsideTheView) {
    Screen::SetSize(960, 540);  // canvas scale 0.5: the view is 200×150 pixels at (380, 195)
    Frame();
    engine::Image img;
    ASSERT_TRUE(Renderer::RenderToImage(960, 540, img));
    int inside = 0, outside = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if ((img.At(x, y) & 0x00FFFFFF) == 0) continue;
            (x >= 380 && x < 580 && y >= 195 && y < 345 ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 200 * 150 / 2);
    EXPECT_EQ(outside, 0);
}
