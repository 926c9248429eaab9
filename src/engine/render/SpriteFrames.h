#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace engine {

struct Sprite;
class FieldContext;

/// The numbered frames of a sprite sheet named by prefix, as data files write them:
/// "adventurer_skins/knight_" (or without the last "_") is every frame "knight_<n>" of the sheet
/// adventurer_skins, in the order of n. Frame numbers must run without gaps (a gap would shift every
/// later frame onto the wrong number); `first` is the number of frames[0].
struct SpriteFrames {
    std::string prefix;  ///< as written ("" for none)
    std::vector<const Sprite*> frames;
    int first = 0;

    size_t size() const { return frames.size(); }
    bool empty() const { return frames.empty(); }
    const Sprite* operator[](size_t i) const { return frames[i]; }
    auto begin() const { return frames.begin(); }
    auto end() const { return frames.end(); }
    /// The frame with number `n`, or null when the set has none.
    const Sprite* Frame(int n) const;

    /// Finds the frames of "<sheet>/<name>[_]" through the sprite library; false with the reason.
    static bool Resolve(std::string_view prefix, SpriteFrames& out, std::string& error);
};

/// Read as the prefix text (null or "" for none); a prefix that names no frames is a load error.
template <>
struct FieldIO<SpriteFrames> {
    static const char* TypeName() { return "sprite frames"; }
    static bool Read(const nlohmann::json& j, SpriteFrames& v, FieldContext& ctx);
    static void Write(const SpriteFrames& v, nlohmann::json& j, FieldContext& ctx);
};

}  // namespace engine
