// Checks the generated art and sound kit in assets/ and every reference the data makes into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/TestPaths.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A file that cannot be opened yields an empty string, not an error, so callers rely on their size
// checks or on the JSON parser to notice. Binary mode keeps the byte offsets used by the header
// readers exact.
std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Reads a big-endian number, the order PNG and TrueType use: bytes 00 00 01 00 give 256. The
// caller must have checked that four bytes exist at `at`. Without the uint8_t casts a byte such as
// 0x89 could widen as a negative char and spill ones into the higher bits.
uint32_t Be32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}
// Reads a little-endian number, the order of WAV headers: bytes 44 AC 00 00 give 44100. Bounds are
// the caller's duty, as in Be32.
uint32_t Le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | (uint32_t(uint8_t(b[at + 1])) << 8) |
           (uint32_t(uint8_t(b[at + 2])) << 16) | (uint32_t(uint8_t(b[at + 3])) << 24);
}
// The shift and the or happen in int, so the outer cast brings the result back to 16 bits. Sample
// readers must cast it again to int16_t to recover the sign.
uint16_t Le16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8));
}

// The other fields mean nothing until ok is true; a failed read leaves them at zero.
struct PngInfo {
    bool ok = false;
    uint32_t w = 0, h = 0;
    int depth = 0, colour = 0;
};

