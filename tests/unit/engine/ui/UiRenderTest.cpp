/*
 * Renders small canvases into an off-screen image and checks the pixels of text, filled and sliced
 * images, canvas order, world canvases, button tints and render textures. A typical test builds
 * elements, gets their rectangle in output pixels from Area, calls Render, then samples points
 * with At or counts drawn pixels with InkOf. Screen canvases are laid out in units worth half a
 * pixel with y running up, while image rows run down, so expected sizes are half of those given to
 * Element or Label and Area flips y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {
// Half of 1920×1080 on both axes, so 400 canvas units span 200 output pixels.
constexpr int kW = 960, kH = 540;  // canvas scale 0.5

// Pixels of the output that are not background, with the box they span.
struct Ink {
    // The bounds are inclusive. With nothing drawn, right and bottom stay at -1 and left and top
    // at INT_MAX, so a span such as bottom - top comes out negative.
    int count = 0, inside = 0;
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
};

class UiRender : public UiFixture {
  protected:
    // The base call has to come first: it sets the screen to 1920×1080 itself and would overwrite
    // the smaller size.
    void SetUp() override {
        UiFixture::SetUp();
        Screen::SetSize(kW, kH);
    }
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
    // void. After a failed render the test goes on with whatever the image holds.
    engine::Image Render() {
        engine::Image img;
        EXPECT_TRUE(Renderer::RenderToImage(kW, kH, img));
        return img;
    }
    // The element's rectangle in output pixels (rows from the top).
    RectInt Area(GameObject* go) {
        // The frame lets layout place the element before its corners are read. Corner 0 is bottom
        // left and corner 2 top right: for a centred 400×400 element they are (380, 170) and (580,
        // 370), giving x 380, y 540 - 370 = 170 and 200×200 pixels.
        Frame();
        Vec2 c[4];
        go->GetComponent<RectTransform>()->GetWorldCorners(c);
        return {static_cast<int>(c[0].x), kH - static_cast<int>(c[2].y), static_cast<int>(c[2].x - c[0].x),
                static_cast<int>(c[2].y - c[0].y)};
    }
    static Ink InkOf(const engine::Image& img, RectInt area) {
        Ink ink;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                // The mask drops the alpha byte, so black counts as background whatever its
                // opacity; an element to be measured needs another colour.
                if ((img.At(x, y) & 0x00FFFFFF) == 0) continue;
                ++ink.count;
                if (area.Contains(x, y)) ++ink.inside;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
        return ink;
    }
    // Offset, size and font size are all in canvas units. The object gets no Image, so its box
    // leaves no ink of its own.
    Text* Label(const std::string& s, Vec2 offset, Vec2 size, int fontSize) {
        GameObject* go = GameObject::Create("Label", &canvasObject->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        auto* t = go->AddComponent<Text>();
        t->text = s;
        t->fontSize = fontSize;
        return t;
    }
    static uint32_t Red() { return engine::Image::Pack(255, 0, 0, 255); }
};
}  // namespace

TEST_F(UiRender, CyrillicAndLatinTextDrawInsideTheirBox) {
    ASSERT_TRUE(TextRasterizer::Instance().Available());
    for (const char* s : {"Hello, world", "Привет, мир"}) {
        Text* t = Label(s, {0, 200}, {800, 100}, 48);
        const Ink ink = InkOf(Render(), Area(&t->gameObject()));
        EXPECT_GT(ink.inside, 200) << s;
        EXPECT_EQ(ink.count, ink.inside) << s;
        // Both strings use the same spot, so the first label must be gone before the second is
        // measured; its ink would be counted again.
        DestroyImmediate(&t->gameObject());
    }
    // Distinct letters draw distinct shapes (not one box for every missing glyph).
    Text* t = Label("Ж", {0, 0}, {200, 200}, 80);
    const engine::Image zhe = Render();
    // Changing the string on the same component keeps place and size fixed, so only the glyph can
    // make the two frames differ.
    t->text = "Щ";
    const engine::Image shcha = Render();
    EXPECT_GT(InkOf(zhe, Area(&t->gameObject())).inside, 50);
    EXPECT_NE(std::vector<uint32_t>(zhe.data(), zhe.data() + kW * kH),
              std::vector<uint32_t>(shcha.data(), shcha.data() + kW * kH));
}

TEST_F(UiRender, TextWrapsAtTheBoxWidthUnlessItOverflows) {
    ASSERT_TRUE(TextRasterizer::Instance().Available());
    Text* t = Label("The quick brown fox jumps over the lazy dog again", {0, 0}, {300, 400}, 40);
    const RectInt box = Area(&t->gameObject());
    // Font size 40 at scale 0.5 comes out at 20 pixels, hence the line height for 20.
    const int line = TextRasterizer::Instance().LineHeight({"", 20, false});
    const Ink wrapped = InkOf(Render(), box);
    EXPECT_EQ(wrapped.count, wrapped.inside);
    EXPECT_GT(wrapped.bottom - wrapped.top, 2 * line);  // several lines
    EXPECT_LE(wrapped.right, box.x + box.w);

    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    const Ink single = InkOf(Render(), box);
    EXPECT_LT(single.bottom - single.top, line + 2);
    EXPECT_GT(single.right, box.x + box.w);  // runs past the right edge
}

TEST_F(UiRender, FilledImagesShowOnlyTheirFraction) {
    GameObject* go = Element("Bar", {0, 0}, {400, 400});
    auto* img = go->GetComponent<ui::Image>();
    img->color = {1, 0, 0, 1};
    img->type = ui::Image::Type::Filled;
    img->fillMethod = ui::Image::FillMethod::Horizontal;
    img->fillAmount = 0.5f;
    const RectInt a = Area(go);  // 200×200 pixels
    engine::Image out = Render();
    EXPECT_EQ(out.At(a.x + 50, a.y + 100), Red());
    EXPECT_EQ(out.At(a.x + 150, a.y + 100) & 0xFFFFFF, 0u);
    // The left half is 100×200 = 20000 pixels; the tolerance of 400 amounts to two columns along
    // the cut.
    EXPECT_NEAR(InkOf(out, a).inside, 100 * 200, 400);

    // A quarter of a turn clockwise from the bottom: the lower-left quarter.
    img->fillMethod = ui::Image::FillMethod::Radial360;
    img->fillOrigin = 0;
    img->fillAmount = 0.25f;
    out = Render();
    EXPECT_EQ(out.At(a.x + 50, a.y + 150), Red());
    EXPECT_EQ(out.At(a.x + 150, a.y + 150) & 0xFFFFFF, 0u);
    EXPECT_EQ(out.At(a.x + 50, a.y + 50) & 0xFFFFFF, 0u);
    EXPECT_EQ(out.At(a.x + 150, a.y + 50) & 0xFFFFFF, 0u);
    // A quarter has two cut edges of 100 pixels each, so 600 allows three pixels of depth along
    // both.
    EXPECT_NEAR(InkOf(out, a).inside, 100 * 100, 600);
    img->fillClockwise = false;  // the other way: lower-right
    out = Render();
    EXPECT_EQ(out.At(a.x + 150, a.y + 150), Red());
    EXPECT_EQ(out.At(a.x + 50, a.y + 150) & 0xFFFFFF, 0u);
}

TEST_F(UiRender, SlicedImagesKeepTheirCorners) {
    // 9×9 texels: blue 3-texel border, green centre.
    engine::Image pixels(9, 9, engine::Image::Pack(0, 0, 255, 255));
    // The pattern is symmetric, so the checks do not depend on which way up the texels are stored.
    for (int y = 3; y < 6; ++y)
        for (int x = 3; x < 6; ++x) pixels.Set(x, y, engine::Image::Pack(0, 255, 0, 255));
    Sprite sprite;
    sprite.name = "test/panel";
    sprite.texture = Texture::Create(pixels, "panel");
    sprite.rect = {0, 0, 9, 9};
    sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = 3;
    GameObject* go = Element("Panel", {0, 0}, {300, 200});
    auto* img = go->GetComponent<ui::Image>();
    img->sprite = &sprite;
    img->type = ui::Image::Type::Sliced;
    img->pixelsPerUnitMultiplier = 0.1f;  // a texel of border is 10 canvas units: 5 pixels here
    const RectInt a = Area(go);           // 150×100 pixels
    const engine::Image out = Render();
    const uint32_t blue = engine::Image::Pack(0, 0, 255, 255), green = engine::Image::Pack(0, 255, 0, 255);
    // The border is 3 texels × 5 = 15 pixels wide, so (7, 7) is in a corner and (20, 20) is past
    // it. On the far side x = 150 - 8 = 142 lies within the last 15 columns.
    EXPECT_EQ(out.At(a.x + 7, a.y + 7), blue);     // inside the 15-pixel corner
    EXPECT_EQ(out.At(a.x + 20, a.y + 20), green);  // the stretched centre
    EXPECT_EQ(out.At(a.x + a.w - 8, a.y + a.h - 8), blue);
    EXPECT_EQ(out.At(a.x + a.w / 2, a.y + 5), blue);  // top edge, stretched along
}

TEST_F(UiRender, LaterCanvasesDrawOverAndGroupsFade) {
    GameObject* under = Element("Under", {0, 0}, {200, 200});
    under->GetComponent<ui::Image>()->color = {0, 0, 1, 1};
    GameObject* topRoot = GameObject::Create("Top");
    auto* top = topRoot->AddComponent<Canvas>();
    top->sortingOrder = 1;
    GameObject* over = Element("Over", {0, 0}, {100, 100}, topRoot);
    over->GetComponent<ui::Image>()->color = {1, 0, 0, 1};
    const RectInt a = Area(under);
    engine::Image out = Render();
    // Over covers pixels 25 to 75 of Under's 100, so the centre tests the overlap while (5, 5)
    // sees Under alone.
    EXPECT_EQ(out.At(a.x + a.w / 2, a.y + a.h / 2), Red());
    EXPECT_EQ(out.At(a.x + 5, a.y + 5), engine::Image::Pack(0, 0, 255, 255));
    // The group sits on the canvas root, so Over has to fade through its parent's alpha; its own
    // colour stays opaque red.
    topRoot->AddComponent<CanvasGroup>()->alpha = 0.0f;
    out = Render();
    EXPECT_EQ(out.At(a.x + a.w / 2, a.y + a.h / 2), engine::Image::Pack(0, 0, 255, 255));
}

TEST_F(UiRender, WorldCanvasesDrawThroughTheCameraUnderScreenCanvases) {
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};  // 48 pixels per unit at 960×540
    GameObject* bar = GameObject::Create("HealthBar");
    bar->transform().SetPosition({2, 1, 0});
    bar->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    GameObject* fill = Element("Fill", {}, {2, 0.5f}, bar);
    fill->GetComponent<ui::Image>()->color = {1, 0, 0, 1};
    const engine::Image out = Render();
    // (2, 1) in the world is 96 pixels right of and 48 above the centre; the bar is 96×24 pixels.
    EXPECT_EQ(out.At(480 + 96, 270 - 48), Red());
    // The half extents are 48 and 12 pixels: offsets of 40 and 10 are still inside, while 52
    // sideways or 16 down is outside.
    EXPECT_EQ(out.At(480 + 96 + 40, 270 - 48 + 10), Red());
    EXPECT_EQ(out.At(480 + 96 + 52, 270 - 48) & 0xFFFFFF, 0u);
    EXPECT_EQ(out.At(480 + 96, 270 - 48 + 16) & 0xFFFFFF, 0u);

    auto* ui = UiSystem::Of(world);
    ui->Layout();
    // The image row sampled above is 270 - 48 = 222, and 540 - 222 = 318 is the same height
    // counted from the bottom.
    const Vec2 onScreen{480 + 96, 270 + 48};  // pointer coordinates run up from the bottom
    EXPECT_EQ(ui->Raycast(onScreen), fill);
    GameObject* cover = Element("Cover", {}, {2000, 2000});  // a screen canvas element over it
    // No frame runs between creating the cover and the raycast, so the layout pass is called by
    // hand to place it.
    ui->Layout();
    EXPECT_EQ(ui->Raycast(onScreen), cover);
}

// The state tints times the multiplier may brighten a dark button past its own colour, so keyboard
// focus shows on any graphic; the drawn colour still stops at full.
TEST_F(UiRender, ASelectedButtonBrightensByItsColourMultiplier) {
    GameObject* go = Element("Recruit", {0, 0}, {200, 80});
    go->GetComponent<ui::Image>()->color = {0.4f, 0.2f, 0.8f, 1};
    auto* b = go->AddComponent<Button>();
    b->colors.normalColor = {0.5f, 0.5f, 0.5f, 1};
    b->colors.selectedColor = {1, 1, 1, 1};
    b->colors.colorMultiplier = 2.0f;
    // With no fade the tint reaches its target at once, so one frame after the selection is
    // enough.
    b->colors.fadeDuration = 0.0f;
    const RectInt a = Area(go);
    // Channels are stored in 8 bits, a step of about 0.004, so colours are compared within 0.01
    // instead of exactly.
    auto near = [](uint32_t got, Color want) {
        const Color c = engine::Image::Unpack(got);
        return std::abs(c.r - want.r) < 0.01f && std::abs(c.g - want.g) < 0.01f &&
               std::abs(c.b - want.b) < 0.01f;
    };
    // The drawn colour is graphic × tint × multiplier: red is 0.4 × 0.5 × 2 = 0.4, the graphic's
    // own. Selected, the tint of 1 doubles it to (0.8, 0.4, 1.6), and blue is cut to 1.0.
    EXPECT_TRUE(near(Render().At(a.x + a.w / 2, a.y + a.h / 2), {0.4f, 0.2f, 0.8f, 1}));
    UiSystem::Of(world)->eventSystem().SetSelectedGameObject(go);
    Frame();
    EXPECT_TRUE(near(Render().At(a.x + a.w / 2, a.y + a.h / 2), {0.8f, 0.4f, 1.0f, 1}));
}

TEST_F(UiRender, AnImageShowsTheLatestPictureOfItsRenderTexture) {
    RenderTexture* picture = RenderTexture::Create("test/ShownPicture", 4, 4);
    GameObject* go = Element("Map", {0, 0}, {200, 200});
    auto* img = go->GetComponent<ui::Image>();
    img->sprite = nullptr;
    img->renderTexture = picture;
    const RectInt a = Area(go);
    EXPECT_EQ(Render().At(a.x + a.w / 2, a.y + a.h / 2) & 0x00FFFFFF, 0u) << "transparent until a camera draws";
    // Only the texture's pixels change and nothing is set on the Image again, so the next render
    // has to pick up the new content by itself.
    picture->texture()->SetImage(engine::Image(4, 4, Red()));
    EXPECT_EQ(Render().At(a.x + a.w / 2, a.y + a.h / 2), Red());
    img->renderTexture = nullptr;  // back to a plain colour
    EXPECT_EQ(Render().At(a.x + a.w / 2, a.y + a.h / 2), engine::Image::Pack(255, 255, 255, 255));
}
