#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetField.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// An offscreen picture a camera draws into (a minimap, a portrait) and that a UI image or the screen
/// shows through texture() or sprite(). Named ones come from data/render/render_textures.json:
/// {"textures": [{"name": "Minimap", "width": 256, "height": 256}]}. Held for the whole process and
/// referred to by pointer. Its pixels are drawn in memory each frame a camera targets it, then handed to
/// whatever backend shows them (so any backend shows the same picture).
class RenderTexture {
  public:
    static constexpr int kMaxSize = 4096;

    /// A render texture by name, loaded from the data file on first use; null when none has the name
    /// (`error` says why, `badFile` is set when the file exists but is faulty).
    static RenderTexture* Find(std::string_view name, std::string* error = nullptr,
                               std::string* badFile = nullptr);
    /// Makes (or resizes) one in code (tests, tools); sizes clamp to 1..kMaxSize.
    static RenderTexture* Create(const std::string& name, int width, int height);
    /// Reads a definitions file, adding or resizing what it names. False with `error` naming the file and
    /// the JSON path of the fault; nothing is changed then.
    static bool LoadDefinitions(const std::filesystem::path& file, std::string* error);

    const std::string& name() const { return _name; }
    int width() const { return _texture->width(); }
    int height() const { return _texture->height(); }
    Vec2 size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
    /// The last picture drawn (transparent until a camera draws). Shared: keep it to show it.
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    /// The whole picture as a sprite (pivot at the centre, 32 texels per unit) for images that show sprites.
    const Sprite* sprite() const { return &_sprite; }
    /// Changes the size (the picture is cleared); clamps to 1..kMaxSize.
    void Resize(int width, int height);

    /// Where cameras draw (the renderer's business): frames keep their clear alpha, so a picture can be
    /// see-through around what was drawn.
    SoftwareBackend& canvas() { return _canvas; }
    /// Publishes what the canvas holds as the texture's new pixels.
    void Publish();
    /// Frames published so far.
    uint64_t frames() const { return _frames; }

  private:
    RenderTexture(std::string name, int width, int height);
    std::string _name;
    SoftwareBackend _canvas;
    std::shared_ptr<Texture> _texture;
    Sprite _sprite;
    uint64_t _frames = 0;
};

/// Render textures in data by name ("Minimap"), null for none.
template <>
struct AssetKind<RenderTexture> {
    static constexpr const char* name = "renderTexture";
};

}  // namespace engine
