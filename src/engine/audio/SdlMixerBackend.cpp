/*
 * Plays clips through SDL_mixer channels. Open starts the audio subsystem and the device and
 * returns null if either fails; the destructor shuts them down again. Play decodes a clip once,
 * takes a cached copy resampled to the wanted pitch, starts it on a free channel and returns a
 * handle made of the channel number and a generation. Later calls turn the handle back into a
 * channel, and do nothing if another sound has since taken it.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PcmResampler.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kInitialChannels = 32;
constexpr int kMaximumChannels = 256;
constexpr size_t kMaximumPitchedChunks = 512;  // a memory bound; past it, sounds play unpitched

// Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, 0.7 gives 90
// rather than 89.
int MixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio: ") + SDL_GetError());
        return nullptr;
    }
    // Not fatal: sounds in other formats can still load.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("Ogg Vorbis sounds are not available: ") + Mix_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No audio device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
    // Sized by the count SDL_mixer really gave, with one generation per channel.
    backend->_generation.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        backend->_channels = std::max(1, channels);
        backend->_sixteenBit = format == AUDIO_S16SYS;
    }
    if (!backend->_sixteenBit) Log::Warning("The sound device is not 16-bit: sounds play at their own pitch");
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    // Nothing may still be reading the sample memory when it is freed below.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : _chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (auto& [key, p] : _pitched) {
        if (p.chunk) Mix_FreeChunk(p.chunk);  // the samples are ours, not the chunk's
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::Chunk(const AudioClip& clip) {
    const std::string key = clip.path.string();
    auto it = _chunks.find(key);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) Log::Error("Could not decode the sound " + key + ": " + Mix_GetError());
    // A failure is cached as null too, so a bad file is tried and logged only once.
    _chunks[key] = chunk;
    return chunk;
}

Mix_Chunk* SdlMixerBackend::Pitched(const AudioClip& clip, float pitch) {
    Mix_Chunk* plain = Chunk(clip);
    const float used = PcmResampler::Quantize(pitch);
    if (!plain || used == 1.0f || !_sixteenBit) return plain;
    // Pitch in hundredths gives an exact key: 1.5 is 150, and -1.5 is -150.
    const auto key = std::make_pair(clip.path.string(), static_cast<int>(std::lround(used * 100.0f)));
    auto it = _pitched.find(key);
    if (it != _pitched.end()) return it->second.chunk ? it->second.chunk : plain;
    if (_pitched.size() >= kMaximumPitchedChunks) return plain;
    PitchedChunk& p = _pitched[key];
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(_channels);
    // The chunk is already in the device's format, so 4000 bytes of 16-bit stereo are 1000 frames.
    p.samples = PcmResampler::Resample(reinterpret_cast<const int16_t*>(plain->abuf),
                                       plain->alen / frameBytes, _channels, used);
    if (!p.samples.empty()) {
        // SDL_mixer only points at these samples, so the vector must live unchanged as long as the
        // chunk.
        p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                    static_cast<Uint32>(p.samples.size() * sizeof(int16_t)));
    }
    return p.chunk ? p.chunk : plain;
}

VoiceId SdlMixerBackend::Play(const PlayRequest& r) {
    if (!r.clip) return 0;
    Mix_Chunk* chunk = Pitched(*r.clip, r.pitch);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, r.loop ? -1 : 0);
    // When all channels are busy their number doubles, 32 to 64 and so on up to 256, and the sound
    // is tried once more.
    if (channel < 0 && static_cast<int>(_generation.size()) < kMaximumChannels) {
        const int more = std::min(kMaximumChannels, static_cast<int>(_generation.size()) * 2);
        _generation.resize(static_cast<size_t>(Mix_AllocateChannels(more)), 0);
        channel = Mix_PlayChannel(-1, chunk, r.loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(_generation.size())) {
        Log::Debug("No free sound channel for " + r.clip->name);
        return 0;
    }
    // The channel is known only once the sound has started, and it may still hold the volume of
    // its last one.
    Mix_Volume(channel, MixVolume(r.volume));
    const uint32_t gen = ++_nextGeneration;
    _generation[static_cast<size_t>(channel)] = gen;
    // Generation 3 on channel 5 gives 196613; the low 16 bits are the channel, ample for 256 of
    // them.
    return (static_cast<uint64_t>(gen) << 16) | static_cast<uint64_t>(channel);
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    const auto channel = static_cast<size_t>(voice & 0xFFFF);
    const auto gen = static_cast<uint32_t>(voice >> 16);
    if (channel >= _generation.size() || _generation[channel] != gen) return -1;
    return static_cast<int>(channel);
}

void SdlMixerBackend::Stop(VoiceId voice) {
    const int c = ChannelOf(voice);
    if (c >= 0) Mix_HaltChannel(c);
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    const int c = ChannelOf(voice);
    if (c >= 0 && Mix_Playing(c)) Mix_Volume(c, MixVolume(volume));
}

// Pitch is part of the samples chosen at Play, so a running voice keeps the one it started with.
void SdlMixerBackend::SetPitch(VoiceId, float) {}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
    const int c = ChannelOf(voice);
    return c >= 0 && Mix_Playing(c) != 0;
}

}  // namespace engine
