/*
 * Builds sprite sheets from JSON text and a texture, validating as it goes, and answers lookups by
 * frame or sequence name. Load reads the file, decodes the image that belongs to it, makes the
 * texture and passes the same text to FromJson, which parses it again. Frames are built before
 * sequences, because a sequence holds raw pointers to sprites the sheet owns. The first fault ends
 * the build with null and a message, so a half-built sheet never gets out.
 */
#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

// Reads exactly n whole numbers, going through double so that 16.0 is accepted and 16.5 is not.
// The magnitude limit keeps the cast to int in range and lets callers add two values without
// overflow. On failure `out` may be partly written.
bool ReadInts(const nlohmann::json& j, int* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        double d = j[i].get<double>();
        if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 1e7) return false;
        out[i] = static_cast<int>(d);
    }
    return true;
}

// Takes exactly n finite numbers; as with ReadInts, a failure can leave the first entries of `out`
// already written.
bool ReadFloats(const nlohmann::json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// Numeric suffix of "<prefix>_<n>", or -1.
int FrameIndex(std::string_view frame, std::string_view prefix) {
    // The size test leaves room for the underscore and at least one digit, and it must come first
    // because it keeps the index at prefix.size() in range.
    if (frame.size() <= prefix.size() + 1 || frame.substr(0, prefix.size()) != prefix ||
        frame[prefix.size()] != '_')
        return -1;
    auto digits = frame.substr(prefix.size() + 1);
    // Nine digits give at most 999999999, which fits an int, so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 9) return -1;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        // For "hero_12" with prefix "hero", n becomes 1 and then 12. "hero_run_3" with the same
        // prefix gives -1 at the 'r', so longer names sharing a prefix stay out.
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::unique_ptr<SpriteSheet> SpriteSheet::Load(const std::filesystem::path& jsonPath, std::string* error) {
    std::ifstream in(jsonPath, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open sprite sheet '" + jsonPath.string() + "'";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = jsonPath.string() + ": not a JSON object";
        return nullptr;
    }
    // Default when the file names no image: "heroes.json" goes with "heroes.png".
    std::string imageName = jsonPath.stem().string() + ".png";
    if (j.contains("image")) {
        if (!j["image"].is_string()) {
            if (error) *error = jsonPath.string() + ": \"image\" must be a file name";
            return nullptr;
        }
        imageName = j["image"].get<std::string>();
    }
    // The image must sit beside the sheet: no absolute paths, no climbing out of the folder.
    std::filesystem::path rel(imageName);
    if (rel.is_absolute() || rel.has_root_name() || imageName.find("..") != std::string::npos) {
        if (error) *error = jsonPath.string() + ": \"image\" must name a file beside the sheet";
        return nullptr;
    }
    Image img;
    std::string pngError;
    if (!Image::LoadPng(jsonPath.parent_path() / rel, img, &pngError)) {
        if (error) *error = jsonPath.string() + ": " + pngError;
        return nullptr;
    }
    auto texture = Texture::Create(std::move(img), jsonPath.stem().string());
    // FromJson knows no path, so its message is collected apart and prefixed with the file name.
    std::string err;
    auto sheet = FromJson(jsonPath.stem().string(), texture, text, &err);
    if (!sheet && error) *error = jsonPath.string() + ": " + err;
    return sheet;
}

std::unique_ptr<SpriteSheet> SpriteSheet::FromJson(std::string name, std::shared_ptr<Texture> texture,
                                                   std::string_view json, std::string* error) {
    // Lets each check below set the message and return null in one statement.
    auto fail = [&](const std::string& m) -> std::unique_ptr<SpriteSheet> {
        if (error) *error = m;
        return nullptr;
    };
    if (!texture) return fail("no texture");
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    auto sheet = std::make_unique<SpriteSheet>();
    sheet->_name = std::move(name);
    sheet->_texture = texture;
    float ppu = 32.0f;
    if (j.contains("pixelsPerUnit")) {
        const auto& p = j["pixelsPerUnit"];
        // Zero must be refused because Sprite::WorldSize divides by this value.
        if (!p.is_number() || !std::isfinite(p.get<double>()) || p.get<double>() <= 0)
            return fail("\"pixelsPerUnit\" must be a positive number");
        ppu = p.get<float>();
    }
    if (!j.contains("frames") || !j["frames"].is_object()) return fail("\"frames\" must be an object");
    for (auto& [frameName, f] : j["frames"].items()) {
        const std::string where = "frames." + frameName;
        // Lookups and Sprite::FrameName split the full name at its last slash, so a slash inside a
        // frame name would cut it in the wrong place.
        if (frameName.empty() || frameName.find('/') != std::string::npos)
            return fail(where + ": frame names may not be empty or contain '/'");
        if (!f.is_object()) return fail(where + ": expected an object");
        auto sprite = std::make_unique<Sprite>();
        sprite->name = sheet->_name + "/" + frameName;
        sprite->texture = texture;
        sprite->pixelsPerUnit = ppu;
        int r[4];
        if (!f.contains("rect") || !ReadInts(f["rect"], r, 4))
            return fail(where + ".rect: expected [x, y, w, h] in whole pixels");
        // A frame may touch the image's edge but not cross it: in a 64-wide image x = 32 with w =
        // 32 passes, and x = 33 with w = 32 fails.
        if (r[2] <= 0 || r[3] <= 0 || r[0] < 0 || r[1] < 0 || r[0] + r[2] > texture->width() ||
            r[1] + r[3] > texture->height())
            return fail(where + ".rect: outside the " + std::to_string(texture->width()) + "x" +
                        std::to_string(texture->height()) + " image");
        sprite->rect = {r[0], r[1], r[2], r[3]};
        if (f.contains("pivot")) {
            float p[2];
            if (!ReadFloats(f["pivot"], p, 2)) return fail(where + ".pivot: expected [px, py]");
            sprite->pivot = {p[0], p[1]};
        }
        if (f.contains("border")) {
            int b[4];
            // Opposite borders may meet but not overlap: a frame 16 wide accepts left 8 with right
            // 8 and refuses left 9 with right 8.
            if (!ReadInts(f["border"], b, 4) || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 ||
                b[0] + b[2] > r[2] || b[1] + b[3] > r[3])
                return fail(where + ".border: expected [left, bottom, right, top] inside the frame");
            sprite->borderLeft = b[0];
            sprite->borderBottom = b[1];
            sprite->borderRight = b[2];
            sprite->borderTop = b[3];
        }
        // The map owns each sprite through a unique_ptr, so its address holds for as long as the
        // sheet lives; the sequences below rely on that.
        sheet->_frames.emplace(frameName, std::move(sprite));
    }
    if (j.contains("sequences")) {
        if (!j["sequences"].is_object()) return fail("\"sequences\" must be an object");
        for (auto& [seqName, s] : j["sequences"].items()) {
            const std::string where = "sequences." + seqName;
            if (!s.is_object()) return fail(where + ": expected an object");
            SpriteSequence seq;
            seq.name = seqName;
            // A count of -1 stands for "not given"; an explicit 0 gives a sequence without frames.
            int first = 0, count = -1;
            if (s.contains("first")) {
                if (!s["first"].is_number_integer() || s["first"].get<int>() < 0)
                    return fail(where + ".first: expected a whole number");
                first = s["first"].get<int>();
            }
            if (s.contains("count")) {
                if (!s["count"].is_number_integer() || s["count"].get<int>() < 0)
                    return fail(where + ".count: expected a whole number");
                count = s["count"].get<int>();
            }
            if (s.contains("fps")) {
                if (!s["fps"].is_number() || !(s["fps"].get<double>() > 0) ||
                    !std::isfinite(s["fps"].get<double>()))
                    return fail(where + ".fps: expected a positive number");
                seq.fps = s["fps"].get<float>();
            }
            if (s.contains("loop")) {
                if (!s["loop"].is_boolean()) return fail(where + ".loop: expected true or false");
                seq.loop = s["loop"].get<bool>();
            }
            // Without a count, gaps in the numbering are skipped. With one, each frame must exist:
            // first 2 and count 3 for "run" need "run_2", "run_3" and "run_4", or the whole sheet
            // is refused.
            if (count < 0) {
                // No count: every numbered frame from `first` on.
                for (const Sprite* sp : sheet->FramesWithPrefix(seqName))
                    if (FrameIndex(sp->FrameName(), seqName) >= first) seq.frames.push_back(sp);
            } else {
                for (int i = first; i < first + count; ++i) {
                    const Sprite* sp = sheet->Find(seqName + "_" + std::to_string(i));
                    if (!sp) return fail(where + ": no frame '" + seqName + "_" + std::to_string(i) + "'");
                    seq.frames.push_back(sp);
                }
            }
            sheet->_sequences.emplace(seqName, std::move(seq));
        }
    }
    return sheet;
}

const Sprite* SpriteSheet::Find(std::string_view frame) const {
    auto it = _frames.find(frame);
    return it == _frames.end() ? nullptr : it->second.get();
}

const SpriteSequence* SpriteSheet::FindSequence(std::string_view name) const {
    auto it = _sequences.find(name);
    // Points into the map's node, which does not move, so the result is valid while the sheet
    // lives.
    return it == _sequences.end() ? nullptr : &it->second;
}

std::vector<const Sprite*> SpriteSheet::FramesWithPrefix(std::string_view prefix) const {
    std::vector<std::pair<int, const Sprite*>> found;
    for (auto& [name, sprite] : _frames) {
        int n = FrameIndex(name, prefix);
        if (n >= 0) found.emplace_back(n, sprite.get());
    }
    // The map is in text order, which puts "hero_10" before "hero_2"; sorting by the parsed number
    // restores the playing order.
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<const Sprite*> out;
    for (auto& [n, s] : found) out.push_back(s);
    return out;
}

}  // namespace engine
