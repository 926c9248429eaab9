/*
 * Holds the one backend that sounds go to, with a generation number that rises at each
 * replacement. Every replacement passes through SetBackend, which turns null into a
 * NullAudioBackend, so backend() can dereference without a check.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"

namespace engine {
namespace {
struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    uint32_t generation = 1;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

AudioBackend& Audio::backend() {
    return *S().backend;
}

NullAudioBackend* Audio::recorder() {
    return dynamic_cast<NullAudioBackend*>(S().backend.get());
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    S().backend = std::move(backend);
    ++S().generation;
}

NullAudioBackend& Audio::UseNullBackend() {
    auto null = std::make_unique<NullAudioBackend>();
    // Taken before the move; it stays valid until the next SetBackend destroys the object.
    NullAudioBackend& ref = *null;
    SetBackend(std::move(null));
    return ref;
}

bool Audio::UseMixer() {
    auto mixer = SdlMixerBackend::Open();
    // A failed open returns before SetBackend, so the current backend and generation stay.
    if (!mixer) return false;
    SetBackend(std::move(mixer));
    return true;
}

uint32_t Audio::backendGeneration() {
    return S().generation;
}

}  // namespace engine
