#pragma once
// A headless world on a fresh recording backend, with the helpers the sound tests share.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessWorld.h"

struct AudioWorld {
    engine::HeadlessWorld world;
    engine::NullAudioBackend& heard = engine::Audio::UseNullBackend();

    ~AudioWorld() { engine::MusicPlayer::Clear(); }

    static const engine::AudioClip* Clip(const char* name) {
        const engine::AudioClip* clip = engine::AudioClips::Find(name);
        EXPECT_NE(clip, nullptr) << name;
        return clip;
    }
    /// An object with `channels` sound sources that play nothing by themselves.
    static engine::GameObject* WithChannels(const char* name, int channels) {
        engine::GameObject* go = engine::GameObject::Create(name);
        for (int i = 0; i < channels; ++i) go->AddComponent<engine::AudioSource>()->playOnAwake = false;
        return go;
    }
    /// Clips played as one-shots, in order, with the object that played them.
    std::vector<std::string> OneShots() const {
        std::vector<std::string> out;
        for (const auto& r : heard.records())
            if (r.kind == engine::NullAudioBackend::Record::Kind::Play && r.oneShot) out.push_back(r.source + ":" + r.clip);
        return out;
    }
};
