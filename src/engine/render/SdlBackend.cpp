/*
 * Draws quads, triangles, rectangles and a light map through SDL's 2D renderer and shows the
 * result in a window. A frame runs from BeginFrame, which picks the scene texture as target,
 * through draw calls and ApplyLighting, to EndFrame, which copies the scene to the window and
 * presents it. Draw calls look textures up in a cache of uploads keyed by texture id and refreshed
 * when the version changes. If render targets are not supported, the scene stays null, drawing
 * goes straight to the window and lighting is skipped. The clip set by SetClip is remembered
 * because lighting has to restore it.
 */
#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Clamps to 0..1 before scaling, so bright values saturate instead of wrapping: 0.5 gives 128 and
// 2.0 gives 255. The light colours in ApplyLighting rely on this.
Uint8 Byte(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// Any mode other than Additive draws as plain alpha blending.
SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

// Owns every SDL object of the backend. Textures belong to the renderer that made them, so nothing
// here may outlive it.
struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* scene = nullptr;  // the frame, so lighting can multiply it
    SDL_Texture* light = nullptr;
    int targetW = 0, targetH = 0;
    // Whether the renderer can draw into textures. When false, EnsureTargets never creates scene
    // or light.
    bool targets = false;
    bool doubleMultiply = false;  // lights may brighten up to 2x
    SDL_BlendMode multiplyMode = SDL_BLENDMODE_MOD;
    // The size to return to when fullscreen ends. Create fills it from the options, so a window
    // that starts fullscreen has one too.
    int windowedW = 1280, windowedH = 720;
    bool vsync = false;
    // Counts begun frames; EndFrame uses it to space out the cache sweep.
    uint64_t frame = 0;
    bool clipped = false;
    // Holds a meaningful rectangle only while clipped is true.
    SDL_Rect clip{0, 0, 0, 0};

    // The uploads of one texture. The silhouette is made only when an outline or flash first needs
    // it, and version tells which state of the picture was uploaded.
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Texture* silhouette = nullptr;
        uint64_t version = 0;
        // Weak, so the cache does not keep a texture alive; once it expires, EndFrame frees the
        // uploads.
        std::weak_ptr<const Texture> owner;
    };
    std::map<uint64_t, Entry> cache;
    std::map<std::pair<int, int>, SDL_Texture*> gradients;  // (falloff, inner) quantised

    // Order matters: textures go before their renderer, and the renderer before its window. The
    // video subsystem is quit only if a window or renderer was made, because Create already quits
    // it when no window opens.
    ~Impl() {
        for (auto& [id, e] : cache) Release(e);
        for (auto& [k, t] : gradients) SDL_DestroyTexture(t);
        if (scene) SDL_DestroyTexture(scene);
        if (light) SDL_DestroyTexture(light);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (window || renderer) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static void Release(Entry& e) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        if (e.silhouette) SDL_DestroyTexture(e.silhouette);
        e.texture = e.silhouette = nullptr;
    }

    // Makes a static texture with nearest sampling, or returns null on failure. Sizes are raised
    // to at least 1 because SDL refuses a texture of zero width or height.
    SDL_Texture* Upload(const Image& img) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           std::max(1, img.width()), std::max(1, img.height()));
        if (!t) return nullptr;
        SDL_UpdateTexture(t, nullptr, img.data(), img.width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        return t;
    }

    // Returns the up-to-date cache entry, or null if the picture could not be uploaded. A failed
    // upload leaves the entry empty, so the next call tries again.
    Entry* Find(const Texture& tex, bool wantSilhouette) {
        Entry& e = cache[tex.id()];
        if (e.version != tex.version()) {
            // Pictures redrawn every frame (render textures) keep their upload when the size holds.
            int w = 0, h = 0;
            if (e.texture && SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h) == 0 &&
                w == std::max(1, tex.width()) && h == std::max(1, tex.height()) && !tex.image().Empty()) {
                SDL_UpdateTexture(e.texture, nullptr, tex.image().data(), tex.width() * 4);
                // The silhouette was built from the old picture, so it is dropped here and rebuilt
                // below when next wanted.
                if (e.silhouette) SDL_DestroyTexture(e.silhouette);
                e.silhouette = nullptr;
            } else {
                Release(e);
            }
            e.version = tex.version();
            e.owner = tex.weak_from_this();
        }
        if (!e.texture) e.texture = Upload(tex.image());
        if (wantSilhouette && !e.silhouette) {
            Image white = tex.image();
            const size_t n = static_cast<size_t>(white.width()) * white.height();
            // Turns the colour white and keeps the alpha in the top byte: 0x80102030 becomes
            // 0x80FFFFFF. Vertex colours can then tint the shape to any outline or flash colour.
            for (size_t i = 0; i < n; ++i) white.data()[i] |= 0x00FFFFFFu;
            e.silhouette = Upload(white);
        }
        return e.texture ? &e : nullptr;
    }

    // Returns a white disc whose alpha fades from the inner radius to the rim. Parameters are
    // rounded to quarter steps of falloff and sixteenths of the inner ratio, so similar lights
    // share one texture and at most 16 × 16 exist.
    SDL_Texture* Gradient(float falloff, float innerRatio) {
        const int fq = std::clamp(static_cast<int>(std::lround(falloff * 4)), 1, 16);
        // Stopping at 15 keeps inner below 1, so the division by 1 - inner is never by zero.
        const int iq = std::clamp(static_cast<int>(std::lround(innerRatio * 16)), 0, 15);
        auto key = std::make_pair(fq, iq);
        if (auto it = gradients.find(key); it != gradients.end()) return it->second;
        constexpr int N = 128;
        Image img(N, N);
        const float inner = iq / 16.0f, exponent = fq / 4.0f;
        for (int y = 0; y < N; ++y) {
            for (int x = 0; x < N; ++x) {
                const float dx = (x + 0.5f) / N * 2 - 1, dy = (y + 0.5f) / N * 2 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Full strength inside inner, then linear down to 0 at the rim, then raised to the
                // exponent. With inner 0.5 and exponent 2, a distance of 0.75 gives 0.5, then
                // 0.25.
                float att = d >= 1 ? 0.0f : (d <= inner ? 1.0f : 1.0f - (d - inner) / (1.0f - inner));
                att = std::pow(std::max(att, 0.0f), exponent);
                img.Set(x, y, Image::Pack(255, 255, 255, Byte(att)));
            }
        }
        SDL_Texture* t = Upload(img);
        if (t) {
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);  // light is smooth even in a pixel-art frame
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
        }
        gradients[key] = t;
        return t;
    }

    // Recreates scene and light when the output size changes, or when there is no scene yet. Both
    // match the output pixel for pixel, so draw and light coordinates need no conversion.
    void EnsureTargets() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if (!targets || (w == targetW && h == targetH && scene)) return;
        if (scene) SDL_DestroyTexture(scene);
        if (light) SDL_DestroyTexture(light);
        scene = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, std::max(w, 1),
                                  std::max(h, 1));
        light = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, std::max(w, 1),
                                  std::max(h, 1));
        if (scene) SDL_SetTextureScaleMode(scene, SDL_ScaleModeNearest);
        if (light) {
            SDL_SetTextureScaleMode(light, SDL_ScaleModeNearest);
            // Setting the mode fails if the renderer cannot do the custom blend. The fallback is
            // plain modulate, where light can only darken, and ApplyLighting then stores full
            // values instead of halves.
            doubleMultiply =
                SDL_SetTextureBlendMode(light, multiplyMode) == 0 && multiplyMode != SDL_BLENDMODE_MOD;
            if (!doubleMultiply) SDL_SetTextureBlendMode(light, SDL_BLENDMODE_MOD);
        }
        targetW = w;
        targetH = h;
    }

    // Sets the blend mode in two places because SDL takes it from the texture when there is one
    // and from the renderer otherwise.
    void Geometry(SDL_Texture* tex, const SDL_Vertex* v, int n, const int* idx, int ni, SDL_BlendMode mode) {
        if (tex) SDL_SetTextureBlendMode(tex, mode);
        SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_RenderGeometry(renderer, tex, v, n, idx, ni);
    }

    // Draws the parallelogram spanned by u and v from corner o, as two triangles sharing the edge
    // between o + u and o + v.
    void Quad(SDL_Texture* tex, Vec2 o, Vec2 u, Vec2 v, float u0, float v0, float u1, float v1, SDL_Color c,
              SDL_BlendMode mode) {
        SDL_Vertex vert[4];
        const Vec2 p[4] = {o, o + u, o + v, o + u + v};
        const float tu[4] = {u0, u1, u0, u1}, tv[4] = {v0, v0, v1, v1};
        for (int i = 0; i < 4; ++i) vert[i] = {{p[i].x, p[i].y}, c, {tu[i], tv[i]}};
        static const int idx[6] = {0, 1, 2, 1, 3, 2};
        Geometry(tex, vert, 4, idx, 6, mode);
    }
};

