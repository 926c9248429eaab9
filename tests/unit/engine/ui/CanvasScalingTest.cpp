/*
 * Tests how a canvas laid out for 1920 by 1080 is scaled to other screens, how a safe area keeps
 * elements away from the edges, and how images take their size from sprites. A test changes the
 * global Screen, calls Frame so that layout runs, and measures the result in pixels through
 * ScreenBox. Screen outlives a single test, so insets must be cleared afterwards; the fixture's
 * TearDown does this for the tests built on it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "engine/assets/LoadError.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/SafeArea.h"

using namespace uitest;

namespace {
// Screen rectangle of an element as (left, bottom, right, top).
struct Box {
    float l, b, r, t;
};
// Corner 0 is taken as the lower left and corner 2 as the upper right. Two opposite corners
// describe the box only while the element is not rotated, and the object must have a
// RectTransform.
Box ScreenBox(GameObject* go) {
    Vec2 c[4];
    go->GetComponent<RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}
// Allowed error in pixels, for rounding in the float layout.
constexpr float kEps = 0.05f;

struct ScreenCase {
    int w, h;
    const char* name;
};
// Both wider and narrower shapes than 16:9 are present, so height limits the scale on some screens
// and width on others.
const ScreenCase kScreens[] = {
    {1920, 1080, "16:9 1080p"}, {1280, 720, "16:9 720p"},  {3840, 2160, "16:9 2160p"}, {2340, 1080, "19.5:9"},
    {2400, 1080, "20:9"},       {1024, 768, "4:3 tablet"}, {2048, 1536, "4:3 retina"},
};

class CanvasScaling : public UiFixture {
  protected:
    // Screen is global: an inset left behind would shift the layout in tests that follow.
    void TearDown() override {
        Screen::SetSafeArea({});
        UiFixture::TearDown();
    }
    // An element `size` big, anchored and pivoted at `corner` (0 or 1 per axis), `inset` in from it.
    GameObject* Anchored(const std::string& name, Vec2 corner, Vec2 inset, Vec2 size, GameObject* parent) {
        GameObject* go = Element(name, {}, size, parent);
        auto* rt = go->GetComponent<RectTransform>();
        rt->SetAnchors(corner, corner);
        rt->SetPivot(corner);
        // Offsets grow to the right and upwards, so an inset from the right or top edge is
        // negative. Corner (1, 0) with inset (20, 30) gives (-20, 30).
        rt->SetAnchoredPosition({corner.x > 0 ? -inset.x : inset.x, corner.y > 0 ? -inset.y : inset.y});
        return go;
    }
    // Checks containment only; an element that is on the screen but in the wrong place passes, so
    // callers compare positions as well.
    static void ExpectOnScreen(const Box& b, const char* what) {
        EXPECT_GE(b.l, -kEps) << what;
        EXPECT_GE(b.b, -kEps) << what;
        EXPECT_LE(b.r, static_cast<float>(Screen::width()) + kEps) << what;
        EXPECT_LE(b.t, static_cast<float>(Screen::height()) + kEps) << what;
    }
};
}  // namespace

TEST_F(CanvasScaling, ReferencePanelFitsAndCornersStayInTheirCornersOnEveryAspect) {
    GameObject* panel = Element("Panel", {}, {1920, 1080});
    GameObject* corners[4] = {
        Anchored("BottomLeft", {0, 0}, {20, 30}, {200, 100}, canvasObject),
        Anchored("TopLeft", {0, 1}, {20, 30}, {200, 100}, canvasObject),
        Anchored("TopRight", {1, 1}, {20, 30}, {200, 100}, canvasObject),
        Anchored("BottomRight", {1, 0}, {20, 30}, {200, 100}, canvasObject),
    };
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        // The elements are made once and kept for all the screens, so a layout that didn't follow
        // a resize would fail on the next one.
        Screen::SetSize(c.w, c.h);
        Frame();
        const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
        // The smaller ratio wins. For 1024 by 768 that is min(0.533, 0.711) = 0.533, and for 2400
        // by 1080 it is min(1.25, 1) = 1.
        const float s = std::min(w / 1920.0f, h / 1080.0f);
        EXPECT_NEAR(canvas->scaleFactor(), s, 1e-5f);

        // The whole reference area shows, centred, touching the screen along one axis at least.
        const Box p = ScreenBox(panel);
        ExpectOnScreen(p, "panel");
        EXPECT_NEAR((p.l + p.r) / 2, w / 2, kEps);
        EXPECT_NEAR((p.b + p.t) / 2, h / 2, kEps);
        // The axis with the smaller ratio is filled exactly and the other has room left: on 1024
        // by 768 the panel covers 1024 by 576 pixels.
        EXPECT_TRUE(std::abs(p.r - p.l - w) < kEps || std::abs(p.t - p.b - h) < kEps);

        for (GameObject* go : corners) ExpectOnScreen(ScreenBox(go), go->name.c_str());
        const Box bl = ScreenBox(corners[0]), tr = ScreenBox(corners[2]);
        // Insets are in canvas units and shrink with the scale: at 0.533, 20 units are about 10.7
        // pixels.
        EXPECT_NEAR(bl.l, 20 * s, kEps);
        EXPECT_NEAR(bl.b, 30 * s, kEps);
        EXPECT_NEAR(tr.r, w - 20 * s, kEps);
        EXPECT_NEAR(tr.t, h - 30 * s, kEps);
        EXPECT_NEAR(ScreenBox(corners[1]).l, 20 * s, kEps);
        EXPECT_NEAR(ScreenBox(corners[1]).t, h - 30 * s, kEps);
        EXPECT_NEAR(ScreenBox(corners[3]).r, w - 20 * s, kEps);
        EXPECT_NEAR(ScreenBox(corners[3]).b, 30 * s, kEps);
        EXPECT_NEAR(tr.r - tr.l, 200 * s, kEps);  // sizes scale, not stretch
    }
}

TEST_F(CanvasScaling, MatchModesPickTheirScale) {
    struct Case {
        ScreenMatchMode mode;
        float match;
        int w, h;
        float scale;
    };
    // The ratios are width / 1920 and height / 1080. Expand takes the smaller and Shrink the
    // larger. MatchWidthOrHeight takes the width's ratio at 0 and the height's at 1, and between
    // them blends by powers, not by a plain average, which would give 1.125 for 2400 by 1080 at
    // 0.5.
    const Case cases[] = {
        {ScreenMatchMode::Expand, 0.5f, 2400, 1080, 1.0f},
        {ScreenMatchMode::Expand, 0.5f, 1024, 768, 1024.0f / 1920},
        {ScreenMatchMode::Shrink, 0.5f, 2400, 1080, 1.25f},
        {ScreenMatchMode::Shrink, 0.5f, 1024, 768, 768.0f / 1080},
        {ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1024, 768, 1024.0f / 1920},
        {ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2400, 1080, 1.0f},
        {ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2400, 1080, 1.118034f},  // sqrt(1.25 * 1)
        {ScreenMatchMode::Expand, 0.5f, 1920, 1080, 1.0f},
    };
    for (const Case& c : cases) {
        canvas->screenMatchMode = c.mode;
        canvas->matchWidthOrHeight = c.match;
        Screen::SetSize(c.w, c.h);
        Frame();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << static_cast<int>(c.mode) << " " << c.w;
        // screenSize is in canvas units, so multiplying by the scale must give the pixels back:
        // 2400 by 1080 at a scale of 1.25 is 1920 by 864 units.
        const Vec2 size = canvas->screenSize();
        EXPECT_NEAR(size.x * c.scale, static_cast<float>(c.w), 0.01f);
        EXPECT_NEAR(size.y * c.scale, static_cast<float>(c.h), 0.01f);
    }
    // The blend the old default gave pushes a reference-wide panel off a tablet's sides.
    canvas->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // matchWidthOrHeight is still 0.5 from the last case. The ratios 0.533 and 0.711 blend to
    // about 0.616, which leaves 1024 / 0.616, or about 1663 units, for a panel 1920 wide.
    Screen::SetSize(1024, 768);
    Frame();
    EXPECT_LT(canvas->screenSize().x, 1920.0f);
}

TEST(ScreenSafeArea, InsetsGiveTheRectangleAndNeverTurnItInsideOut) {
    struct Case {
        ScreenInsets insets;
        ScreenRect expected;
    };
    // Insets run left, bottom, right, top, and the rectangle is x, y, width, height. Thus {90, 40,
    // 90, 0} gives x 90, y 40, width 2400 - 180 = 2220 and height 1080 - 40 = 1040. In the last
    // case 2400 - 4000 is negative, so the width becomes 0.
    const Case cases[] = {
        {{}, {0, 0, 2400, 1080}},
        {{132, 0, 0, 0}, {132, 0, 2268, 1080}},    // a notch on the left in landscape
        {{90, 40, 90, 0}, {90, 40, 2220, 1040}},   // rounded corners and a gesture bar
        {{-5, -5, 10, 0}, {0, 0, 2390, 1080}},     // negative margins count as none
        {{2000, 0, 2000, 1200}, {2000, 0, 0, 0}},  // larger than the screen: empty, not negative
    };
    Screen::SetSize(2400, 1080);
    for (const Case& c : cases) {
        Screen::SetSafeArea(c.insets);
        EXPECT_EQ(Screen::safeArea(), c.expected) << c.insets.left << "," << c.insets.right;
    }
    Screen::SetSafeArea({100, 0, 0, 0});
    Screen::SetSize(1024, 768);  // margins, so they outlive a resize
    // The width is worked out again from the new screen: 1024 - 100 = 924.
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{100, 0, 924, 768}));
    // This test has no fixture to clean up after it, so it clears the insets and sets the 1920 by
    // 1080 size itself.
    Screen::SetSafeArea({});
    Screen::SetSize(1920, 1080);
}

TEST_F(CanvasScaling, SafeAreaKeepsHudClearOfTheNotchAndTheMargin) {
    GameObject* root = GameObject::Create("HudRoot", &canvasObject->transform());
    root->AddComponent<RectTransform>();
    auto* safe = root->AddComponent<SafeArea>();
    // The margin is a floor for each side and isn't added to the inset; the larger of the two
    // counts. At a scale of 1, an inset of 132 stays 132, while one of 20 becomes 40.
    safe->minimumMargin = 40;
    // With no inset of their own, these two elements sit right in the corners of the root, so
    // their outer edges must match its edges.
    GameObject* topLeft = Anchored("Health", {0, 1}, {0, 0}, {300, 60}, root);
    GameObject* bottomRight = Anchored("Abilities", {1, 0}, {0, 0}, {240, 240}, root);

    struct Case {
        int w, h;
        ScreenInsets insets;
        Box safeBox;  // where the HUD root must end up, screen pixels
    };
    // 40 units at a scale of 0.533 are about 21.3 pixels.
    const float tab = 40 * 1024.0f / 1920;  // the margin in pixels on a 1024-wide tablet
    const Case cases[] = {
        {1920, 1080, {}, {40, 40, 1880, 1040}},
        {2400, 1080, {132, 0, 0, 0}, {132, 40, 2360, 1040}},  // the notch is wider than the margin
        {2400, 1080, {20, 0, 20, 0}, {40, 40, 2360, 1040}},   // the margin is wider than the corners
        {1024, 768, {}, {tab, tab, 1024 - tab, 768 - tab}},
        {2340, 1080, {0, 60, 110, 0}, {40, 60, 2230, 1040}},  // turned the other way, bar at the bottom
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        Screen::SetSafeArea(c.insets);
        Frame();
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " left " << c.insets.left);
        const Box r = ScreenBox(root);
        EXPECT_NEAR(r.l, c.safeBox.l, kEps);
        EXPECT_NEAR(r.b, c.safeBox.b, kEps);
        EXPECT_NEAR(r.r, c.safeBox.r, kEps);
        EXPECT_NEAR(r.t, c.safeBox.t, kEps);
        EXPECT_NEAR(ScreenBox(topLeft).l, c.safeBox.l, kEps);
        EXPECT_NEAR(ScreenBox(topLeft).t, c.safeBox.t, kEps);
        EXPECT_NEAR(ScreenBox(bottomRight).r, c.safeBox.r, kEps);
        EXPECT_NEAR(ScreenBox(bottomRight).b, c.safeBox.b, kEps);
    }
}

TEST_F(CanvasScaling, SafeAreaLetsGoWhenDisabledOrDestroyed) {
    Screen::SetSize(2400, 1080);
    GameObject* root = GameObject::Create("HudRoot", &canvasObject->transform());
    auto* rt = root->AddComponent<RectTransform>();
    auto* safe = root->AddComponent<SafeArea>();
    Screen::SetSafeArea({100, 0, 0, 0});
    Frame();
    EXPECT_NEAR(ScreenBox(root).l, 100, kEps);

    safe->SetEnabled(false);
    Screen::SetSafeArea({300, 0, 0, 0});
    Frame();
    EXPECT_NEAR(ScreenBox(root).l, 100, kEps);  // kept where it was, no longer followed
    // A null driver means that no component sets this rectangle any longer. Disabling has to
    // release it, not merely skip updates.
    EXPECT_EQ(rt->driver(), nullptr);

    // Enabling again must pick up the inset that changed to 300 in the meantime.
    safe->SetEnabled(true);
    Frame();
    EXPECT_NEAR(ScreenBox(root).l, 300, kEps);

    // Takes the component away at once, so the next frame already runs without it.
    DestroyImmediate(safe);
    Screen::SetSafeArea({});
    Frame();  // the rectangle must not call into the destroyed component
    // The insets are zero by now, yet the edge stays at 300: destroying the component leaves its
    // last result in place.
    EXPECT_NEAR(ScreenBox(root).l, 300, kEps);
    rt->SetSizeDelta({10, 10});  // still laid out by its own fields
    Frame();
    // The width is the span between the anchors plus sizeDelta, 2100 + 10 = 2110. The safe area is
    // thus kept in the anchors, and changing sizeDelta doesn't lose it.
    EXPECT_NEAR(ScreenBox(root).r - ScreenBox(root).l, 2400 - 300 + 10, kEps);
}

TEST_F(CanvasScaling, SafeAreaOnAWorldCanvasLeavesTheElementAlone) {
    canvas->renderMode = RenderMode::WorldSpace;
    GameObject* bar = Element("Bar", {0, 0}, {2, 0.5f});
    // The margin and the inset are both larger than the element, so applying either would show
    // clearly in its anchors or size.
    bar->AddComponent<SafeArea>()->minimumMargin = 10;
    Screen::SetSafeArea({100, 0, 0, 0});
    Frame();
    auto* rt = bar->GetComponent<RectTransform>();
    EXPECT_EQ(rt->anchorMin(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(rt->sizeDelta(), Vec2(2, 0.5f));
}

TEST_F(CanvasScaling, ScalingAndSafeAreaComeFromData) {
    LoadError error;
    const Template* t = TemplateLibrary::Add("test/TabletHud", nlohmann::json::parse(R"({
        "components": [{"type": "Canvas", "fields": {"screenMatchMode": "Shrink", "sortingOrder": 3}}],
        "children": [{"name": "Safe", "components": [
            {"type": "RectTransform"}, {"type": "SafeArea", "fields": {"minimumMargin": 30}}]}]})"),
                                             error);
    ASSERT_NE(t, nullptr) << error.ToString();
    Screen::SetSize(1024, 768);
    // This is a canvas of its own beside the fixture's, with the match mode from the data.
    GameObject* hud = Instantiate(t);
    Frame();
    auto* c = hud->GetComponent<Canvas>();
    // Shrink takes the larger ratio, max(0.533, 0.711) = 0.711, so the margin of 30 units comes to
    // about 21.3 pixels.
    const float s = 768.0f / 1080;
    EXPECT_NEAR(c->scaleFactor(), s, 1e-5f);
    EXPECT_NEAR(ScreenBox(&hud->transform().Find("Safe")->gameObject()).l, 30 * s, kEps);

    LoadError bad;
    // An unknown enum name makes the whole template fail instead of falling back to a default
    // mode.
    EXPECT_EQ(TemplateLibrary::Add("test/BadMode", nlohmann::json::parse(R"({"components": [
        {"type": "Canvas", "fields": {"screenMatchMode": "Stretch"}}]})"),
                                   bad),
              nullptr);
    EXPECT_NE(bad.ToString().find("screenMatchMode"), std::string::npos) << bad.ToString();
}

namespace {
// Adds two sprites of different sizes and a 50 by 50 image without a sprite, so a change of size
// can come only from what the test does next.
class NaturalSize : public CanvasScaling {
  protected:
    void SetUp() override {
        CanvasScaling::SetUp();
        small.rect = {0, 0, 64, 32};
        // The rectangle is x, y, width, height: 120 by 90 texels, starting at x = 64.
        large.rect = {64, 0, 120, 90};
        go = Element("Coins", {10, 20}, {50, 50});
        image = go->GetComponent<ui::Image>();
        rt = go->GetComponent<RectTransform>();
    }
    // Images hold plain pointers to these sprites, so the sprites must live for as long as the
    // images use them.
    Sprite small, large;
    GameObject* go = nullptr;
    ui::Image* image = nullptr;
    RectTransform* rt = nullptr;
};
}  // namespace

TEST_F(NaturalSize, SetNativeSizeUsesTexelsOverTheMultiplier) {
    image->SetNativeSize();  // no sprite: nothing
    EXPECT_EQ(rt->sizeDelta(), Vec2(50, 50));
    // Writing the member directly doesn't resize anything; the next call does.
    image->sprite = &small;
    image->SetNativeSize();
    EXPECT_EQ(rt->sizeDelta(), Vec2(64, 32));
    // The multiplier divides the texels: 64 by 32 over 2 is 32 by 16.
    image->pixelsPerUnitMultiplier = 2;
    image->SetNativeSize();
    EXPECT_EQ(rt->sizeDelta(), Vec2(32, 16));
    EXPECT_EQ(image->preferredSize(), Vec2(32, 16));  // layout groups agree with it
    EXPECT_EQ(rt->anchoredPosition(), Vec2(10, 20));
}

TEST_F(NaturalSize, TheModeFollowsEverySpriteChange) {
    image->SetSprite(&small);  // mode off: the rectangle is the designer's
    EXPECT_EQ(rt->sizeDelta(), Vec2(50, 50));

    image->useNativeSize = true;
    image->SetSprite(&large);
    EXPECT_EQ(rt->sizeDelta(), Vec2(120, 90));
    // Animation uses a setter of its own, which has to apply the native size just as SetSprite
    // does.
    image->SetAnimatedSprite(&small);  // a clip showing another frame
    EXPECT_EQ(rt->sizeDelta(), Vec2(64, 32));
    image->SetSprite(nullptr);  // back to a plain colour: keeps the last size
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(rt->sizeDelta(), Vec2(64, 32));

    // Enabled with the mode on and a sprite already set (as data loads it).
    GameObject* other = Element("Pot", {}, {10, 10});
    auto* img = other->GetComponent<ui::Image>();
    // Switched off while the members are written, so that enabling is the one event left that can
    // apply the size.
    img->SetEnabled(false);
    img->sprite = &large;
    img->useNativeSize = true;
    img->SetEnabled(true);
    EXPECT_EQ(other->GetComponent<RectTransform>()->sizeDelta(), Vec2(120, 90));
}

TEST_F(NaturalSize, StretchedAnchorsCloseWithoutMovingThePivot) {
    GameObject* parent = Element("Frame", {0, 0}, {400, 200});  // screen 760..1160 × 440..640
    GameObject* child = Element("Icon", {}, {}, parent);
    auto* crt = child->GetComponent<RectTransform>();
    // Anchors spread over the whole parent with a sizeDelta of -40 make the child 360 by 160
    // inside the 400 by 200 frame.
    crt->SetAnchors({0, 0}, {1, 1});
    crt->SetPivot({0.25f, 0.5f});
    crt->SetSizeDelta({-40, -40});
    Frame();
    // This is where the pivot lies. At a quarter of the width it is off centre, so resizing about
    // the centre would move it and be noticed.
    const Vec3 before = child->transform().position();
    auto* img = child->GetComponent<ui::Image>();
    img->sprite = &small;
    img->SetNativeSize();
    Frame();
    // Once the anchors meet, sizeDelta is the size itself. With them still spread, a delta of 64
    // by 32 would give 464 by 232.
    EXPECT_EQ(crt->anchorMin(), crt->anchorMax());
    EXPECT_NEAR(child->transform().position().x, before.x, kEps);
    EXPECT_NEAR(child->transform().position().y, before.y, kEps);
    const Box b = ScreenBox(child);
    EXPECT_NEAR(b.r - b.l, 64, kEps);
    EXPECT_NEAR(b.t - b.b, 32, kEps);

    // Spread anchors would add the parent's extra 400 units to the child's width; closed ones
    // leave it at 64.
    parent->GetComponent<RectTransform>()->SetSizeDelta({800, 400});  // no longer follows the parent
    Frame();
    EXPECT_NEAR(ScreenBox(child).r - ScreenBox(child).l, 64, kEps);
}
