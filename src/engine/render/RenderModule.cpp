#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/ModuleRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"

namespace engine {
namespace {

// Headless runs keep a renderer without pixels so code may ask for sizes; screenshots draw offscreen.
std::unique_ptr<WorldSystem> CreateRenderModule(const ModuleContext& context) {
    std::unique_ptr<RenderBackend> backend;
    if (!context.headless) {
        WindowOptions options;
        options.vsync = Application::vSyncCount > 0;
        options.fullscreen = Application::fullscreen;
        // --size picks the window's size as it does the screenshots'.
        if (Application::windowWidth > 0) options.width = Application::windowWidth;
        if (Application::windowHeight > 0) options.height = Application::windowHeight;
        std::string error;
        backend = SdlBackend::Create(options, &error);
        if (backend) {
            Application::hasWindow = true;
            Application::displayRefreshRate = backend->refreshRate();
        } else {
            Log::Warning("No window: " + error);
        }
    }
    if (!backend) backend = CreateNullBackend();
    auto renderer = std::make_unique<Renderer>(std::move(backend));
    Renderer::SetMain(renderer.get());
    return renderer;
}

}  // namespace

REGISTER_ENGINE_MODULE(render, CreateRenderModule);

}  // namespace engine
