/*
 * Builds clips from JSON and samples them at a moment in time. FromJson reads sprite tracks,
 * curves and events in turn, stops at the first bad field with a message that says where it is,
 * and works out the clip's length last. Sprite names become pointers through SpriteLibrary while
 * loading, so the sheets a clip names must be known to the library by then. Loading also leaves
 * keys in time order, which Evaluate and SpriteAt depend on, since neither of them sorts or
 * checks.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

// The type test must come first: get<double> throws on a string or a list, and here such input has
// to end as a normal load error.
bool Finite(const nlohmann::json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

// Reads one track object into `track`, with its keys sorted by time. On failure the message starts
// with `where`, so the caller passes the position within the clip, such as ".sprites[2]".
bool ReadSpriteTrack(const nlohmann::json& j, const std::string& where, SpriteTrack& track,
                     std::string* error) {
    auto fail = [&](const std::string& m) {
        if (error) *error = where + ": " + m;
        return false;
    };
    if (!j.is_object()) return fail("expected {\"path\": ..., \"keys\": [[time, sprite], ...]}");
    // A misspelled field fails the load instead of being silently ignored.
    for (auto& [k, v] : j.items())
        if (k != "path" && k != "keys") return fail("unknown field '" + k + "'");
    if (j.contains("path")) {
        if (!j["path"].is_string()) return fail("path must be a string");
        track.path = j["path"].get<std::string>();
    }
    // The list is required but may be empty; a track without keys adds nothing to the clip's
    // length.
    if (!j.contains("keys") || !j["keys"].is_array()) return fail("keys must be a list");
    for (size_t i = 0; i < j["keys"].size(); ++i) {
        const auto& key = j["keys"][i];
        const std::string at = "keys[" + std::to_string(i) + "]";
        // Null is a legal sprite: from that key on the track shows nothing. A name that the
        // library does not have is an error instead, so the two cases stay apart.
        if (!key.is_array() || key.size() != 2 || !Finite(key[0]) ||
            !(key[1].is_string() || key[1].is_null()))
            return fail(at + ": expected [time, \"<sheet>/<frame>\" or null]");
        const Sprite* sprite = nullptr;
        if (key[1].is_string()) {
            sprite = SpriteLibrary::Instance().FindSprite(key[1].get<std::string>());
            if (!sprite) return fail(at + ": missing sprite '" + key[1].get<std::string>() + "'");
        }
        track.keys.emplace_back(key[0].get<float>(), sprite);
    }
    // The stable sort keeps file order for keys with equal times, and SpriteAt then returns the
    // one written last.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    return true;
}

}  // namespace

// Outside the keys the nearest end value holds, and a curve without keys gives 0. With keys (0,
// 10) and (2, 20), t = 0.5 is a quarter of the way and gives 12.5; a stepped curve gives 10.
float FloatCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    // Finds the first key strictly later than t. The two returns above put t between the first and
    // last key, so the result is neither begin nor end, and both `it` and the key before it can be
    // read.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const auto& k) { return v < k.first; });
    const auto& b = *it;
    const auto& a = *(it - 1);
    // The time comparison keeps the division below from ever dividing by zero.
    if (stepped || b.first <= a.first) return a.second;
    return a.second + (b.second - a.second) * ((t - a.first) / (b.first - a.first));
}

// Remembers the last key that is not later than t. With keys at 0, 0.1 and 0.2, t = 0.15 passes
// two keys, stops at the third and returns the second sprite.
const Sprite* AnimationClip::SpriteAt(const SpriteTrack& track, float t) {
    const Sprite* s = nullptr;
    for (const auto& [time, sprite] : track.keys) {
        if (time > t) break;
        s = sprite;
    }
    return s;
}

// Tracks, curves and events are appended to `out`, so it should start as a fresh clip. Fields are
// stored as they are read: after a failure `out` still holds what came before the error and should
// not be played.
bool AnimationClip::FromJson(const nlohmann::json& j, const std::string& where, AnimationClip& out,
                             std::string* error) {
    auto fail = [&](const std::string& m) {
        if (error) *error = where + ": " + m;
        return false;
    };
    if (!j.is_object()) return fail("expected a clip object");
    static const char* kKnown[] = {"sheet",  "sequence", "fps",    "loop",   "length",
                                   "sprite", "sprites",  "curves", "events", "path"};
    for (const auto& item : j.items()) {
        const std::string& k = item.key();
        if (std::find_if(std::begin(kKnown), std::end(kKnown), [&](const char* n) { return k == n; }) ==
            std::end(kKnown))
            return fail("unknown field '" + k + "'");
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) return fail("loop must be true or false");
        out.loop = j["loop"].get<bool>();
    }
    // A sheet only qualifies a sequence's name, so alone it would have no effect.
    if (j.contains("sheet") && !j.contains("sequence")) return fail("a sheet goes with a sequence");
    if (j.contains("sequence")) {
        if (!j["sequence"].is_string()) return fail("sequence must be the name of a sheet's sequence");
        std::string name = j["sequence"].get<std::string>();
        if (j.contains("sheet")) {
            if (!j["sheet"].is_string()) return fail("sheet must be a sprite sheet's name");
            // Sheet "hero" with sequence "run" looks up "hero/run". Without a sheet, the sequence
            // field is used as the full name.
            name = j["sheet"].get<std::string>() + "/" + name;
        }
        const SpriteSequence* seq = SpriteLibrary::Instance().FindSequence(name);
        if (!seq) return fail("missing sprite sequence '" + name + "'");
        // The sequence supplies the frame rate unless the clip gives its own, which must be above
        // zero because frame times are divided by it.
        float fps = seq->fps;
        if (j.contains("fps")) {
            if (!Finite(j["fps"]) || j["fps"].get<double>() <= 0)
                return fail("fps must be a positive number");
            fps = j["fps"].get<float>();
        }
        // The sequence's own loop setting applies only when the clip does not state one.
        if (!j.contains("loop")) out.loop = seq->loop;
        SpriteTrack track;
        if (j.contains("path")) {
            if (!j["path"].is_string()) return fail("path must be a string");
            track.path = j["path"].get<std::string>();
        }
        // Frame i starts at i / fps: four frames at 8 fps start at 0, 0.125, 0.25 and 0.375. The
        // length becomes 0.5, so the last frame shows as long as the others.
        for (size_t i = 0; i < seq->frames.size(); ++i)
            track.keys.emplace_back(static_cast<float>(i) / fps, seq->frames[i]);
        out.length = static_cast<float>(seq->frames.size()) / fps;
        out.spriteTracks.push_back(std::move(track));
    } else if (j.contains("fps") || j.contains("path")) {  // only a sequence has them
        return fail("fps and path go with a sequence");
    }
    if (j.contains("sprite")) {
        SpriteTrack track;
        if (!ReadSpriteTrack(j["sprite"], where + ".sprite", track, error)) return false;
        out.spriteTracks.push_back(std::move(track));
    }
    if (j.contains("sprites")) {
        if (!j["sprites"].is_array()) return fail("sprites must be a list");
        for (size_t i = 0; i < j["sprites"].size(); ++i) {
            SpriteTrack track;
            if (!ReadSpriteTrack(j["sprites"][i], where + ".sprites[" + std::to_string(i) + "]", track,
                                 error))
                return false;
            out.spriteTracks.push_back(std::move(track));
        }
    }
    if (j.contains("curves")) {
        if (!j["curves"].is_array()) return fail("curves must be a list");
        for (size_t i = 0; i < j["curves"].size(); ++i) {
            const auto& c = j["curves"][i];
            const std::string at = "curves[" + std::to_string(i) + "]";
            if (!c.is_object()) return fail(at + ": expected an object");
            FloatCurve curve;
            for (auto& [k, v] : c.items()) {
                if (k == "path") {
                    if (!v.is_string()) return fail(at + ".path must be a string");
                    curve.path = v.get<std::string>();
                } else if (k == "property") {
                    if (!v.is_string() || v.get<std::string>().empty())
                        return fail(at + ".property must be a name");
                    curve.property = v.get<std::string>();
                } else if (k == "interpolation") {
                    if (v == "constant") {
                        curve.stepped = true;
                    } else if (v != "linear") {
                        return fail(at + ".interpolation must be \"linear\" or \"constant\"");
                    }
                } else if (k == "keys") {
                    if (!v.is_array() || v.empty())
                        return fail(at + ".keys must be a non-empty list of [time, value]");
                    for (auto& key : v) {
                        if (!key.is_array() || key.size() != 2 || !Finite(key[0]) ||
                            !(Finite(key[1]) || key[1].is_boolean()))
                            return fail(at + ".keys: expected [time, value]");
                        // Booleans become 1 or 0, so a curve for "active" can be written with true
                        // and false.
                        curve.keys.emplace_back(key[0].get<float>(), key[1].is_boolean()
                                                                         ? (key[1].get<bool>() ? 1.0f : 0.0f)
                                                                         : key[1].get<float>());
                    }
                } else {
                    return fail(at + ": unknown field '" + k + "'");
                }
            }
            // Checked after the loop because fields come in no fixed order. It also guarantees
            // that a stored curve has at least one key, which the length calculation below relies
            // on.
            if (curve.property.empty() || curve.keys.empty()) return fail(at + ": needs a property and keys");
            // An on/off property cannot be interpolated, so this overrides even "linear". Between
            // (0, 0) and (1, 1) a linear curve would cross the 0.5 threshold halfway, switching
            // the object on half a second early.
            if (curve.property == "active") curve.stepped = true;
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](auto& a, auto& b) { return a.first < b.first; });
            out.curves.push_back(std::move(curve));
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) return fail("events must be a list");
        for (size_t i = 0; i < j["events"].size(); ++i) {
            const auto& e = j["events"][i];
            const std::string at = "events[" + std::to_string(i) + "]";
            if (!e.is_object() || !e.contains("function") || !e["function"].is_string() ||
                !e.contains("time") || !Finite(e["time"]))
                return fail(at + ": expected {\"time\": seconds, \"function\": name}");
            AnimationEvent ev;
            ev.time = e["time"].get<float>();
            ev.function = e["function"].get<std::string>();
            for (auto& [k, v] : e.items()) {
                if (k == "time" || k == "function") continue;
                // The type is part of each test, so a known name with the wrong type, such as
                // "int": 1.5, ends in the same error as an unknown name.
                if (k == "float" && Finite(v)) {
                    ev.floatParameter = v.get<float>();
                } else if (k == "int" && v.is_number_integer()) {
                    ev.intParameter = v.get<int>();
                } else if (k == "string" && v.is_string()) {
                    ev.stringParameter = v.get<std::string>();
                } else {
                    return fail(at + ": bad field '" + k + "'");
                }
            }
            out.events.push_back(std::move(ev));
        }
        // Events with equal times keep their file order, which is then the order they are sent in.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    float latest = 0.0f;
    for (auto& t : out.spriteTracks) {
        if (t.keys.empty()) continue;
        // The last frame shows as long as the one before it did.
        const size_t n = t.keys.size();
        // Keys at 0, 0.1 and 0.2 give a hold of 0.1, so the track ends at 0.3. A single key has no
        // spacing to copy and adds no hold.
        const float hold = n >= 2 ? t.keys[n - 1].first - t.keys[n - 2].first : 0.0f;
        latest = std::max(latest, t.keys.back().first + hold);
    }
    for (auto& c : out.curves) latest = std::max(latest, c.keys.back().first);
    for (auto& e : out.events) latest = std::max(latest, e.time);
    // A stated length wins over everything. Without one, a sequence keeps the length of its frames
    // even if curves or events run later, and other clips end with their latest track, curve or
    // event.
    if (j.contains("length")) {
        if (!Finite(j["length"]) || j["length"].get<double>() < 0)
            return fail("length must be a number >= 0");
        out.length = j["length"].get<float>();
    } else if (!j.contains("sequence")) {
        out.length = latest;
    }
    return true;
}

}  // namespace engine
