#pragma once
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace engine {

/// A named frame of a sprite sheet: a rectangle of a texture with a pivot. Sprites belong to their sheet
/// (held for the whole process by the SpriteLibrary) and are referred to by `const Sprite*`.
struct Sprite {
    std::string name;                  ///< "<sheet>/<frame>"
    std::shared_ptr<Texture> texture;  ///< shared with the sheet
    RectInt rect;                      ///< texels, from the texture's top-left
    Vec2 pivot{0.5f, 0.5f};            ///< normalised within the frame, origin bottom-left
    float pixelsPerUnit = 32.0f;       ///< texels per world unit
    /// Nine-slice borders in texels (left, bottom, right, top); zero when the sprite is not sliced.
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    /// Size in world units.
    Vec2 WorldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    /// The frame name after the sheet ("hero_3" for "heroes/hero_3").
    std::string FrameName() const {
        auto slash = name.rfind('/');
        return slash == std::string::npos ? name : name.substr(slash + 1);
    }
    bool HasBorder() const { return borderLeft || borderBottom || borderRight || borderTop; }
};

}  // namespace engine
