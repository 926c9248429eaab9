/*
 * Keeps the process-wide table of named render textures and passes finished pictures from canvas
 * to texture. The first Find or Create reads the definitions file, once; a fault in it is
 * remembered and reported by lookups that miss. Resizing works in place, so pointers already
 * handed out stay valid. Cameras draw into the canvas, and the texture shows the result only after
 * Publish.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"

namespace engine {
namespace {

constexpr const char* kDefinitions = "render/render_textures.json";

struct Registry {
    std::map<std::string, std::unique_ptr<RenderTexture>, std::less<>> textures;
    bool loaded = false;
    std::string loadError;  // why the definitions file was refused, if it was
    std::string badFile;
};

// A local static is built on first call, so the table is ready even if another file's static
// initialiser asks for it.
Registry& R() {
    static Registry r;
    return r;
}

int ClampSize(int v) {
    return std::clamp(v, 1, RenderTexture::kMaxSize);
}

void EnsureLoaded() {
    Registry& r = R();
    if (r.loaded) return;
    // Set before reading, because LoadDefinitions calls Create, which comes back here and would
    // otherwise load again without end. A refused file is not retried either.
    r.loaded = true;
    if (auto file = Resources::FindFile(kDefinitions)) {
        if (!RenderTexture::LoadDefinitions(*file, &r.loadError)) r.badFile = file->string();
    }
}

// The value is unused in itself; initialising it registers the provider at startup.
const bool g_provider = [] {
    AssetDatabase::RegisterProvider(
        "renderTexture",
        [](std::string_view name, LoadError* error) -> const void* {
            std::string why, badFile;
            RenderTexture* t = RenderTexture::Find(name, &why, &badFile);
            // The error is filled only for a faulty file; a name that simply does not exist
            // returns null and leaves it untouched.
            if (!t && error && !badFile.empty()) {
                error->file = badFile;
                // The file has a field of its own, so its path and the ": " after it are cut from
                // the message. The "cannot open" text does not start with the path and passes
                // whole.
                error->message = why.rfind(badFile + ": ", 0) == 0 ? why.substr(badFile.size() + 2) : why;
            }
            return t;
        },
        [](const void* asset) {
            return asset ? static_cast<const RenderTexture*>(asset)->name() : std::string();
        });
    return true;
}();

}  // namespace

RenderTexture::RenderTexture(std::string name, int width, int height)
    : _name(std::move(name)), _canvas(ClampSize(width), ClampSize(height)) {
    _canvas.SetKeepClearAlpha(true);
    _texture = Texture::Create(Image(ClampSize(width), ClampSize(height), 0), _name);
    _sprite.name = _name;
    _sprite.texture = _texture;
    _sprite.rect = {0, 0, _texture->width(), _texture->height()};
}

RenderTexture* RenderTexture::Find(std::string_view name, std::string* error, std::string* badFile) {
    EnsureLoaded();
    Registry& r = R();
    // Looked up before the file's fault is considered, so textures made in code are found even
    // when the file was refused.
    if (auto it = r.textures.find(name); it != r.textures.end()) return it->second.get();
    if (!r.badFile.empty()) {
        if (error) *error = r.loadError;
        if (badFile) *badFile = r.badFile;
    } else if (error) {
        *error = "no render texture '" + std::string(name) + "' in " + kDefinitions;
    }
    return nullptr;
}

RenderTexture* RenderTexture::Create(const std::string& name, int width, int height) {
    EnsureLoaded();
    auto& slot = R().textures[name];
    if (slot) {
        slot->Resize(width, height);
    } else {
        // The constructor is private, so make_unique could not call it.
        slot.reset(new RenderTexture(name, width, height));
    }
    return slot.get();
}

bool RenderTexture::LoadDefinitions(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](const std::string& path, const std::string& message) {
        if (error) *error = file.string() + ": " + path + ": " + message;
        return false;
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open '" + file.string() + "'";
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return fail("(root)", "not valid JSON");
    if (!j.is_object() || !j.contains("textures") || !j["textures"].is_array())
        return fail("(root)", "expected {\"textures\": [{\"name\", \"width\", \"height\"}]}");
    for (auto& [k, v] : j.items())
        if (k != "textures") return fail(k, "unknown field");
    struct Def {
        std::string name;
        int w, h;
    };
    // All entries are checked into this list before any texture is touched, so a fault in the last
    // one leaves the table unchanged.
    std::vector<Def> defs;
    for (size_t i = 0; i < j["textures"].size(); ++i) {
        const auto& e = j["textures"][i];
        const std::string at = "textures[" + std::to_string(i) + "]";
        if (!e.is_object()) return fail(at, "expected {\"name\", \"width\", \"height\"}");
        for (auto& [k, v] : e.items())
            if (k != "name" && k != "width" && k != "height") return fail(at + "." + k, "unknown field");
        if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty())
            return fail(at + ".name", "expected a name");
        Def d{e["name"].get<std::string>(), 0, 0};
        for (const char* key : {"width", "height"}) {
            if (!e.contains(key) || !e[key].is_number_integer())
                return fail(at + "." + key, "expected a whole number of pixels");
            // Read wide so that a value such as 5000000000 is refused by the range check instead
            // of being cut down to an int first.
            const long long n = e[key].get<long long>();
            if (n < 1 || n > kMaxSize)
                return fail(at + "." + key, "must be 1 to " + std::to_string(kMaxSize) + " pixels");
            (key[0] == 'w' ? d.w : d.h) = static_cast<int>(n);
        }
        // Duplicates are refused within one file only; a name already in the table is resized.
        for (const Def& other : defs)
            if (other.name == d.name) return fail(at + ".name", "'" + d.name + "' is listed twice");
        defs.push_back(std::move(d));
    }
    R().loaded = true;  // what follows must not read the file again
    for (const Def& d : defs) Create(d.name, d.w, d.h);
    return true;
}

void RenderTexture::Resize(int width, int height) {
    width = ClampSize(width);
    height = ClampSize(height);
    // An unchanged size returns early and keeps the current picture.
    if (width == this->width() && height == this->height()) return;
    _canvas.Resize(width, height);
    // The Texture object stays and only its image changes, so the sprite and other holders keep a
    // valid pointer; the sprite needs just its new rect.
    _texture->SetImage(Image(width, height, 0));
    _sprite.rect = {0, 0, width, height};
}

void RenderTexture::Publish() {
    _texture->SetImage(_canvas.frame());
    ++_frames;
}

}  // namespace engine
