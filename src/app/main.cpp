#include "engine/app/App.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) {
    // The platform layer knows no renderer: screenshots draw through the render module's offscreen path.
    engine::ScreenCapture::SetCapture(
        [](const std::filesystem::path& path, int width, int height, std::string* error) {
            return engine::RenderScreenshot(path, width, height, error);
        });
    return engine::App::Main(argc, argv);
}
