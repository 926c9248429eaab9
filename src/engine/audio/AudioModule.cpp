#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/WorldSystem.h"
#include "engine/platform/ModuleRegistry.h"

namespace engine {
namespace {

// Holds the sound device for the run; going, it hands back the recording backend so the device is
// closed before SDL shuts down.
class AudioModule : public WorldSystem {
  public:
    ~AudioModule() override { Audio::SetBackend(nullptr); }
};

std::unique_ptr<WorldSystem> CreateAudioModule(const ModuleContext& context) {
    if (context.headless) {
        Audio::UseNullBackend();
        return nullptr;
    }
    if (!Audio::UseMixer()) {
        Log::Warning("Running without sound");
        return nullptr;
    }
    return std::make_unique<AudioModule>();
}

}  // namespace

REGISTER_ENGINE_MODULE(audio, CreateAudioModule);

}  // namespace engine
