#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// Pixels a backend can draw from. Always owned by a shared_ptr (Create); backends cache their own
/// copy (a GPU texture) keyed by id() and drop it once the texture is gone. Sampling is nearest-neighbour
/// so pixel art stays crisp. Changing the pixels bumps version() so backends re-upload.
class Texture : public std::enable_shared_from_this<Texture> {
  public:
    static std::shared_ptr<Texture> Create(Image image, std::string name = {});
    /// Loads a PNG; null (with a logged error naming the file) when it cannot.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path);

    const Image& image() const { return _image; }
    /// Replaces the pixels (dimensions may change); backends re-upload on next use.
    void SetImage(Image image);
    int width() const { return _image.width(); }
    int height() const { return _image.height(); }
    const std::string& name() const { return _name; }
    uint64_t id() const { return _id; }
    uint64_t version() const { return _version; }

  private:
    Texture(Image image, std::string name);
    Image _image;
    std::string _name;
    uint64_t _id;
    uint64_t _version = 1;
};

}  // namespace engine
