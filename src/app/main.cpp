#include "autoplay/AutoplayFlags.h"
#include "autoplay/RunSeries.h"
#include "engine/app/App.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) {
    // The platform layer knows no renderer: screenshots draw through the render module's offscreen path.
    engine::ScreenCapture::SetCapture(
        [](const std::filesystem::path& path, int width, int height, std::string* error) {
            return engine::RenderScreenshot(path, width, height, error);
        });
    AutoplayFlags::Register();
    // --runs plays its runs as processes of their own; every other line runs the game here.
    const engine::CommandLine::Result line = engine::CommandLine::Parse(argc, argv);
    if (line.ok && !line.options.help && AutoplayFlags::Runs(line.options)) {
        std::vector<std::string> args(argv + 1, argv + argc);
        return RunSeries::Play(argc > 0 ? argv[0] : "emberhollow", args, line.options);
    }
    return engine::App::Main(argc, argv);
}
