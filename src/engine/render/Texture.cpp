/*
 * Wraps a decoded image as a shared texture whose id comes from an atomic counter, so textures
 * created on different threads still get distinct ids.
 */
#include "engine/render/Texture.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextTextureId{1};
}

Texture::Texture(Image image, std::string name)
    : _image(std::move(image)), _name(std::move(name)), _id(g_nextTextureId++) {}

std::shared_ptr<Texture> Texture::Create(Image image, std::string name) {
    return std::shared_ptr<Texture>(new Texture(std::move(image), std::move(name)));
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path) {
    Image img;
    std::string error;
    if (!Image::LoadPng(path, img, &error)) {
        Log::Error(error);
        return nullptr;
    }
    return Create(std::move(img), path.stem().string());
}

// The id stays the same and the version rises, which tells a backend to refresh its existing copy.
void Texture::SetImage(Image image) {
    _image = std::move(image);
    ++_version;
}

}  // namespace engine
