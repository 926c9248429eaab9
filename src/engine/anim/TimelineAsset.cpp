/*
 * Turns timeline JSON into TimelineAsset objects and serves them by name. FromJson() checks the
 * document while it builds the asset and gives up at the first fault, returning null with a
 * message that says where it is. Files come in through the library, which caches them, or through
 * Load(), which does not. A provider registered at start-up connects the library to AssetDatabase,
 * so "timeline" assets can be found by kind and name. PlayableDirector relies on the times and the
 * duration being finite and on the duration not being negative.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/AssetDatabase.h"

namespace engine {
namespace {

// The type is tested first because get<double>() throws on a value that is not a number.
bool Finite(const nlohmann::json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

// Initialising this constant does the registration, before main() in the usual case. The value
// itself is not read; the lookup runs only when an asset is asked for.
const bool g_provider = [] {
    AssetDatabase::RegisterProvider(
        "timeline",
        [](std::string_view name, LoadError* error) -> const void* {
            std::string why, badFile;
            const TimelineAsset* t = TimelineLibrary::Instance().TryFind(name, &why, &badFile);
            // badFile is set only when a file was found but could not be loaded. For an unknown or
            // unacceptable name the result is null and `error` stays untouched, which lets the
            // caller tell the two apart.
            if (!t && error && !badFile.empty()) {
                error->file = badFile;
                // The reason already names the file; the error carries it apart.
                error->message = why.rfind(badFile + ": ", 0) == 0 ? why.substr(badFile.size() + 2) : why;
            }
            return t;
        },
        [](const void* asset) {
            return asset ? static_cast<const TimelineAsset*>(asset)->name : std::string();
        });
    return true;
}();

}  // namespace

// Messages read "<where>: <path>: <reason>", for example "Intro.json: tracks[0].clips: expected a
// list of [start, end]". An early return also frees the half-built asset, so the caller gets a
// complete timeline or null.
std::unique_ptr<TimelineAsset> TimelineAsset::FromJson(std::string name, const nlohmann::json& j,
                                                       const std::string& where, std::string* error) {
    auto fail = [&](const std::string& path, const std::string& m) -> std::unique_ptr<TimelineAsset> {
        if (error) *error = where + ": " + path + ": " + m;
        return nullptr;
    };
    if (!j.is_object()) return fail("(root)", "expected an object");
    auto asset = std::make_unique<TimelineAsset>();
    asset->name = std::move(name);
    for (auto& [k, v] : j.items())
        if (k != "duration" && k != "tracks") return fail(k, "unknown field");
    // Collects the latest clip end or key time over all tracks, as the duration for a file that
    // gives none.
    float latest = 0.0f;
    // contains() has to come first: j is const, and operator[] on a const object must not be given
    // a missing key.
    if (!j.contains("tracks") || !j["tracks"].is_array()) return fail("tracks", "expected a list");
    for (size_t ti = 0; ti < j["tracks"].size(); ++ti) {
        const auto& tj = j["tracks"][ti];
        const std::string at = "tracks[" + std::to_string(ti) + "]";
        if (!tj.is_object() || !tj.contains("type") || !tj["type"].is_string())
            return fail(at, "expected {\"type\": \"activation\"|\"animation\"|\"signal\", ...}");
        TimelineTrack track;
        // The type is read before the loop over the fields because it decides which of them are
        // allowed. The loop cannot find it in time itself: items() goes in key order, which puts
        // "clips" and "keys" before "type".
        const std::string type = tj["type"].get<std::string>();
        if (type == "activation")
            track.type = TimelineTrackType::Activation;
        else if (type == "animation")
            track.type = TimelineTrackType::Animation;
        else if (type == "signal")
            track.type = TimelineTrackType::Signal;
        else
            return fail(at + ".type", "unknown track type '" + type + "'");
        if (!tj.contains("target") || !tj["target"].is_string())
            return fail(at + ".target", "expected an object path");
        track.target = tj["target"].get<std::string>();
        for (auto& [k, v] : tj.items()) {
            if (k == "type" || k == "target") continue;
            if (k == "clips" && track.type == TimelineTrackType::Activation) {
                if (!v.is_array()) return fail(at + ".clips", "expected a list of [start, end]");
                for (auto& span : v) {
                    // The size is checked before the elements are read. A span with equal ends is
                    // accepted, but as a half-open window it never shows its object.
                    if (!span.is_array() || span.size() != 2 || !Finite(span[0]) || !Finite(span[1]) ||
                        span[1].get<double>() < span[0].get<double>())
                        return fail(at + ".clips", "expected [start, end] with end >= start");
                    track.activeSpans.emplace_back(span[0].get<float>(), span[1].get<float>());
                    latest = std::max(latest, span[1].get<float>());
                }
            } else if (k == "postPlayback" && track.type == TimelineTrackType::Activation) {
                // Comparing the JSON value itself means a number or null simply matches nothing
                // and ends in the error below.
                if (v == "LeaveAsIs")
                    track.postPlayback = PostPlaybackState::LeaveAsIs;
                else if (v == "Active")
                    track.postPlayback = PostPlaybackState::Active;
                else if (v == "Inactive")
                    track.postPlayback = PostPlaybackState::Inactive;
                else if (v == "Revert")
                    track.postPlayback = PostPlaybackState::Revert;
                else
                    return fail(at + ".postPlayback", "expected LeaveAsIs, Active, Inactive or Revert");
            } else if (k == "keys" && track.type != TimelineTrackType::Activation) {
                if (!v.is_array()) return fail(at + ".keys", "expected a list");
                for (size_t ki = 0; ki < v.size(); ++ki) {
                    const auto& kj = v[ki];
                    const std::string kat = at + ".keys[" + std::to_string(ki) + "]";
                    // Each test protects the next one, so the order matters. Time 0 is allowed and
                    // fires on the first step of playback from the beginning.
                    if (!kj.is_object() || !kj.contains("time") || !Finite(kj["time"]) ||
                        kj["time"].get<double>() < 0)
                        return fail(kat, "expected {\"time\": seconds, ...}");
                    const float time = kj["time"].get<float>();
                    latest = std::max(latest, time);
                    if (track.type == TimelineTrackType::Animation) {
                        TimelineParameterKey key;
                        key.time = time;
                        // "trigger" wins when a key also has "parameter"; its value stays 0, as a
                        // trigger needs none.
                        if (kj.contains("trigger") && kj["trigger"].is_string()) {
                            key.parameter = kj["trigger"].get<std::string>();
                            key.type = AnimatorParameterType::Trigger;
                        } else if (kj.contains("parameter") && kj["parameter"].is_string()) {
                            key.parameter = kj["parameter"].get<std::string>();
                            // The first usable value wins, in the order float, int, bool. "float":
                            // 1 passes because any JSON number does, whereas "int": 2.5 is not an
                            // integer and is passed over.
                            if (kj.contains("float") && Finite(kj["float"])) {
                                key.type = AnimatorParameterType::Float;
                                key.value = kj["float"].get<float>();
                            } else if (kj.contains("int") && kj["int"].is_number_integer()) {
                                key.type = AnimatorParameterType::Int;
                                // Values of every type share one float field; PlayableDirector
                                // rounds it back to an integer. Whole numbers are exact up to
                                // 16777216.
                                key.value = static_cast<float>(kj["int"].get<int>());
                            } else if (kj.contains("bool") && kj["bool"].is_boolean()) {
                                key.type = AnimatorParameterType::Bool;
                                key.value = kj["bool"].get<bool>() ? 1.0f : 0.0f;
                            } else {
                                return fail(kat,
                                            "a parameter key needs a \"float\", \"int\" or \"bool\" value");
                            }
                        } else {
                            return fail(kat, "expected \"parameter\" with a value, or \"trigger\"");
                        }
                        track.parameterKeys.push_back(std::move(key));
                    } else {
                        if (!kj.contains("function") || !kj["function"].is_string())
                            return fail(kat, "a signal needs a \"function\"");
                        AnimationEvent e;
                        e.time = time;
                        e.function = kj["function"].get<std::string>();
                        // The arguments are optional: one that is absent or of another type leaves
                        // the event's default in place.
                        if (kj.contains("float") && Finite(kj["float"]))
                            e.floatParameter = kj["float"].get<float>();
                        if (kj.contains("int") && kj["int"].is_number_integer())
                            e.intParameter = kj["int"].get<int>();
                        if (kj.contains("string") && kj["string"].is_string())
                            e.stringParameter = kj["string"].get<std::string>();
                        track.signals.push_back(std::move(e));
                    }
                }
            } else {
                // Also catches a known field on the wrong type of track, such as "keys" on an
                // activation track.
                return fail(at + "." + k, "unknown field for a " + type + " track");
            }
        }
        // The file may list keys in any order. Stable sorting keeps keys of equal time as written,
        // and FireKeys() preserves that order: A at 2, B at 1, C at 2 fire as B, A, C.
        std::stable_sort(track.parameterKeys.begin(), track.parameterKeys.end(),
                         [](auto& a, auto& b) { return a.time < b.time; });
        std::stable_sort(track.signals.begin(), track.signals.end(),
                         [](auto& a, auto& b) { return a.time < b.time; });
        asset->tracks.push_back(std::move(track));
    }
    asset->duration = latest;
    // A given duration replaces the computed one even when it is shorter. With a last key at 5.5
    // and "duration": 4, playback ends at 4 and that key is not reached.
    if (j.contains("duration")) {
        if (!Finite(j["duration"]) || j["duration"].get<double>() < 0)
            return fail("duration", "expected seconds >= 0");
        asset->duration = j["duration"].get<float>();
    }
    return asset;
}

// Reads the file on each call and gives the caller a separate object, named after the file's stem;
// the library neither sees nor keeps it.
std::unique_ptr<TimelineAsset> TimelineAsset::Load(const std::filesystem::path& file, std::string* error) {
    return NamedDataLibrary<TimelineAsset>::LoadFile(file, "timeline", error);
}

// Created on the first call and kept until the process ends. A pointer from the library stays good
// until Add() puts another timeline under the same name, which destroys the former one.
TimelineLibrary& TimelineLibrary::Instance() {
    static TimelineLibrary library;
    return library;
}

}  // namespace engine
