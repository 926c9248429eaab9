/*
 * Turns a JSON sound table into playable channels and plays them by name. At wake-up the table is
 * read and checked into sounds, then each accepted entry gets an AudioSource set up from its
 * values, and only after that does the component claim Instance or give way to the manager holding
 * it. Play looks a name up in the same list and starts that entry's source. Loading must come
 * before channel creation, since the channels are made from the list and stored back in it.
 */
#include "audio/AudioManager.h"

#include <cmath>
#include <optional>

#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

engine::Ref<AudioManager> AudioManager::Instance;

void AudioManager::Fields(engine::FieldVisitor& v) {
    v("table", table);
}

void AudioManager::Awake() {
    LoadTable();
    CreateChannels();
    if (Instance) {
        // A scene brought its own copy: the first manager keeps playing.
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    FlowAudioLink::Register(this);
}

void AudioManager::OnDestroy() {
    // A copy that gave way in Awake never registered itself, so it must leave the link and
    // Instance to the manager that holds them.
    if (Instance != this) return;
    FlowAudioLink::Unregister(this);
    Instance.Reset();
}

void AudioManager::LoadTable() {
    // Clearing first means a missing or unreadable table leaves the list empty, so no channels are
    // made and Play only warns.
    sounds.clear();
    std::optional<std::filesystem::path> file = engine::Resources::FindFile(table);
    if (!file) {
        engine::LoadErrors::Report(engine::LoadError{table, {}, "sound table not found"});
        return;
    }
    std::string reason;
    std::optional<std::string> text = engine::Resources::ReadFile(*file, &reason);
    if (!text) {
        engine::LoadErrors::Report(engine::LoadError{file->string(), {}, reason});
        return;
    }
    std::vector<engine::LoadError> errors;
    // The result is not needed here: a false return has always put its reason in errors, and good
    // entries are kept even when others are faulty.
    ReadTable(*text, file->string(), sounds, errors);
    for (const engine::LoadError& e : errors) engine::LoadErrors::Report(e);
}

void AudioManager::CreateChannels() {
    // Taken by reference so that the new source lands in the list itself; with a copy the entry's
    // source would stay null and Play would do nothing.
    for (Sound& s : sounds) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->SetClip(s.clip);
        source->SetVolume(s.volume);
        source->SetPitch(s.pitch);
        source->group = s.group;
        s.source = source;
    }
}

// The pointer aims into sounds, so it must not be kept across a change to that vector.
const Sound* AudioManager::Find(std::string_view name) const {
    for (const Sound& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

void AudioManager::Play(const std::string& name) {
    const Sound* s = Find(name);
    if (!s) {
        engine::Log::Warning("Could not find sound with sign: " + name);
        return;
    }
    if (s->source) s->source->Play();
}

bool AudioManager::ReadTable(std::string_view text, const std::string& file, std::vector<Sound>& out,
                             std::vector<engine::LoadError>& errors) {
    using engine::JsonDocument;
    engine::LoadError parseError;
    std::optional<nlohmann::json> doc = JsonDocument::Parse(text, file, parseError);
    if (!doc) {
        errors.push_back(parseError);
        return false;
    }
    auto fail = [&](const std::string& path, const std::string& what) {
        errors.push_back(engine::LoadError{file, path, what});
    };
    // The order matters: indexing a non-object by key throws, and indexing this mutable document
    // by a missing key would insert it.
    if (!doc->is_object() || !doc->contains("sounds") || !(*doc)["sounds"].is_array()) {
        fail("$.sounds", "expected an array of sounds");
        return false;
    }
    const nlohmann::json& list = (*doc)["sounds"];
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = JsonDocument::Index("$.sounds", i);
        const nlohmann::json& e = list[i];
        if (!e.is_object()) {
            fail(at, std::string("expected an object, found ") + JsonDocument::Describe(e));
            continue;
        }
        Sound s;
        auto name = e.find("name");
        if (name == e.end() || !name->is_string() || name->get<std::string>().empty()) {
            fail(JsonDocument::Key(at, "name"), "a sound needs a name");
            continue;
        }
        s.name = name->get<std::string>();
        auto clip = e.find("clip");
        if (clip == e.end() || !clip->is_string()) {
            fail(JsonDocument::Key(at, "clip"), "sound \"" + s.name + "\" has no clip");
            continue;
        }
        std::string why;
        s.clip = engine::AudioClips::Find(clip->get<std::string>(), &why);
        if (!s.clip) {
            fail(JsonDocument::Key(at, "clip"),
                 "clip \"" + clip->get<std::string>() + "\" not found" + (why.empty() ? "" : ": " + why));
            continue;
        }
        // Volume and pitch are both read before ok is tested, so an entry with two wrong types
        // reports both. A missing key keeps the default of 1.
        bool ok = true;
        auto number = [&](const char* key, float& value) {
            auto it = e.find(key);
            if (it == e.end()) return;  // the default
            if (!it->is_number()) {
                fail(JsonDocument::Key(at, key), std::string("expected a number, found ") + JsonDocument::Describe(*it));
                ok = false;
                return;
            }
            value = it->get<float>();
        };
        number("volume", s.volume);
        number("pitch", s.pitch);
        if (!ok) continue;
        // Both ends are allowed: 0 and 1 pass, 1.2 is reported. NaN compares false with either
        // bound, hence the separate isfinite test.
        if (!std::isfinite(s.volume) || s.volume < 0.0f || s.volume > 1.0f) {
            fail(JsonDocument::Key(at, "volume"), "volume must lie between 0 and 1");
            continue;
        }
        if (!std::isfinite(s.pitch) || s.pitch <= 0.0f) {
            fail(JsonDocument::Key(at, "pitch"), "pitch must be above 0");
            continue;
        }
        if (auto g = e.find("group"); g != e.end()) {
            if (!g->is_string() || !engine::AudioGroupFromName(g->get<std::string>(), s.group)) {
                fail(JsonDocument::Key(at, "group"), "unknown group (Effects, Interface, Music, Ambience)");
                continue;
            }
        }
        // Names are compared last, against accepted sounds only: if a first "Lock" has an unknown
        // clip and a second one is valid, the second is kept without a warning.
        bool repeated = false;
        for (const Sound& known : out) repeated = repeated || known.name == s.name;
        if (repeated) {
            engine::Log::Warning(file + ": " + at + ": sound \"" + s.name + "\" is listed again; the first one is kept");
            continue;
        }
        out.push_back(s);
    }
    return true;
}

REGISTER_COMPONENT(AudioManager);
