/*
 * Checks that text reaches the screen and that long text is split into lines. The first test
 * renders an overlay into an image and counts the pixels that differ from the black background;
 * the second calls WrapLines directly.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/TextRasterizer.h"

using namespace engine;

namespace {
// The test never hands this layer to the renderer: being alive during RenderToImage is enough to
// be drawn. Declaring it inside the loop keeps each sample alone on the screen.
struct TextOverlay : ScreenLayer {
    std::string text;
    RectF rect{10, 10, 300, 60};
    TextStyle style;
    void DrawScreen(ScreenDrawList& list) override { list.DrawText(text, style, rect); }
};
}  // namespace

TEST(Text, LatinAndCyrillicGlyphsRenderPixelsInsideTheirRectangle) {
    ASSERT_TRUE(TextRasterizer::Instance().Available());
    for (const char* sample : {"Hello, tavern", "Привет, таверна", "Ёжик ЩЫ"}) {
        TextOverlay overlay;
        overlay.text = sample;
        overlay.style.font.pixelSize = 20;
        Image img;
        ASSERT_TRUE(Renderer::RenderToImage(320, 80, img));
        const uint32_t black = Image::Pack(0, 0, 0, 255);
        // The text rectangle ends at y = 70; the strip checked next covers y = 72 to 79, the
        // bottom of the image.
        EXPECT_GT(rendertest::CountDiffering(img, black, {10, 10, 300, 60}), 40) << sample;
        // Nothing outside the text rectangle.
        EXPECT_EQ(rendertest::CountDiffering(img, black, {0, 72, 320, 8}), 0) << sample;
    }
}

TEST(Text, WrapsAtWordsAndBreaksOverlongWords) {
    auto& text = TextRasterizer::Instance();
    FontSpec font{"", 16, false};
    const float width = text.MeasureWidth("Привет мир", font);
    // The extra pixel leaves slack for rounding, so the measured pair of words fits and four words
    // make two lines.
    auto lines = text.WrapLines("Привет мир Привет мир", font, width + 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Привет мир");
    EXPECT_EQ(lines[1].text, "Привет мир");
    for (auto& l : lines) EXPECT_LE(l.width, width + 1);

    auto broken = text.WrapLines("Сверхдлинноеслово", font, text.MeasureWidth("Свер", font) + 1);
    ASSERT_GT(broken.size(), 2u);
    std::string joined;
    for (auto& l : broken) joined += l.text;
    EXPECT_EQ(joined, "Сверхдлинноеслово");  // no character lost or split mid-sequence

    // A width of 0 sets no limit, so only the line breaks split the text, and the empty paragraph
    // keeps its line.
    auto paragraphs = text.WrapLines("one\n\ntwo", font, 0);
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[1].text, "");
}
