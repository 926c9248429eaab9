/*
 * Draws each frame through a replaceable backend and applies window requests before input.
 * RenderFrame first lets cameras with a target texture draw into their own canvases, then opens
 * the backend's frame, runs DrawCamera for the screen cameras in the collected order, and finishes
 * with the screen layers, which no 2D light touches. DrawCamera works on whichever backend it is
 * given, so textures, the window and screenshots share one path. The item list and lighting pass
 * are members refilled for each camera, and the counters add up over the whole frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/WorldDrawable.h"
#include "engine/render/WorldPainter.h"

namespace engine {

namespace {
Renderer* g_main = nullptr;
}

// A null backend becomes the one that draws nothing, so the other methods use _backend without
// checking it.
Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : _backend(std::move(backend)) {
    if (!_backend) _backend = CreateNullBackend();
    _fullscreenAsked = _backend->fullscreen();
}

Renderer::~Renderer() {
    // Only the registered renderer clears the pointer, so destroying the temporary one in
    // RenderToImage leaves the main one in place.
    if (g_main == this) g_main = nullptr;
}

Renderer* Renderer::Main() {
    return g_main;
}

void Renderer::SetMain(Renderer* renderer) {
    g_main = renderer;
}

void Renderer::OnInput() {
    // A changed request is applied once, at once; a refused switch is not retried every frame.
    if (Application::fullscreen != _fullscreenAsked) {
        _fullscreenAsked = Application::fullscreen;
        _backend->SetFullscreen(_fullscreenAsked);
    }
    if (!_backend->PollWindow(Application::vSyncCount > 0)) {
        Log::Info("Window closed");
        Application::Quit(0);
    }
}

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    _backend = backend ? std::move(backend) : CreateNullBackend();
    // Taken from the new backend, so the next OnInput switches it if the application's setting
    // differs.
    _fullscreenAsked = _backend->fullscreen();
}

void Renderer::RenderFrame() {
    _stats = {};
    RenderBackend& b = *_backend;
    const Vec2 screen = b.outputSize();
    Camera::SetLastScreenSize(screen);
    Camera::Collect(_cameras);
    // Pictures first, so a UI image showing one this frame shows this frame's picture.
    if (b.drawsPixels()) {
        for (Camera* cam : _cameras)
            if (cam->targetTexture) RenderToTexture(*cam);
    }
    Camera* first = nullptr;
    for (Camera* cam : _cameras) {
        if (!cam->targetTexture) {
            first = cam;
            break;
        }
    }
    // The first screen camera's clear is the frame's own when it covers the whole screen.
    const bool firstClears =
        first && first->clearFlags == CameraClearFlags::SolidColor &&
        first->PixelRect(screen) == RectInt{0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    // A first camera covering only part of the screen leaves black around its viewport. When the
    // frame cannot begin, texture cameras have already published their pictures, but no screen
    // layer is drawn.
    if (!b.BeginFrame(firstClears ? first->backgroundColor : Color::black())) return;
    for (Camera* cam : _cameras) {
        if (cam->targetTexture) continue;
        if (cam == first && firstClears) {
            const CameraClearFlags flags = cam->clearFlags;
            // Keeps DrawCamera from filling the viewport a second time. The flag is the camera's
            // public setting, so it is put back right after.
            cam->clearFlags = CameraClearFlags::Nothing;
            DrawCamera(b, *cam);
            cam->clearFlags = flags;
        } else {
            DrawCamera(b, *cam);
        }
    }

    std::vector<ScreenLayer*> layers;
    ScreenLayer::Collect(layers);
    if (!layers.empty()) {
        ScreenDrawList list(b);
        for (ScreenLayer* layer : layers) {
            layer->DrawScreen(list);
            // A clip left behind by one layer would otherwise cut off the next.
            b.SetClip(nullptr);
        }
    }
    _stats.screenLayers = static_cast<int>(layers.size());
    b.EndFrame();
}

bool Renderer::RenderToTexture(Camera& camera) {
    RenderTexture* target = camera.targetTexture;
    if (!target) return false;
    SoftwareBackend& canvas = target->canvas();
    // Outside the viewport the picture stays see-through.
    if (!canvas.BeginFrame(Color{0, 0, 0, 0})) return false;
    DrawCamera(canvas, camera);
    canvas.EndFrame();
    target->Publish();
    return true;
}

void Renderer::DrawCamera(RenderBackend& b, Camera& cam) {
    const Vec2 target = b.outputSize();
    const RectInt viewport = cam.PixelRect(target);
    b.SetClip(&viewport);
    if (cam.clearFlags == CameraClearFlags::SolidColor) b.ClearRect(viewport, cam.backgroundColor);
    ++_stats.cameras;

    const LayerMask mask = cam.cullingMask;
    _items.clear();
    for (WorldDrawable* d : WorldDrawable::All()) {
        if (mask.Contains(d->gameObject().layer()) && d->IsVisible())
            _items.push_back({!d->IsLit(), d->sortingLayer.value, d->sortingOrder, d->drawSerial(), d});
    }
    // Unlit comes before layer and order: an unlit item in layer 0 still draws after a lit one in
    // layer 5. The serial settles ties, since std::sort does not keep equal items in place.
    std::sort(_items.begin(), _items.end(), [](const Item& x, const Item& y) {
        if (x.unlit != y.unlit) return y.unlit;
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        return x.serial < y.serial;
    });
    const Affine2D view = cam.WorldToScreenMatrix(target);
    const float ppu = cam.PixelsPerUnit(target);
    WorldPainter painter(b, view, ppu);
    // The index carries over to the loop after the lighting, which draws the unlit rest.
    size_t next = 0;
    for (; next < _items.size() && !_items[next].unlit; ++next) _items[next].drawable->Draw(painter);
    _stats.drawables += static_cast<int>(_items.size());

    // Lights belong to layers like drawables: a camera that culls a light's layer is not lit by it.
    _pass.ambient = {0, 0, 0, 1};
    _pass.lights.clear();
    bool anyLight = false;
    const float vx0 = static_cast<float>(viewport.x), vy0 = static_cast<float>(viewport.y);
    const float vx1 = vx0 + static_cast<float>(viewport.w), vy1 = vy0 + static_cast<float>(viewport.h);
    for (Light2D* light : Light2D::All()) {
        if (!light->isActiveAndEnabled() || !mask.Contains(light->gameObject().layer())) continue;
        // Set before the viewport test, so a lone point light out of view still darkens the
        // picture to zero ambient. With no light at all the pass is skipped and lit drawables keep
        // full brightness.
        anyLight = true;
        if (light->lightType == Light2DType::Global) {
            _pass.ambient.r += light->color.r * light->intensity;
            _pass.ambient.g += light->color.g * light->intensity;
            _pass.ambient.b += light->color.b * light->intensity;
            continue;
        }
        ScreenLight s;
        s.center = view.Apply(Vec2(light->transform().position()));
        // The larger axis keeps the light a circle: scale (2, 1), outer radius 3 and 64 pixels per
        // unit give 384 pixels.
        const float scale = std::max(light->transform().lossyScale().x, light->transform().lossyScale().y);
        s.radius = std::max(0.0f, light->pointLightOuterRadius * scale * ppu);
        s.innerRadius = std::max(0.0f, light->pointLightInnerRadius * scale * ppu);
        s.color = light->color;
        s.intensity = light->intensity;
        // Maps 0..1 to an exponent of 0.5..3.5; the default 0.5 gives 2.
        s.falloff = 0.5f + 3.0f * std::clamp(light->falloffIntensity, 0.0f, 1.0f);
        // Lights outside the viewport cost nothing.
        if (s.center.x + s.radius < vx0 || s.center.y + s.radius < vy0 || s.center.x - s.radius > vx1 ||
            s.center.y - s.radius > vy1)
            continue;
        _pass.lights.push_back(s);
    }
    if (anyLight) {
        // The clip is still set, so only this viewport is multiplied, including what earlier
        // cameras drew there.
        b.ApplyLighting(_pass);
        _stats.lights += static_cast<int>(_pass.lights.size());
    }
    for (; next < _items.size(); ++next) _items[next].drawable->Draw(painter);
    b.SetClip(nullptr);
}

bool Renderer::RenderToImage(int width, int height, Image& out) {
    // Never made the main renderer, yet its frame does set the cameras' last screen size to this
    // width and height.
    Renderer r(std::make_unique<SoftwareBackend>(width, height));
    r.RenderFrame();
    return r.backend().ReadPixels(out);
}

bool RenderScreenshot(const std::filesystem::path& path, int width, int height, std::string* error) {
    // Checked before any pixels are allocated: 16384 x 16384 at 4 bytes each is already 1 GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        if (error) *error = "bad screenshot size " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    Image img;
    if (!Renderer::RenderToImage(width, height, img)) {
        if (error) *error = "nothing was rendered";
        return false;
    }
    return img.SavePng(path, error);
}

}  // namespace engine