SdlBackend::SdlBackend() : _impl(std::make_unique<Impl>()) {}
SdlBackend::~SdlBackend() = default;

// On failure after the window is open, destroying b closes the window and quits the video
// subsystem.
std::unique_ptr<SdlBackend> SdlBackend::Create(const WindowOptions& options, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    Impl& m = *b->_impl;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m.windowedW = std::max(options.width, 16);
    m.windowedH = std::max(options.height, 16);
    m.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m.windowedW, m.windowedH, flags);
    if (!m.window) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Hints are read when the renderer or a texture is created, so they must be set before that.
    if (!options.driver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.driver.c_str());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    Uint32 rflags = SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // Tries an accelerated renderer first, then any with the same features, then any at all. The
    // last may lack render targets, which is why support is checked afterwards.
    m.renderer = SDL_CreateRenderer(m.window, -1, rflags | SDL_RENDERER_ACCELERATED);
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, rflags);
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, 0);
    if (!m.renderer) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    m.targets = SDL_RenderTargetSupported(m.renderer) == SDL_TRUE;
    m.vsync = options.vsync;
    // result = 2 × light × frame: light maps store half their value so lights can brighten.
    m.multiplyMode = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m.renderer, &info) == 0) Log::Info(std::string("Renderer: ") + info.name);
    return b;
}

