#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend;

/// The process's sound output. Starts as a NullAudioBackend (headless: nothing is heard, everything
/// is recorded); the desktop game opens the mixer with UseMixer.
class Audio {
  public:
    static AudioBackend& backend();
    /// The recording backend when it is the one in use, else null.
    static NullAudioBackend* recorder();
    /// Replaces the backend. Voices of the old one are forgotten (sources see them as ended).
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    /// A fresh recording backend (tests start from an empty record).
    static NullAudioBackend& UseNullBackend();
    /// Opens the SDL_mixer device; false (the null backend stays) when there is no device. Put the null
    /// backend back (SetBackend(nullptr)) before SDL_Quit.
    static bool UseMixer();
    /// Changes with every SetBackend, so holders of voices can tell them stale.
    static uint32_t backendGeneration();
};

}  // namespace engine
