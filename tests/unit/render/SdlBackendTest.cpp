/*
 * Renders one lit frame through the SDL window backend and reads it back to check its colours. A
 * blue clear, a red quad, the ambient pass and the end of the frame must come in that order, since
 * the expected values are halved by the lighting. Where no backend can be created, the test is
 * skipped, not failed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/SdlBackend.h"

using namespace engine;

// The window backend under SDL's dummy video driver and software renderer: no display needed.
TEST(SdlBackend, DrawsLightsAndReadsBackTheFrame) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    WindowOptions options;
    options.width = 64;
    options.height = 32;
    options.vsync = false;
    options.driver = "software";
    std::string error;
    auto backend = SdlBackend::Create(options, &error);
    if (!backend) GTEST_SKIP() << error;
    EXPECT_EQ(backend->outputSize(), Vec2(64, 32));
    ASSERT_TRUE(backend->BeginFrame(Color(0, 0, 1, 1)));
    auto tex = Texture::Create(Image(4, 4, Image::Pack(255, 0, 0, 255)));
    QuadCommand q;
    q.texture = tex.get();
    q.source = {0, 0, 4, 4};
    q.origin = {8, 8};
    q.axisU = {16, 0};
    q.axisV = {0, 16};
    backend->DrawQuad(q);
    LightingPass pass;
    pass.ambient = Color(0.5f, 0.5f, 0.5f, 1);
    backend->ApplyLighting(pass);
    backend->EndFrame();
    Image img;
    ASSERT_TRUE(backend->ReadPixels(img));
    ASSERT_EQ(img.width(), 64);
    // The quad covers x and y from 8 to 24, so (12, 12) is red and (40, 20) still the clear
    // colour. Ambient 0.5 turns each full channel into about 0.5.
    const Color inside = Image::Unpack(img.At(12, 12)), outside = Image::Unpack(img.At(40, 20));
    EXPECT_NEAR(inside.r, 0.5f, 0.03f);
    EXPECT_NEAR(inside.b, 0.0f, 0.03f);
    EXPECT_NEAR(outside.b, 0.5f, 0.03f);
    backend->SetFullscreen(true);
    backend->SetFullscreen(false);
    EXPECT_FALSE(backend->fullscreen());
}