// Measured in renderer pixels, which can exceed the window size on high-DPI displays.
Vec2 SdlBackend::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_impl->renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Returns false for a minimized window, before touching any state. Otherwise it also clears the
// clip left from the last frame, and the clear is opaque whatever alpha was asked for.
bool SdlBackend::BeginFrame(Color clear) {
    Impl& m = *_impl;
    if (SDL_GetWindowFlags(m.window) & SDL_WINDOW_MINIMIZED) return false;
    m.EnsureTargets();
    SDL_SetRenderTarget(m.renderer, m.scene);
    SDL_RenderSetClipRect(m.renderer, nullptr);
    m.clipped = false;
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(m.renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(m.renderer);
    ++m.frame;
    return true;
}

// Layers from back to front: outline, picture, flash. Fade scales the alpha of all three, so they
// vanish together. Without a texture only the plain coloured shape is drawn.
void SdlBackend::DrawQuad(const QuadCommand& q) {
    Impl& m = *_impl;
    const float fade = std::clamp(q.effect.fade, 0.0f, 1.0f);
    Color col = q.color;
    col.a *= fade;
    if (!q.texture) {
        m.Quad(nullptr, q.origin, q.axisU, q.axisV, 0, 0, 1, 1, ToSdl(col), ToSdl(q.blend));
        return;
    }
    const bool wantSilhouette = q.effect.outlineTexels > 0 || q.effect.flashAmount > 0;
    Impl::Entry* e = m.Find(*q.texture, wantSilhouette);
    if (!e) return;
    const float tw = static_cast<float>(std::max(1, q.texture->width()));
    const float th = static_cast<float>(std::max(1, q.texture->height()));
    float u0 = q.source.x / tw, u1 = (q.source.x + q.source.w) / tw;
    float v0 = q.source.y / th, v1 = (q.source.y + q.source.h) / th;
    // Flipping swaps texture coordinates only, so the quad stays where it is.
    if (q.flipX) std::swap(u0, u1);
    if (q.flipY) std::swap(v0, v1);
    if (q.effect.outlineTexels > 0 && e->silhouette && q.source.w > 0 && q.source.h > 0) {
        const int k = std::min(q.effect.outlineTexels, 16);
        Color oc = q.effect.outlineColor;
        oc.a *= col.a;
        // Converts k texels to screen distance along each axis: a 16-texel source drawn 64 pixels
        // wide moves 4 pixels per texel. The eight shifted silhouettes leave a rim around the
        // picture drawn next.
        const Vec2 du = q.axisU * (k / q.source.w), dv = q.axisV * (k / q.source.h);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy)
                    m.Quad(e->silhouette,
                           q.origin + du * static_cast<float>(dx) + dv * static_cast<float>(dy), q.axisU,
                           q.axisV, u0, v0, u1, v1, ToSdl(oc), SDL_BLENDMODE_BLEND);
    }
    m.Quad(e->texture, q.origin, q.axisU, q.axisV, u0, v0, u1, v1, ToSdl(col), ToSdl(q.blend));
    if (q.effect.flashAmount > 0 && e->silhouette) {
        Color fc = q.effect.flashColor;
        fc.a = std::clamp(q.effect.flashAmount * fc.a, 0.0f, 1.0f) * col.a;
        m.Quad(e->silhouette, q.origin, q.axisU, q.axisV, u0, v0, u1, v1, ToSdl(fc), SDL_BLENDMODE_BLEND);
    }
}

