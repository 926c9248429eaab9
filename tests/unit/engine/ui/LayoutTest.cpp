/*
 * Checks where UI elements end up on screen, first from their own anchors, pivot and size, then
 * under horizontal, vertical and grid layout groups. Each test builds a few elements, lets a frame
 * run where a layout or a new screen size has to take effect, and compares corners in screen
 * pixels with y up. The expected numbers assume a canvas of 1920×1080 at scale 1, with its centre
 * at (960, 540), except where a test resizes the screen.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace uitest;

namespace {
// Screen rectangle of an element as (left, bottom, right, top).
struct Box {
    float l, b, r, t;
    // Compares floats exactly, which works because the expected edges are whole numbers.
    bool operator==(const Box&) const = default;
};
// Lets a failed comparison print the edges instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Box& x) {
    return o << "(" << x.l << ", " << x.b << ", " << x.r << ", " << x.t << ")";
}
// Corner 0 is the bottom left and corner 2 the top right, so these two are enough for a rectangle
// that is not rotated.
Box ScreenBox(GameObject* go) {
    Vec2 c[4];
    go->GetComponent<RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}
}  // namespace

// The size is added to the span between the anchors, and the pivot tells which point of the child
// sits at the position. In the first case the centre (960, 540) plus (10, 20) is (970, 560), and
// 50×40 around it gives 945..995 × 540..580. Stretched over 400×200, a size of -20 leaves 380×180.
TEST_F(UiFixture, AnchorsPivotAndSizePlaceTheRectangle) {
    GameObject* parent = Element("Parent", {0, 0}, {400, 200});  // screen 760..1160 × 440..640
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Box expected;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {945, 540, 995, 580}},
        {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 40}, {765, 445, 815, 485}},           // bottom-left corner
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 40}, {1105, 595, 1155, 635}},       // top-right corner
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {770, 450, 1150, 630}},  // stretched, inset 10
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {760, 610, 1160, 640}},        // a top strip
    };
    for (const Case& c : cases) {
        GameObject* go = Element("Child", {}, {}, parent);
        auto* rt = go->GetComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.size);
        rt->SetAnchoredPosition(c.position);
        EXPECT_EQ(ScreenBox(go), c.expected);
        // Removed at once, so the parent holds one child at a time.
        DestroyImmediate(go);
    }
}

TEST_F(UiFixture, CornerAnchoredElementsFollowTheScreenAndTheReferenceScale) {
    canvas->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;  // the blend of width and height
    GameObject* go = Element("Corner", {}, {100, 100});
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({20, 30});
    struct Case {
        int w, h;
        float scale;
    };
    // At 1280×1080 the ratios are 0.667 for the width and 1 for the height. Their geometric mean
    // is 0.8165, while a plain average would give 0.833.
    const Case cases[] = {{1920, 1080, 1.0f}, {960, 540, 0.5f}, {1280, 1080, 0.8164966f}, {3840, 2160, 2.0f}};
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        // The canvas takes up the new screen size during a frame, so the scale is read after it.
        Frame();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        const Box box = ScreenBox(go);
        EXPECT_NEAR(box.l, 20 * c.scale, 1e-2f) << c.w;
        EXPECT_NEAR(box.b, 30 * c.scale, 1e-2f) << c.w;
        EXPECT_NEAR(box.r - box.l, 100 * c.scale, 1e-2f) << c.w;
    }
}

TEST_F(UiFixture, MovingTheTransformMovesTheElement) {
    GameObject* go = Element("Icon", {0, 0}, {80, 80});
    auto* rt = go->GetComponent<RectTransform>();
    go->transform().SetPosition({300, 200, 0});  // a drag icon put under the pointer
    // Read before any frame has run: the anchored position follows the transform at once. It
    // counts from the centre anchor, which makes it (-660, -340).
    EXPECT_EQ(rt->anchoredPosition(), Vec2(300 - 960, 200 - 540));
    Frame();
    EXPECT_EQ(go->transform().position().x, 300);
    EXPECT_EQ(rt->anchoredPosition(), Vec2(300 - 960, 200 - 540));
    // The other way round: 10 units right of the centre is 960 + 10 = 970 on screen.
    rt->SetAnchoredPosition({10, 10});
    Frame();
    EXPECT_EQ(go->transform().position().x, 970);
}

// The row starts at 710 + 10 = 720, so A takes 720..770, and after the spacing of 20, B takes
// 790..860. The padding leaves 495..585 in height with its middle at 540, and A, 40 high, stands
// at 520..560.
TEST_F(UiFixture, HorizontalGroupRowsChildrenWithPaddingAndSpacing) {
    GameObject* row = Element("Row", {0, 0}, {500, 100});  // screen 710..1210 × 490..590
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 20;
    // Without forced expansion the spare width stays at the end of the row, and the children sit
    // side by side at their own sizes.
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleLeft;
    GameObject* a = Element("A", {}, {50, 40}, row);
    GameObject* b = Element("B", {}, {70, 60}, row);
    GameObject* skipped = Element("Skipped", {333, 333}, {10, 10}, row);
    // This child keeps its own position and takes no room in the row: its left edge is 960 + 333 -
    // 5 = 1288.
    skipped->AddComponent<LayoutElement>()->ignoreLayout = true;
    Frame();
    EXPECT_EQ(ScreenBox(a), (Box{720, 520, 770, 560}));
    EXPECT_EQ(ScreenBox(b), (Box{790, 510, 860, 570}));
    EXPECT_EQ(ScreenBox(skipped).l, 960 + 333 - 5);

    // Aligning to the right moves the row as a block and keeps its order: B ends at 1210 - 10 =
    // 1200, and A ends 20 before B's left edge, at 1110. The tops now sit at 590 - 5 = 585.
    group->childAlignment = TextAnchor::UpperRight;
    Frame();
    EXPECT_EQ(ScreenBox(b), (Box{1130, 525, 1200, 585}));
    EXPECT_EQ(ScreenBox(a).r, 1110);
}

TEST_F(UiFixture, VerticalGroupThatControlsSizesSharesTheHeight) {
    GameObject* column = Element("Column", {0, 0}, {200, 300});  // screen 860..1060 × 390..690
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    // The children are created with no size, so their rectangles come from the group alone.
    group->childControlWidth = group->childControlHeight = true;
    group->spacing = 10;
    GameObject* top = Element("Top", {}, {}, column);
    GameObject* rest = Element("Rest", {}, {}, column);
    auto* fixed = top->AddComponent<LayoutElement>();
    fixed->preferredHeight = 50;
    fixed->flexibleHeight = 0;
    group->childForceExpandHeight = false;
    // Only this child is flexible, so it takes what is left: 300 - 50 - 10 = 240, from 390 to 630.
    rest->AddComponent<LayoutElement>()->flexibleHeight = 1;
    Frame();
    EXPECT_EQ(ScreenBox(top), (Box{860, 640, 1060, 690}));
    EXPECT_EQ(ScreenBox(rest), (Box{860, 390, 1060, 630}));
}

// The padding leaves 220 across. Two cells and a gap need 210 and fit, three would need 320, so
// the third starts a new row. The cells' own size of 7×7 gives way to cellSize.
TEST_F(UiFixture, GridFillsCellsFromItsStartCorner) {
    GameObject* grid = Element("Grid", {0, 0}, {230, 230});  // screen 845..1075 × 425..655
    auto* group = grid->AddComponent<GridLayoutGroup>();
    group->cellSize = {100, 100};
    group->spacing = {10, 10};
    group->padding = {5, 5, 5, 5};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(Element("Cell" + std::to_string(i), {}, {7, 7}, grid));
    Frame();
    EXPECT_EQ(ScreenBox(cells[0]), (Box{850, 550, 950, 650}));
    EXPECT_EQ(ScreenBox(cells[1]), (Box{960, 550, 1060, 650}));
    EXPECT_EQ(ScreenBox(cells[2]), (Box{850, 440, 950, 540}));

    // The first cell now starts at the padded lower right corner, at right 1075 - 5 = 1070 and
    // bottom 425 + 5 = 430. Each further cell stands 110 higher, so the third covers 650..750,
    // past the grid's top at 655.
    group->startCorner = GridLayoutGroup::Corner::LowerRight;
    group->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    group->constraintCount = 1;
    group->childAlignment = TextAnchor::LowerRight;
    Frame();
    // One column at the right, filled from the bottom up; too tall, it overflows at the top.
    EXPECT_EQ(ScreenBox(cells[0]), (Box{970, 430, 1070, 530}));
    EXPECT_EQ(ScreenBox(cells[2]), (Box{970, 650, 1070, 750}));
}
