#include <SDL.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/ModuleRegistry.h"

namespace engine {
namespace {

// Reads the window's input events into Input before the input system starts the frame. SDL_QUIT stays
// queued for the window module, which asks SDL whether a quit was requested.
class SdlInputPump : public WorldSystem {
  public:
    SdlInputPump() { SdlInput::Open(); }
    ~SdlInputPump() override { SdlInput::Close(); }
    int order() const override { return InputSystem::kOrder - 100; }

    void OnInput() override {
        if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
        SDL_PumpEvents();
        SDL_Event events[64];
        for (;;) {
            const int n = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_QUIT + 1, SDL_LASTEVENT);
            if (n <= 0) break;
            for (int i = 0; i < n; ++i) SdlInput::Feed(events[i]);
        }
        SdlInput::Update();
    }
};

std::unique_ptr<WorldSystem> CreateInputModule(const ModuleContext& context) {
    InputSystem::Install(context.world);  // scripted input works headless too
    if (context.headless) return nullptr;
    return std::make_unique<SdlInputPump>();
}

}  // namespace

REGISTER_ENGINE_MODULE(input, CreateInputModule);

}  // namespace engine
