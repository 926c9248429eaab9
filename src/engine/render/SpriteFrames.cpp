/*
 * Turns a frame prefix from a data file into an ordered list of sprites, and back into text.
 * Reading passes the prefix to Resolve, which splits off the sheet, fetches it from the sprite
 * library and checks that the frame numbers rise by one. That check lets Frame turn a number into
 * an index by subtraction alone. The list holds plain pointers to sprites owned by their sheet, so
 * it must not outlive the loaded sheet.
 */
#include "engine/render/SpriteFrames.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldContext.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

// The number after "<name>_" in a frame name, or -1.
int NumberOf(std::string_view frame, std::string_view name) {
    if (frame.size() <= name.size() + 1 || frame.substr(0, name.size()) != name || frame[name.size()] != '_')
        return -1;
    int n = 0;
    for (char c : frame.substr(name.size() + 1)) {
        // Tested before multiplying, so the largest result is 99999999 * 10 + 9 = 999999999, which
        // fits an int.
        if (c < '0' || c > '9' || n > 99999999) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

const Sprite* SpriteFrames::Frame(int n) const {
    // With first = 2 and three frames, number 4 is index 2 and number 5 gives null.
    if (n < first || n - first >= static_cast<int>(frames.size())) return nullptr;
    return frames[static_cast<size_t>(n - first)];
}

bool SpriteFrames::Resolve(std::string_view prefix, SpriteFrames& out, std::string& error) {
    const size_t slash = prefix.rfind('/');
    std::string_view name = slash == std::string_view::npos ? std::string_view() : prefix.substr(slash + 1);
    // One trailing "_" is dropped because NumberOf expects the name without it; "knight_" and
    // "knight" find the same frames.
    if (!name.empty() && name.back() == '_') name.remove_suffix(1);
    if (slash == std::string_view::npos || slash == 0 || name.empty()) {
        error = "sprite frames '" + std::string(prefix) + "' are not \"<sheet>/<name>_\"";
        return false;
    }
    SpriteLibrary& library = SpriteLibrary::Instance();
    const SpriteSheet* sheet = library.FindSheet(prefix.substr(0, slash));
    if (!sheet) {
        error = library.lastError();
        return false;
    }
    std::vector<const Sprite*> frames = sheet->FramesWithPrefix(name);
    if (frames.empty()) {
        error = "sprite sheet '" + sheet->name() + "' has no frames '" + std::string(name) + "_<n>'";
        return false;
    }
    const int first = NumberOf(frames.front()->FrameName(), name);
    for (size_t i = 0; i < frames.size(); ++i) {
        const int n = NumberOf(frames[i]->FrameName(), name);
        // For knight_2, knight_3, knight_5 the third frame should be 2 + 2 = 4 but is 5, so the
        // error names knight_4.
        if (n != first + static_cast<int>(i)) {
            error = "sprite sheet '" + sheet->name() + "' has no frame '" + std::string(name) + "_" +
                    std::to_string(first + static_cast<int>(i)) + "' between " + frames.front()->FrameName() +
                    " and " + frames.back()->FrameName();
            return false;
        }
    }
    // Written only after every check has passed, so a failure leaves out as it was. The prefix
    // keeps its original spelling for Write.
    out.prefix = std::string(prefix);
    out.frames = std::move(frames);
    out.first = first;
    return true;
}

bool FieldIO<SpriteFrames>::Read(const nlohmann::json& j, SpriteFrames& v, FieldContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        v = SpriteFrames{};
        return true;
    }
    if (!j.is_string()) return ctx.Fail("expected a sprite frame prefix \"<sheet>/<name>_\" or null"), false;
    SpriteFrames read;
    std::string error;
    if (!SpriteFrames::Resolve(j.get<std::string>(), read, error)) return ctx.Fail(error), false;
    v = std::move(read);
    return true;
}

void FieldIO<SpriteFrames>::Write(const SpriteFrames& v, nlohmann::json& j, FieldContext&) {
    if (v.prefix.empty()) {
        j = nullptr;
    } else {
        j = v.prefix;
    }
}

}  // namespace engine