void SdlBackend::DrawTriangles(const Vertex* vertices, int count, const Texture* texture, BlendMode blend) {
    Impl& m = *_impl;
    if (!vertices || count < 3) return;
    SDL_Texture* tex = nullptr;
    float tw = 1, th = 1;
    if (texture) {
        Impl::Entry* e = m.Find(*texture, false);
        if (!e) return;
        tex = e->texture;
        tw = static_cast<float>(std::max(1, texture->width()));
        th = static_cast<float>(std::max(1, texture->height()));
    }
    // Leftover vertices that make no full triangle are dropped: 7 become 6. Without indices SDL
    // takes them three at a time.
    std::vector<SDL_Vertex> v(static_cast<size_t>(count - count % 3));
    for (size_t i = 0; i < v.size(); ++i) {
        const Vertex& s = vertices[i];
        v[i] = {{s.position.x, s.position.y}, ToSdl(s.color), {s.uv.x / tw, s.uv.y / th}};
    }
    m.Geometry(tex, v.data(), static_cast<int>(v.size()), nullptr, 0, ToSdl(blend));
}

void SdlBackend::FillRect(const RectF& rect, Color color) {
    Impl& m = *_impl;
    SDL_Color c = ToSdl(color);
    // Blend mode and draw colour are renderer state that other calls change, so both are set each
    // time.
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m.renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(m.renderer, &r);
}

