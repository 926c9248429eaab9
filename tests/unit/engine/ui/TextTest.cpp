// Labels drawn headless and read back: typed dialogue's visible count, shadows and outlines, and glyph
// sharpness at high resolutions.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

// Pixel bounds with both ends included, so one pixel has width 1. It starts inside out, which
// makes the first pixel set all four sides and marks a box that got none as empty. Rows count
// downward, so top is the smaller number.
struct Box {
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// Red is the lowest byte of a packed pixel and alpha the highest. For white text on black, red
// equals the glyph's coverage.
uint8_t Red(uint32_t px) {
    return static_cast<uint8_t>(px & 0xFF);
}

// The span of pixels that are not black.
Box InkBox(const engine::Image& img) {
    // The mask drops alpha, because the background is opaque black and would otherwise count as
    // ink.
    Box b;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if ((img.At(x, y) & 0x00FFFFFF) == 0) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
    }
    return b;
}

int InkCount(const engine::Image& img) {
    int n = 0;
    for (int i = 0; i < img.width() * img.height(); ++i) n += (img.data()[i] & 0x00FFFFFF) != 0;
    return n;
}

// Draws labels into an image without a window. The tests compare such images with each other or
// sample single pixels, so the scene must hold nothing but the label under test.
class UiText : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Without a font rasteriser the images would be blank and some comparisons would pass on
        // nothing. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(TextRasterizer::Instance().Available());
    }
    // Keeps the image size used by Render in step with the screen size the canvas scales to.
    void UseScreen(int w, int h) {
        _w = w;
        _h = h;
        Screen::SetSize(w, h);
    }
    // Runs a frame first, so that changes to a label reach the picture. A function that returns a
    // value can't use ASSERT, hence the EXPECT.
    engine::Image Render() {
        Frame();
        engine::Image img;
        EXPECT_TRUE(Renderer::RenderToImage(_w, _h, img));
        return img;
    }
    // Without a parent the label goes on the fixture's canvas. The size is in canvas units, which
    // the canvas scale turns into pixels.
    Text* Label(const std::string& s, Vec2 size, int fontSize, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create("Label", &(parent ? parent : canvasObject)->transform());
        go->AddComponent<RectTransform>()->SetSizeDelta(size);
        auto* t = go->AddComponent<Text>();
        t->text = s;
        t->fontSize = fontSize;
        return t;
    }
    int _w = 1920, _h = 1080;
};

// Draws the label cut by its count, then draws the same label with the shortened text in full, and
// wants the two images to match pixel for pixel. The count goes by code points: "Привет" has 6 in
// 12 bytes, and 3 of them show "При".
TEST_F(UiText, VisibleCountShowsWholeCodePoints) {
    struct Case {
        const char* text;
        int visible;
        const char* shows;  // what the same label draws with every character visible
        int count;
    };
    const Case cases[] = {
        {"Привет", 3, "При", 6},     // two bytes a letter: never half of one
        {"Hi Мир!", 4, "Hi М", 7},   // mixed one- and two-byte letters
        {"Ёж", 0, "", 2},            // none yet
        {"Ёж", 9, "Ёж", 2},          // past the end: all
        {"Ёж", -7, "Ёж", 2},         // any negative: all
        {"Да\nнет", 4, "Да\nн", 6},  // the line break is a step of its own
        {"€ and ✓", 3, "€ a", 7},    // three-byte signs
    };
    for (const Case& c : cases) {
        Text* t = Label(c.text, {800, 300}, 40);
        EXPECT_EQ(t->characterCount(), c.count) << c.text;
        t->maxVisibleCharacters = c.visible;
        const engine::Image cut = Render();
        t->text = c.shows;
        t->maxVisibleCharacters = -1;
        const engine::Image whole = Render();
        // Two blank images would match as well, so this makes sure there is ink exactly when some
        // text should show.
        EXPECT_EQ(InkCount(cut) > 0, *c.shows != '\0') << c.text;
        EXPECT_TRUE(std::equal(cut.data(), cut.data() + _w * _h, whole.data())) << c.text << " " << c.visible;
        // Each label goes before the next case, or its ink would appear in the following images.
        DestroyImmediate(&t->gameObject());
    }
    // Three steps: the letter a, the stray byte 0xff, and the two bytes that form Ж.
    Text* bad = Label("a\xff\xd0\x96", {100, 100}, 20);
    EXPECT_EQ(bad->characterCount(), 3) << "a malformed byte is one step";
}