// Looks at the signature and the first chunk and decodes no pixels, so a true ok does not prove
// that the image data is intact.
PngInfo ReadPngHeader(const fs::path& p) {
    std::string b = ReadAll(p);
    PngInfo info;
    // The array has no terminating zero, hence the explicit length 8 wherever it becomes a string.
    static const char sig[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    // 33 bytes are the 8-byte signature plus a whole IHDR chunk: 4 of length, 4 of type, 13 of
    // data and 4 of checksum. The size test comes first because compare throws when its start lies
    // past the end of the string.
    if (b.size() < 33 || b.compare(0, 8, std::string(sig, 8)) != 0 || b.compare(12, 4, "IHDR") != 0)
        return info;
    // The IHDR data begins at 8 + 4 + 4 = 16: width at 16, height at 20, then one byte each for
    // bit depth and colour type.
    info.ok = true, info.w = Be32(b, 16), info.h = Be32(b, 20), info.depth = uint8_t(b[24]),
    info.colour = uint8_t(b[25]);
    return info;
}

/// Parses JSON and reports any object that repeats a key (the parser itself would keep only the last).
json ParseStrict(const std::string& text, std::vector<std::string>& duplicates) {
    // A stack with one key set per open object, so the same key in a nested or sibling object is
    // no duplicate. {"a": {"a": 1}} reports nothing, while {"a": 1, "a": 2} reports "a" once.
    std::vector<std::set<std::string>> keys;
    json::parser_callback_t cb = [&](int, json::parse_event_t ev, json& parsed) {
        if (ev == json::parse_event_t::object_start)
            keys.emplace_back();
        else if (ev == json::parse_event_t::object_end && !keys.empty())
            keys.pop_back();
        else if (ev == json::parse_event_t::key && !keys.empty() &&
                 !keys.back().insert(parsed.get<std::string>()).second)
            duplicates.push_back(parsed.get<std::string>());
        // True tells the parser to keep the value; the callback observes and filters nothing.
        return true;
    };
    // Malformed text throws here, which fails the calling test. The other loaders in these tests
    // turn exceptions off and test is_discarded instead.
    return json::parse(text, cb);
}

fs::path Root() {
    return engine::TestPaths::SourceRoot();
}

// Searches subfolders too. `ext` includes the dot and its case matters. A folder that does not
// exist gives an empty list, so a test that needs files must assert that the list is not empty.
std::vector<fs::path> FilesWithExtension(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> out;
    if (!fs::exists(dir)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    // Directory iteration has no defined order; sorting keeps failure messages in the same order
    // from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

/// Frame names per sheet, read from assets/sprites/*.json.
std::map<std::string, std::set<std::string>> LoadFrameNames(const fs::path& spriteDir) {
    // Keyed by file name without folder or extension, which is the part before the slash in a
    // sprite reference. Sheets of the same name in different subfolders would share one entry.
    std::map<std::string, std::set<std::string>> sheets;
    for (const fs::path& p : FilesWithExtension(spriteDir, ".json")) {
        // An unreadable sheet is passed over here, since the SpriteSheets test parses the same
        // files strictly and fails on it.
        json j = json::parse(ReadAll(p), nullptr, false);
        if (j.is_discarded() || !j.contains("frames")) continue;
        // The entry is made before the frames are read, so a sheet with no frames still counts as
        // known and references into it are reported.
        auto& names = sheets[p.stem().string()];
        for (auto it = j["frames"].begin(); it != j["frames"].end(); ++it) names.insert(it.key());
    }
    return sheets;
}

// Drops the folder as well as the extension, so "ui/Click.wav" is listed as "Click".
// MissingReferences reduces the names it finds in the same way, and the two must stay in step.
std::set<std::string> LoadSoundNames(const fs::path& soundDir) {
    std::set<std::string> names;
    for (const fs::path& p : FilesWithExtension(soundDir, ".wav")) names.insert(p.stem().string());
    return names;
}

// The empty test is needed because all_of is true for an empty range. The cast to unsigned char is
// needed because isalnum is undefined for negative values.
bool IsName(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

/// Splits "<sheet>/<frame>" when both halves are plain names.
bool SplitSpriteRef(const std::string& s, std::string& sheet, std::string& frame) {
    size_t slash = s.find('/');
    // Exactly one slash is accepted: "jar" and "a/b/c" both fail.
    if (slash == std::string::npos || s.find('/', slash + 1) != std::string::npos) return false;
    // Both outputs are written before the names are judged, so callers may use them only after a
    // true result.
    sheet = s.substr(0, slash), frame = s.substr(slash + 1);
    return IsName(sheet) && IsName(frame);
}

/// Splits "<name>_<n>" where n has one to three digits.
bool SplitIndexed(const std::string& s, std::string& prefix, int& index) {
    // The last underscore divides the name, so "walk_left_3" gives "walk_left" and 3.
    size_t us = s.rfind('_');
    // For "run_12" the underscore is at 3 and the size is 6, leaving 6 - 3 - 1 = 2 digits. "run_"
    // and "run_1234" are refused, and the limit of three digits also means stoi cannot overflow.
    if (us == std::string::npos || us + 1 >= s.size() || s.size() - us - 1 > 3) return false;
    std::string digits = s.substr(us + 1);
    if (!std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    prefix = s.substr(0, us), index = std::stoi(digits);
    return true;
}

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Components and renderers are referred to by path; their field names must not count as art.
bool KeyNamesComponent(const std::string& k) {
    return k.find("source") != std::string::npos || k.find("renderer") != std::string::npos ||
           k.find("channel") != std::string::npos;
}

// The size test must come first: the subtraction is unsigned and would wrap for a string shorter
// than the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// "hitClip" matches anywhere in the key, but "breakSound" matches because of its ending, so
// "soundVolume" is not taken for a sound. The component test runs first, otherwise a key like
// "clipSource" would count.
bool KeyNamesSound(const std::string& key) {
    std::string k = Lower(key);
    if (KeyNamesComponent(k)) return false;
    return k.find("clip") != std::string::npos || EndsWith(k, "sound") || EndsWith(k, "sounds") ||
           EndsWith(k, "audio");
}

// "_spriteRenderer" contains "sprite" and is kept out by the component test. "frames" must match
// whole, so a key like "frameRate" does not count.
bool KeyNamesSprite(const std::string& key) {
    std::string k = Lower(key);
    if (KeyNamesComponent(k)) return false;
    // "image" fields hold a child's Image ("Frame/Icon"), not art.
    return k.find("sprite") != std::string::npos || k.find("icon") != std::string::npos || k == "frames";
}

// Fields that name templates, controllers or timelines: "effects/Burning" there is not a sprite even though
// "effects" is also a sheet.
// A numbered frame set by prefix ("leather_" or "leather": every frame "leather_<n>").
bool NamesFrameSet(const std::set<std::string>& frames, const std::string& prefix) {
    // Both spellings, "leather" and "leather_", become "leather_" here, so the search below treats
    // them alike.
    const std::string stem = !prefix.empty() && prefix.back() == '_' ? prefix : prefix + "_";
    // In a sorted set the names sharing a stem lie together and lower_bound finds the first. Frame
    // names use letters, digits and underscores, and digits sort before the other two, so
    // "leather_3" comes ahead of "leather_worn" and looking at one entry is enough.
    auto it = frames.lower_bound(stem);
    return it != frames.end() && it->compare(0, stem.size(), stem) == 0 && it->size() > stem.size() &&
           std::isdigit(static_cast<unsigned char>((*it)[stem.size()]));
}

// Guards strings that are about to be joined to a folder. An absolute right-hand side would
// replace the folder altogether, ".." would climb out of it, and an empty name would look for a
// file called ".json".
bool SafeAssetName(const std::string& s) {
    return !s.empty() && s.find("..") == std::string::npos && s.front() != '/';
}

// Matches parts of the key, so "hitFx" and "deathTemplate" both count, but "motion" must be the
// whole key. It switches off the sprite check for that value and leaves the sound check alone.
bool KeyNamesOtherAsset(const std::string& key) {
    std::string k = Lower(key);
    for (const char* part : {"template", "controller", "fx", "timeline", "prefab", "scene"})
        if (k.find(part) != std::string::npos) return true;
    return k == "motion";
}

// Sound sets name their clips by role (death, attack, swing, ...): every string field is a clip there.
bool IsSoundSet(const json& obj) {
    // contains must come before the lookup, because operator[] on a const object is undefined for
    // an absent key.
    for (const char* k : {"type", "kind", "component"})
        if (obj.contains(k) && obj[k].is_string()) {
            std::string t = obj[k].get<std::string>();
            if (t == "CharacterAudio" || t == "ChestAudio") return true;
        }
    return false;
}

/// Every sprite ("<sheet>/<frame>") and sound the data files name that the kit lacks, one line each.
/// A sprite is any string "<known sheet>/<frame>", or any "a/b" string under a sprite-like key; a sound is
/// any string under a key that names a clip, sound or audio.
std::vector<std::string> MissingReferences(const fs::path& dataDir,
                                           const std::map<std::string, std::set<std::string>>& sheets,
                                           const std::set<std::string>& sounds) {
    std::vector<std::string> missing;
    for (const fs::path& file : FilesWithExtension(dataDir, ".json")) {
        json j = json::parse(ReadAll(file), nullptr, false);
        if (j.is_discarded()) {
            // A broken file becomes one entry in the list, so the remaining files are still
            // checked in the same run.
            missing.push_back(file.string() + ": not valid JSON");
            continue;
        }
        std::string rel = fs::relative(file, dataDir).string();
        // A std::function, because the lambda has to call itself by name. It carries the path for
        // the message, the nearest object key, and whether that key names a sound or a sprite.
        std::function<void(const json&, const std::string&, const std::string&, bool, bool)> walk =
            [&](const json& v, const std::string& path, const std::string& key, bool soundKey,
                bool spriteKey) {
                if (v.is_object()) {
                    // Judged anew for each object: an object nested in a sound set does not
                    // inherit the role, but the strings of an array do, through soundKey.
                    bool set = IsSoundSet(v);
                    for (auto it = v.begin(); it != v.end(); ++it) {
                        std::string k = Lower(it.key());
                        // In a CharacterAudio block "death" and "swing" count as clips, while
                        // "type" and "source" do not. Outside a sound set the key's own name
                        // decides.
                        bool clip =
                            set ? !(k == "type" || k == "kind" || k == "component" || KeyNamesComponent(k))
                                : KeyNamesSound(it.key());
                        walk(it.value(), path + "/" + it.key(), it.key(), clip, KeyNamesSprite(it.key()));
                    }
                } else if (v.is_array()) {
                    // Elements take over the key and both flags of the array, so a list under
                    // "frames" is checked string by string. The index goes into the path, as in
                    // "/components/1/breakSprite".
                    for (size_t i = 0; i < v.size(); ++i)
                        walk(v[i], path + "/" + std::to_string(i), key, soundKey, spriteKey);
                } else if (v.is_string()) {
                    const std::string s = v.get<std::string>();
                    // A data asset's or template's name ("effects/bleed", "projectiles/Arrow") is not art,
                    // whatever sheet shares its folder's name.
                    if (SafeAssetName(s) && (fs::exists(dataDir / "assets" / (s + ".json")) ||
                                             fs::exists(dataDir / "templates" / (s + ".json"))))
                        return;
                    std::string sheetName, frame;
                    if (!KeyNamesOtherAsset(key) && SplitSpriteRef(s, sheetName, frame)) {
                        auto sheet = sheets.find(sheetName);
                        // On a known sheet the frame must exist or be the prefix of a numbered
                        // set, whatever the key. With an unknown sheet the string is reported only
                        // under a sprite-like key: "nosheet/x" under "icon" is missing,
                        // "scenes/Tavern" under "path" is ordinary text.
                        if (sheet != sheets.end() ? !sheet->second.count(frame) && !NamesFrameSet(sheet->second, frame)
                                                  : spriteKey)
                            missing.push_back(rel + ": " + path + ": no sprite " + s);
                        return;
                    }
                    // An empty string means that no clip is set and is not reported.
                    if (soundKey && !s.empty()) {
                        std::string name = fs::path(s).stem().string();
                        if (!sounds.count(name)) missing.push_back(rel + ": " + path + ": no sound " + s);
                    }
                }
            };
        walk(j, "", "", false, false);
    }
    return missing;
}

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += "\n  " + x;
    return s;
}

}  // namespace

TEST(SpriteSheets, FramesLieInsideTheirImageWithClearPadding) {
    std::vector<fs::path> sheets = FilesWithExtension(Root() / "assets/sprites", ".json");
    // Without this an empty folder would let the loop below pass without checking anything.
    ASSERT_FALSE(sheets.empty()) << "no sprite sheets in assets/sprites (run make assets)";
    for (const fs::path& p : sheets) {
        SCOPED_TRACE(p.filename().string());
        std::vector<std::string> dup;
        json j = ParseStrict(ReadAll(p), dup);
        EXPECT_TRUE(dup.empty()) << "repeated keys:" << Join(dup);
        // The lines below index both keys, so a sheet without them ends the test here. The softer
        // EXPECT checks let the rest of a sheet be examined.
        ASSERT_TRUE(j.contains("image") && j.contains("frames"));
        // The default 0 makes an absent field fail as well as a wrong one.
        EXPECT_EQ(j.value("pixelsPerUnit", 0), 32);
        // The image name is taken relative to the sheet's own folder.
        PngInfo png = ReadPngHeader(p.parent_path() / j["image"].get<std::string>());
        ASSERT_TRUE(png.ok) << "unreadable " << j["image"];
        EXPECT_EQ(png.depth, 8);
        EXPECT_EQ(png.colour, 6) << "sheets are RGBA";
        struct R {
            long x, y, w, h;
            std::string name;
        };
        std::vector<R> rects;
        for (auto it = j["frames"].begin(); it != j["frames"].end(); ++it) {
            const json& f = it.value();
            EXPECT_TRUE(IsName(it.key())) << "frame name " << it.key();
            ASSERT_TRUE(f.contains("rect") && f["rect"].size() == 4 && f.contains("pivot") &&
                        f["pivot"].size() == 2)
                << it.key();
            R r{f["rect"][0].get<long>(), f["rect"][1].get<long>(), f["rect"][2].get<long>(),
                f["rect"][3].get<long>(), it.key()};
            // A frame may end exactly on the edge: x 96 with width 32 fits an image 128 wide, x 97
            // does not.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= long(png.w) &&
                        r.y + r.h <= long(png.h))
                << it.key() << " lies outside the " << png.w << "x" << png.h << " image";
            for (int k = 0; k < 2; ++k) {
                double v = f["pivot"][k].get<double>();
                EXPECT_TRUE(v >= 0 && v <= 1) << it.key() << " pivot is not normalised";
            }
            rects.push_back(r);
        }
        // One clear pixel between frames keeps nearest filtering from bleeding.
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const R &p1 = rects[a], &p2 = rects[b];
                // A gap on one axis is enough. The comparison is strict to force the clear pixel:
                // after a frame at x 0 with width 16, the next may start at 17, but at 16 the test
                // 16 < 16 fails.
                bool apart =
                    p1.x + p1.w < p2.x || p2.x + p2.w < p1.x || p1.y + p1.h < p2.y || p2.y + p2.h < p1.y;
                EXPECT_TRUE(apart) << p1.name << " and " << p2.name << " touch or overlap";
            }
        if (j.contains("sequences"))
            for (auto it = j["sequences"].begin(); it != j["sequences"].end(); ++it) {
                // A sequence without "first" starts at -1 and so asks for a frame like "walk_-1",
                // which is no valid name and fails below.
                int first = it.value().value("first", -1), count = it.value().value("count", 0);
                EXPECT_GT(count, 0) << it.key();
                EXPECT_GT(it.value().value("fps", 0.0), 0.0) << it.key();
                // With first 4 and count 3, the frames ending in _4, _5 and _6 must exist.
                for (int i = first; i < first + count; ++i)
                    EXPECT_TRUE(j["frames"].contains(it.key() + "_" + std::to_string(i)))
                        << "sequence " << it.key() << " lacks frame " << i;
            }
    }
}

TEST(SpriteSheets, SkinsAndArmourCoverEveryBodyFrameIndex) {
    auto sheets = LoadFrameNames(Root() / "assets/sprites");
    // Checked up front because indexing the map with an absent sheet would quietly create an empty
    // one.
    ASSERT_TRUE(sheets.count("adventurer") && sheets.count("adventurer_skins") &&
                sheets.count("adventurer_armour"));
    // Groups numbered frames by prefix: run_0, run_1 and idle_2 become run {0, 1} and idle {2}.
    // Names without an index are left out.
    auto split = [&](const std::set<std::string>& frames) {
        std::map<std::string, std::set<int>> byPrefix;
        for (const std::string& f : frames) {
            std::string prefix;
            int index = 0;
            if (SplitIndexed(f, prefix, index)) byPrefix[prefix].insert(index);
        }
        return byPrefix;
    };
    std::set<int> body;
    // The indices of the body's animations are pooled, since a skin or armour frame is matched by
    // number and not by animation name.
    for (const auto& [anim, idx] : split(sheets["adventurer"])) body.insert(idx.begin(), idx.end());
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(*body.begin(), 0);
    // Indices are unique and start at 0, so the count equals the highest plus one only when none
    // is skipped: {0, 1, 3} has 3 entries against an expected 4.
    EXPECT_EQ(int(body.size()), *body.rbegin() + 1) << "body frame indices have gaps";
    auto skins = split(sheets["adventurer_skins"]), armour = split(sheets["adventurer_armour"]);
    EXPECT_GE(skins.size(), 4u);
    EXPECT_GE(armour.size(), 5u);
    // Equality works in both directions: a look with an index too many fails just as one with an
    // index too few.
    for (const auto& set : {skins, armour})
        for (const auto& [look, idx] : set)
            EXPECT_EQ(idx, body) << look << " does not follow the body's frame indices";
}

TEST(Sounds, EveryWaveIsPcmListedInTheIndexWithItsDuration) {
    fs::path dir = Root() / "assets/sounds";
    std::vector<fs::path> waves = FilesWithExtension(dir, ".wav");
    ASSERT_FALSE(waves.empty()) << "no sounds in assets/sounds (run make assets)";
    std::vector<std::string> dup;
    json index = ParseStrict(ReadAll(dir / "index.json"), dup);
    EXPECT_TRUE(dup.empty());
    std::map<std::string, double> listed;
    for (const json& s : index["sounds"]) listed[s["name"].get<std::string>()] = s["duration"].get<double>();
    // A name listed twice collapses in the map and shows up here as a difference in counts.
    EXPECT_EQ(listed.size(), waves.size()) << "index and folder disagree";
    for (const fs::path& p : waves) {
        SCOPED_TRACE(p.filename().string());
        std::string b = ReadAll(p);
        // 44 bytes are 12 of RIFF header, 24 of format chunk and 8 of data chunk header. The
        // offsets below are fixed, so a file with another chunk before "data" fails.
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(b.substr(0, 4), "RIFF");
        EXPECT_EQ(b.substr(8, 4), "WAVE");
        // The RIFF size leaves out its own 8-byte chunk header.
        EXPECT_EQ(Le32(b, 4), b.size() - 8);
        ASSERT_EQ(b.substr(12, 4), "fmt ");
        EXPECT_EQ(Le16(b, 20), 1) << "not PCM";
        uint16_t channels = Le16(b, 22);
        EXPECT_TRUE(channels == 1 || channels == 2);
        EXPECT_EQ(Le32(b, 24), 22050u);
        EXPECT_EQ(Le16(b, 34), 16);
        ASSERT_EQ(b.substr(36, 4), "data");
        uint32_t data = Le32(b, 40);
        // The samples must run to the end of the file, so a chunk after them fails too.
        EXPECT_EQ(data, b.size() - 44);
        // Two bytes per sample: 44100 data bytes last one second in mono and half a second in
        // stereo.
        double seconds = double(data) / (2.0 * channels * 22050);
        ASSERT_TRUE(listed.count(p.stem().string())) << "not in index.json";
        EXPECT_NEAR(listed[p.stem().string()], seconds, 0.001);
        EXPECT_GT(seconds, 0.01);
    }
}

// An offset clicks whenever a voice starts or stops, a sample at full scale distorts, and a one-shot
// cut off loud clicks at its end.
TEST(Sounds, EveryWaveIsCentredUnclippedAndOneShotsEndInSilence) {
    fs::path dir = Root() / "assets/sounds";
    std::vector<std::string> dup;
    json index = ParseStrict(ReadAll(dir / "index.json"), dup);
    for (const json& entry : index["sounds"]) {
        const std::string name = entry["name"].get<std::string>();
        SCOPED_TRACE(name);
        const std::string b = ReadAll(dir / entry["file"].get<std::string>());
        ASSERT_GE(b.size(), 46u);
        const int channels = Le16(b, 22);
        // A frame holds one sample for each channel.
        const size_t frames = (b.size() - 44) / (2 * static_cast<size_t>(channels));
        for (int c = 0; c < channels; ++c) {
            double sum = 0;
            int peak = 0;
            for (size_t i = 0; i < frames; ++i) {
                // Channels are interleaved: in stereo, frame 10 of channel 1 lies at 44 + (10 * 2
                // + 1) * 2 = 86. The cast restores the sign, turning 0xFFFF into -1.
                const int v = static_cast<int16_t>(Le16(b, 44 + (i * channels + c) * 2));
                sum += v;
                peak = std::max(peak, std::abs(v));
            }
            // The mean may stray by 0.2 percent of full scale, about 65 steps of 32768.
            EXPECT_LT(std::abs(sum / static_cast<double>(frames)), 32768 * 0.002) << "offset, channel " << c;
            EXPECT_LT(peak, 32700) << "clipped, channel " << c;
            // A loop runs from its last sample into its first, so it need not end quietly. For the
            // others 328 is about one percent of full scale.
            if (!entry["loop"].get<bool>()) {
                const int last = static_cast<int16_t>(Le16(b, 44 + ((frames - 1) * channels + c) * 2));
                EXPECT_LT(std::abs(last), 328) << "ends loud, channel " << c;
            }
        }
    }
}

// EXPECT rather than ASSERT, so one run lists all the absent names. The match is exact, including
// case.
TEST(Sounds, TheAudioTableNamesAllExist) {
    std::set<std::string> sounds = LoadSoundNames(Root() / "assets/sounds");
    for (const char* name :
         {"UIclick", "NewGame",      "Continue",  "Lock",       "Bottle",   "Collect",  "Equip",
          "Unequip", "QuickSlot",    "Click",     "TavernExit", "Teleport", "LevelUp",  "Upgrade",
          "Buy",     "Sell",         "TradeOpen", "TradeClose", "Keeper",   "Smith",    "Drink",
          "Rest",    "MagicalStone", "Win",       "Lose",       "Quest",    "Treasure", "Renown",
          "Dialog",  "Talk",         "PageFlip",  "Book"})
        EXPECT_TRUE(sounds.count(name)) << name;
}

TEST(DataReferences, EverySpriteAndSoundTheDataNamesExists) {
    auto sheets = LoadFrameNames(Root() / "assets/sprites");
    auto sounds = LoadSoundNames(Root() / "assets/sounds");
    std::vector<std::string> missing = MissingReferences(Root() / "data", sheets, sounds);
    EXPECT_TRUE(missing.empty()) << "data refers to art or sound the kit lacks:" << Join(missing);
}

TEST(DataReferences, TheCheckNamesWhatIsMissing) {
    fs::path dir = engine::TestPaths::MakeTempDir("eh-assetrefs");
    fs::create_directories(dir / "templates");
    // Paths to components ("Body/Sprite", "Audio") and plain text are not art; everything else must resolve.
    std::ofstream(dir / "templates/Jar.json") << R"({"components": [
        {"type": "SpriteRenderer", "sprite": "dungeon_objects/jar"},
        {"type": "Jar", "breakSprite": "dungeon_objects/jar_smashed", "_spriteRenderer": "Body/Sprite",
         "breakSound": "JarBreak", "hitClip": "JarShatter", "_audioSource": "Audio"},
        {"type": "CharacterAudio", "death": "NoSuchDeath", "swing": "JarBreak", "source": ["Steps", "Voice"]}],
        "path": "scenes/Tavern", "icon": "nosheet/x"})";
    // "jar" exists and "jar_smashed" does not. "jar_broken" is there to show that a similar name
    // does not satisfy the reference.
    std::map<std::string, std::set<std::string>> sheets = {{"dungeon_objects", {"jar", "jar_broken"}}};
    std::set<std::string> sounds = {"JarBreak"};
    // The stream that wrote the template was a temporary, closed at the end of its statement, so
    // the file is complete by now.
    std::vector<std::string> missing = MissingReferences(dir, sheets, sounds);
    // The order checked below follows the walk: arrays in sequence, object keys alphabetically as
    // the JSON library stores them. Within the jar "breakSprite" therefore precedes "hitClip", and
    // "components" precedes "icon" at the top.
    ASSERT_EQ(missing.size(), 4u) << Join(missing);
    EXPECT_NE(missing[0].find("dungeon_objects/jar_smashed"), std::string::npos);
    EXPECT_NE(missing[1].find("no sound JarShatter"), std::string::npos);
    EXPECT_NE(missing[2].find("no sound NoSuchDeath"), std::string::npos);
    EXPECT_NE(missing[3].find("nosheet/x"), std::string::npos);
    fs::remove_all(dir);
}

TEST(Kit, FontLicenceAndSizeBudget) {
    fs::path assets = Root() / "assets";
    for (const char* font : {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"}) {
        std::string b = ReadAll(assets / font);
        ASSERT_GE(b.size(), 4u) << font;
        // 0x00010000 opens a font with TrueType outlines; one with CFF outlines starts with
        // "OTTO".
        EXPECT_EQ(Be32(b, 0), 0x00010000u) << font << " is not a TrueType font";
    }
    EXPECT_TRUE(fs::exists(assets / "fonts/LICENSE-DejaVu.txt"));
    EXPECT_TRUE(fs::exists(assets / "contact_sheet.png"));
    // Counts what lies under assets/, including files no data refers to. The limit is 40 * 1024 *
    // 1024 = 41943040 bytes.
    uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(assets))
        if (e.is_regular_file()) total += e.file_size();
    EXPECT_LT(total, 40u * 1024 * 1024) << "assets/ has grown past 40 MB";
}