void SdlBackend::SetClip(const RectInt* clip) {
    Impl& m = *_impl;
    m.clipped = clip != nullptr;
    if (!clip) {
        SDL_RenderSetClipRect(m.renderer, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, std::max(clip->w, 0), std::max(clip->h, 0)};
    if (r.w == 0 || r.h == 0) r = {-1, -1, 1, 1};  // an empty clip shows nothing, not everything
    // Kept because ApplyLighting switches targets and must put the clip back.
    m.clip = r;
    SDL_RenderSetClipRect(m.renderer, &r);
}

void SdlBackend::ApplyLighting(const LightingPass& pass) {
    Impl& m = *_impl;
    if (!m.scene || !m.light) return;  // no targets: the frame stays unlit
    // Stores half values when the blend doubles them. Ambient 1 is stored as 0.5 and leaves the
    // frame unchanged, while a sum of 1 brightens it twofold.
    const float scale = m.doubleMultiply ? 0.5f : 1.0f;
    SDL_SetRenderTarget(m.renderer, m.light);
    SDL_RenderSetClipRect(m.renderer, nullptr);
    const float ai = pass.ambientIntensity * scale;
    SDL_SetRenderDrawColor(m.renderer, Byte(pass.ambient.r * ai), Byte(pass.ambient.g * ai),
                           Byte(pass.ambient.b * ai), 255);
    SDL_RenderClear(m.renderer);
    for (const ScreenLight& l : pass.lights) {
        // Skipping a zero radius also protects the division below.
        if (l.radius <= 0 || l.intensity <= 0) continue;
        SDL_Texture* g = m.Gradient(l.falloff, l.innerRadius / l.radius);
        if (!g) continue;
        const float k = l.intensity * scale;
        SDL_SetTextureColorMod(g, Byte(l.color.r * k), Byte(l.color.g * k), Byte(l.color.b * k));
        SDL_FRect dst{l.center.x - l.radius, l.center.y - l.radius, l.radius * 2, l.radius * 2};
        // The gradient blends additively, so overlapping lights sum on top of the ambient and
        // saturate at full.
        SDL_RenderCopyF(m.renderer, g, nullptr, &dst);
    }
    // Switching targets drops the clip; the light lands only inside it (a camera's viewport).
    SDL_SetRenderTarget(m.renderer, m.scene);
    SDL_RenderSetClipRect(m.renderer, m.clipped ? &m.clip : nullptr);
    // Multiplies the scene by the light map. Whatever is drawn after this stays unlit.
    SDL_RenderCopy(m.renderer, m.light, nullptr, nullptr);
}

void SdlBackend::EndFrame() {
    Impl& m = *_impl;
    if (m.scene) {
        SDL_SetRenderTarget(m.renderer, nullptr);
        SDL_RenderSetClipRect(m.renderer, nullptr);
        SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
        SDL_RenderClear(m.renderer);
        // Copies the pixels as they are; alpha left in the scene must not blend with the black
        // behind it.
        SDL_SetTextureBlendMode(m.scene, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(m.renderer, m.scene, nullptr, nullptr);
    }
    SDL_RenderPresent(m.renderer);
    // Forget uploads of textures that are gone.
    if (m.frame % 120 == 0) {
        for (auto it = m.cache.begin(); it != m.cache.end();) {
            if (it->second.owner.expired()) {
                Impl::Release(it->second);
                it = m.cache.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Reads the scene texture, which keeps its pixels after EndFrame. False without a scene, and out
// changes only on success. The window is left as target, so call it between frames; BeginFrame
// selects the scene again.
bool SdlBackend::ReadPixels(Image& out) {
    Impl& m = *_impl;
    if (!m.scene) return false;
    Image img(m.targetW, m.targetH);
    SDL_SetRenderTarget(m.renderer, m.scene);
    const bool ok =
        SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.data(), img.width() * 4) == 0;
    SDL_SetRenderTarget(m.renderer, nullptr);
    if (ok) out = std::move(img);
    return ok;
}

void SdlBackend::SetFullscreen(bool on) {
    Impl& m = *_impl;
    // Without this return, asking for fullscreen twice would save the fullscreen size as the
    // windowed one.
    if (on == fullscreen()) return;
    if (on) {
        SDL_GetWindowSize(m.window, &m.windowedW, &m.windowedH);
        SDL_SetWindowFullscreen(m.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(m.window, 0);
        SDL_SetWindowSize(m.window, m.windowedW, m.windowedH);
    }
}

bool SdlBackend::fullscreen() const {
    return (SDL_GetWindowFlags(_impl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::SetVSync(bool on) {
    SDL_RenderSetVSync(_impl->renderer, on ? 1 : 0);
    _impl->vsync = on;
}

// Returns false once a quit event is queued. VSync is touched only when the wanted value differs
// from the last one set.
bool SdlBackend::PollWindow(bool vsync) {
    if (vsync != _impl->vsync) SetVSync(vsync);
    SDL_PumpEvents();
    // Peeks without taking the event: the input module reads the queue too.
    return SDL_QuitRequested() == SDL_FALSE;
}

void SdlBackend::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_impl->window, title.c_str());
}

SDL_Window* SdlBackend::window() const {
    return _impl->window;
}

SDL_Renderer* SdlBackend::renderer() const {
    return _impl->renderer;
}

// Follows the display the window is on now; 0 means the rate is unknown.
int SdlBackend::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(_impl->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

}  // namespace engine