TEST_F(UiText, LettersAppearWhereTheWholeTextPutsThem) {
    // Centred and wrapped: laying out only the shown part would move every line as letters appear.
    const std::string s = "Добро пожаловать в таверну, путник. Садись у огня.";
    Text* t = Label(s, {500, 400}, 36);
    t->alignment = TextAnchor::MiddleCenter;
    const engine::Image whole = Render();
    int before = 0;
    // Goes up in steps of 7 from an empty label. At each step the ink must lie within the ink of
    // the whole text and must not shrink.
    for (int n = 0; n <= t->characterCount(); n += 7) {
        t->maxVisibleCharacters = n;
        const engine::Image part = Render();
        int ink = 0;
        for (int i = 0; i < _w * _h; ++i) {
            if ((part.data()[i] & 0x00FFFFFF) == 0) continue;
            ++ink;
            ASSERT_NE(whole.data()[i] & 0x00FFFFFF, 0u) << n << " letters: ink where the whole text has none";
        }
        EXPECT_GE(ink, before);
        before = ink;
    }
    // Steps of 7 need not land on the full length, so the complete text is drawn once more and has
    // to match exactly.
    t->maxVisibleCharacters = t->characterCount();
    const engine::Image full = Render();
    EXPECT_TRUE(std::equal(full.data(), full.data() + _w * _h, whole.data()));

    // Each line is a slice of the source, which is what lets the count map onto it.
    TextStyle style;
    // The same font size and width as the label above, whose canvas is at scale 1, so the lines
    // break as they do there.
    style.font = {"", 36, false};
    for (const PlacedLine& line : TextLayout::Layout(s, style, {0, 0, 500, 400}).lines) {
        EXPECT_EQ(s.substr(line.offset, line.text.size()), line.text);
    }
}

// Measures the bare block first, then turns the effect on and samples points around that box.
// Canvas y points up and image rows run down, so a distance of (4, -4) is 4 right and 4 down. With
// a reference height of 720 the scale is 1080 / 720 = 1.5, and 4 units become 6 pixels.
TEST_F(UiText, ShadowAndOutlineDrawCopiesAtTheirDistance) {
    // A full block glyph in white; the copies in opaque red.
    struct Case {
        TextEffect effect;
        Vec2 reference;  // canvas scale = 1080 / reference height
        Vec2 distance;
        int dx, dy;  // the distance on screen (pixels, y down)
    };
    const Case cases[] = {
        {TextEffect::Shadow, {1920, 1080}, {4, -4}, 4, 4},
        {TextEffect::Shadow, {1280, 720}, {4, -4}, 6, 6},  // canvas units scale to pixels
        {TextEffect::Shadow, {1920, 1080}, {-5, 3}, -5, -3},
        {TextEffect::Outline, {1920, 1080}, {4, -4}, 4, 4},
        {TextEffect::Outline, {1280, 720}, {4, 4}, 6, -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        canvas->referenceResolution = c.reference;
        Text* t = Label("█", {200, 200}, 60);
        t->alignment = TextAnchor::MiddleCenter;
        const Box b = InkBox(Render());
        // The block has to be much wider than the shift, so that samples on its middle lines hit
        // the block and its copies and not their ends.
        ASSERT_GT(b.width(), 3 * std::abs(c.dx));
        t->effect = c.effect;
        t->effectColor = {1, 0, 0, 1};
        t->effectDistance = c.distance;
        const engine::Image out = Render();
        // Half the shift puts a sample in the middle of the strip where a copy sticks out. For 4
        // pixels the strip is right + 1 to right + 4, and the sample sits at right + 3.
        const int dx = c.dx, dy = c.dy, hx = std::abs(dx) / 2, hy = std::abs(dy) / 2;
        const int midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
        // Beside the block on the side the distance points to, and beyond its corner that way (the
        // middle of the copy's overhang, clear of antialiased rows).
        const int nearX = dx > 0 ? b.right + hx + 1 : b.left - hx - 1;
        const int nearY = dy > 0 ? b.bottom + hy + 1 : b.top - hy - 1;
        const int farX = dx > 0 ? b.left - hx - 1 : b.right + hx + 1;
        const int farY = dy > 0 ? b.top - hy - 1 : b.bottom + hy + 1;
        const uint32_t red = engine::Image::Pack(255, 0, 0, 255),
                       white = engine::Image::Pack(255, 255, 255, 255);
        // An outline has copies on all sides, so the far samples are red too. A shadow leaves them
        // as background.
        const bool outline = c.effect == TextEffect::Outline;
        EXPECT_EQ(out.At(midX, midY), white) << "the text stays on top";
        EXPECT_EQ(out.At(nearX, midY), red);
        EXPECT_EQ(out.At(midX, nearY), red);
        EXPECT_EQ(out.At(nearX, nearY), red);
        EXPECT_EQ(out.At(farX, midY), outline ? red : 0xFF000000u);
        EXPECT_EQ(out.At(midX, farY), outline ? red : 0xFF000000u);
        EXPECT_EQ(out.At(farX, farY), outline ? red : 0xFF000000u);
        // One full shift beyond the sample is outside the copy: with 4 pixels that is right + 7,
        // while the copy ends at right + 4.
        EXPECT_EQ(out.At(nearX + dx, midY), 0xFF000000u) << "no farther";
        EXPECT_EQ(out.At(midX, nearY + dy), 0xFF000000u) << "no farther";
        DestroyImmediate(&t->gameObject());
    }
}

// The opacity of a copy is the product of the group's, the text's and the effect's own alpha. For
// 0.5, 1 and 0.5 that is 255 × 0.25, or about 64 in red over black.
TEST_F(UiText, EffectFadesWithTheText) {
    struct Case {
        float groupAlpha, textAlpha, effectAlpha;
    };
    for (const Case c :
         {Case{1, 1, 1}, Case{0.5f, 1, 1}, Case{0.5f, 1, 0.5f}, Case{1, 0.25f, 1}, Case{0, 1, 1}}) {
        Text* t = Label("█", {200, 200}, 60);
        t->alignment = TextAnchor::MiddleCenter;
        // Measured before any alpha is lowered, because a case with alpha 0 would leave no ink to
        // measure.
        const Box b = InkBox(Render());
        canvasObject->AddComponent<CanvasGroup>()->alpha = c.groupAlpha;
        t->color.a = c.textAlpha;
        t->effect = TextEffect::Outline;
        t->effectColor = {1, 0, 0, c.effectAlpha};
        t->effectDistance = {4, -4};
        const engine::Image out = Render();
        // Beyond the lower-right corner only one copy lies.
        const float expected = 255.0f * c.groupAlpha * c.textAlpha * c.effectAlpha;
        // Two pixels out is well within the copy's overhang of 4, away from its soft edge.
        EXPECT_NEAR(Red(out.At(b.right + 2, b.bottom + 2)), expected, 2.0f)
            << c.groupAlpha << " " << c.textAlpha << " " << c.effectAlpha;
        DestroyImmediate(&t->gameObject());
        // The group is on the shared canvas. Left there, it would dim the next case's measurement
        // and stack with the next group.
        DestroyImmediate(canvasObject->GetComponent<CanvasGroup>());
    }
}

// Large text: bigger where the label has room, its own size where the bigger one would not fit.
TEST_F(UiText, LargeTextGrowsOnlyWhereItFits) {
    UseScreen(1920, 1080);
    struct Case {
        const char* name;
        Vec2 box;
        float expectScale;
    };
    const Case cases[] = {
        {"room to spare", {600, 200}, 1.25f},
        {"one line that would wrap into a box one line high", {150, 60}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text* t = Label("HHHH", c.box, 40);
        t->alignment = TextAnchor::MiddleCenter;
        // The height of the ink stands for the size actually used. Capitals 40 in size are about
        // 29 pixels high, so one pixel of rounding shifts the ratio by about 0.03, inside the
        // tolerance.
        const int normal = InkBox(Render()).height();
        // At 1.25 the size 40 becomes 50. In the narrow box that would break the line, so the
        // label must stay at 40.
        Text::sizeScale = 1.25f;
        const int large = InkBox(Render()).height();
        // The scale is static and applies to every label, so it goes back to 1 before anything is
        // checked.
        Text::sizeScale = 1.0f;
        EXPECT_NEAR(static_cast<double>(large) / normal, c.expectScale, 0.06) << normal << " -> " << large;
        DestroyImmediate(&t->gameObject());
    }
}

// Compares the glyph on screen with one rasterised directly at the expected size, so a glyph drawn
// small and stretched would fail. The size is the font size times every scale on the way: 30 × 2 ×
// 1.5 = 90 for the nested canvas, and 50 × 0.02 × 96 = 96 for the world canvas.
TEST_F(UiText, GlyphsAreRasterisedAtTheirSizeOnScreen) {
    struct Case {
        const char* name;
        int width, height;
        Vec2 reference;
        float nestedScale;  // of an element holding a nested canvas (1: the label sits on the root)
        bool worldCanvas;   // drawn through the camera, 0.02 of a unit a canvas unit
        int fontSize;
        int pixels;  // the size it must be rasterised at
    };
    const Case cases[] = {
        {"1080p, canvas x1.5", 1920, 1080, {1280, 720}, 1, false, 40, 60},
        {"2160p, canvas x1.5", 3840, 2160, {2560, 1440}, 1, false, 40, 60},
        {"2160p, canvas x2, nested x1.5", 3840, 2160, {1920, 1080}, 1.5f, false, 30, 90},
        {"1080p, world canvas", 1920, 1080, {1920, 1080}, 1, true, 50, 96},  // 96 pixels a unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseScreen(c.width, c.height);
        // Each case builds a root canvas of its own, since the reference size, scale and render
        // mode differ and the fixture's canvas should not change.
        GameObject* root = GameObject::Create("Canvas");
        if (c.worldCanvas) root->transform().SetLocalScale({0.02f, 0.02f, 1});
        auto* rootCanvas = root->AddComponent<Canvas>();
        rootCanvas->referenceResolution = c.reference;
        GameObject* parent = root;
        GameObject* cam = nullptr;
        // The extra scale sits on an element between the two canvases, so the nested canvas has to
        // take in the scales above it.
        if (c.nestedScale != 1.0f) {
            GameObject* holder = GameObject::Create("Holder", &root->transform());
            holder->AddComponent<RectTransform>()->SetSizeDelta({400, 200});
            holder->transform().SetLocalScale({c.nestedScale, c.nestedScale, 1});
            parent = GameObject::Create("Nested", &holder->transform());
            parent->AddComponent<Canvas>();
        }
        if (c.worldCanvas) {
            cam = GameObject::Create("Camera");
            cam->tag = "MainCamera";
            // The black background keeps the camera's clear colour from counting as ink.
            cam->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
            rootCanvas->renderMode = RenderMode::WorldSpace;
        }
        Text* t = Label("H", {300, 150}, c.fontSize, parent);
        t->alignment = TextAnchor::MiddleCenter;
        const engine::Image out = Render();

        // The glyph on screen is the rasteriser's bitmap at that size, texel for pixel.
        auto bitmap = TextRasterizer::Instance().RenderLine("H", {"", c.pixels, false});
        ASSERT_TRUE(bitmap);
        const engine::Image& ref = bitmap->image();
        // The bitmap may have empty margins, so its bounds are taken from alpha, where it holds
        // the coverage. They can then be lined up with the ink box of the screen image.
        Box want;
        for (int y = 0; y < ref.height(); ++y)
            for (int x = 0; x < ref.width(); ++x)
                if (ref.At(x, y) >> 24) {
                    want.left = std::min(want.left, x);
                    want.right = std::max(want.right, x);
                    want.top = std::min(want.top, y);
                    want.bottom = std::max(want.bottom, y);
                }
        const Box got = InkBox(out);
        // The pixel reads below start from this box, and an empty one holds no valid coordinates.
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.width(), want.width());
        EXPECT_EQ(got.height(), want.height());
        // DejaVu's capitals stand 0.73 of the size.
        EXPECT_NEAR(got.height(), 0.73 * c.pixels, 2.0);
        // The largest difference between a screen pixel's red and the bitmap's alpha at the same
        // place. A step of 2 in 255 is allowed for rounding while blending.
        int worst = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                worst =
                    std::max(worst, std::abs(static_cast<int>(Red(out.At(got.left + x, got.top + y))) -
                                             static_cast<int>(ref.At(want.left + x, want.top + y) >> 24)));
        EXPECT_LE(worst, 2);
        // Sharp stems: across a row through both uprights, only their edges are part covered.
        int partial = 0;
        // A quarter of the way down is clear of the H's crossbar, so the row cuts two uprights.
        // Each has two edges, which makes at most 4 partly covered pixels.
        const int row = got.top + got.height() / 4;
        for (int x = got.left; x <= got.right; ++x) {
            const uint8_t v = Red(out.At(x, row));
            partial += v > 0 && v < 255;
        }
        EXPECT_LE(partial, 4);
        DestroyImmediate(root);
        // The camera is not a child of the canvas, so it has to be removed by itself.
        if (cam) DestroyImmediate(cam);
    }
}

TEST(UiTextData, EffectFieldsLoadAndUnknownNamesStopTheLoad) {
    // Wraps the given fields in a minimal template with one Text component. It returns null when
    // either parsing or building fails, and the error then tells where.
    auto build = [](const std::string& fields, LoadError& error) -> GameObject* {
        auto doc = nlohmann::json::parse(R"({"name": "label", "components": [{"type": "Text", "fields": )" +
                                         fields + "}]}");
        auto t = Template::Parse(doc, "test", "test.json", error);
        return t ? ObjectBuilder::Build(*t, ObjectBuilder::Options{}, error) : nullptr;
    };
    World world;
    LoadError error;
    GameObject* go = build(R"({"text": "Ёж", "maxVisibleCharacters": 1, "effect": "Outline",
                               "effectColor": [0, 0, 1, 0.5], "effectDistance": [2, -3]})",
                           error);
    // Fatal, because the object is used right after this.
    ASSERT_NE(go, nullptr) << error.ToString();
    auto* t = go->GetComponent<Text>();
    EXPECT_EQ(t->maxVisibleCharacters, 1);
    EXPECT_EQ(t->effect, TextEffect::Outline);
    EXPECT_EQ(t->effectColor, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(t->effectDistance, Vec2(2, -3));

    // A fresh error object, so that what is checked below can only come from this load. The
    // message has to name the file, the path to the field and the value it did not know.
    LoadError bad;
    EXPECT_EQ(build(R"({"effect": "Glow"})", bad), nullptr);
    EXPECT_EQ(bad.file, "test.json");
    EXPECT_NE(bad.path.find("fields.effect"), std::string::npos) << bad.ToString();
    EXPECT_NE(bad.message.find("unknown value 'Glow'"), std::string::npos) << bad.ToString();
}

}  // namespace
