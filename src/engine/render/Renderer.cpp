/*
 * Draws a frame through one backend in a fixed sequence: lit world drawables, the light pass that
 * tints what is already there, unlit drawables, then the screen layers on top. Visibility, sort
 * keys and light data are gathered afresh for the frame. A screenshot wraps a software backend in
 * a temporary Renderer and runs the same RenderFrame, so it shows the same live world without
 * touching the window's backend.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/WorldDrawable.h"
#include "engine/render/WorldPainter.h"

namespace engine {

namespace {
Renderer* g_main = nullptr;
}

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : _backend(std::move(backend)) {
    // A null argument becomes the null backend here and in SetBackend, so the other methods
    // dereference _backend unchecked.
    if (!_backend) _backend = CreateNullBackend();
}

Renderer::~Renderer() {
    // Temporary renderers, such as the one in RenderToImage, also end here and must not unregister
    // the main one.
    if (g_main == this) g_main = nullptr;
}

Renderer* Renderer::Main() {
    return g_main;
}

void Renderer::SetMain(Renderer* renderer) {
    g_main = renderer;
}

void Renderer::OnInput() {
    if (!_backend->PollWindow(Application::vSyncCount > 0)) {
        Log::Info("Window closed");
        Application::Quit(0);
    }
}

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // The assignment destroys the old backend, so references taken earlier from backend() dangle.
    _backend = backend ? std::move(backend) : CreateNullBackend();
}

void Renderer::RenderFrame() {
    _stats = {};
    RenderBackend& b = *_backend;
    const Vec2 screen = b.outputSize();
    Camera::SetLastScreenSize(screen);
    Camera* cam = Camera::main();
    // A refused frame skips EndFrame too and leaves the statistics at zero.
    if (!b.BeginFrame(cam ? cam->backgroundColor : Color::black())) return;

    if (cam) {
        struct Item {
            bool unlit;
            int layer, order;
            uint64_t serial;
            WorldDrawable* drawable;
        };
        std::vector<Item> items;
        items.reserve(WorldDrawable::All().size());
        for (WorldDrawable* d : WorldDrawable::All()) {
            if (d->IsVisible())
                items.push_back({!d->IsLit(), d->sortingLayer.value, d->sortingOrder, d->drawSerial(), d});
        }
        // Lit items come first whatever their layer: a lit one on layer 5 draws before an unlit
        // one on layer 0. The serial settles ties, since std::sort does not keep equal items in
        // order.
        std::sort(items.begin(), items.end(), [](const Item& x, const Item& y) {
            if (x.unlit != y.unlit) return y.unlit;
            if (x.layer != y.layer) return x.layer < y.layer;
            if (x.order != y.order) return x.order < y.order;
            return x.serial < y.serial;
        });
        const Affine2D view = cam->WorldToScreenMatrix(screen);
        const float ppu = cam->PixelsPerUnit(screen);
        WorldPainter painter(b, view, ppu);
        size_t next = 0;
        for (; next < items.size() && !items[next].unlit; ++next) items[next].drawable->Draw(painter);
        _stats.drawables = static_cast<int>(items.size());

        LightingPass pass;
        // With no enabled light the pass is skipped and the world keeps its full colours. An
        // enabled light that is off-screen still counts, so the ambient level then applies.
        bool anyLight = false;
        for (Light2D* light : Light2D::All()) {
            if (!light->isActiveAndEnabled()) continue;
            anyLight = true;
            if (light->lightType == Light2DType::Global) {
                pass.ambient.r += light->color.r * light->intensity;
                pass.ambient.g += light->color.g * light->intensity;
                pass.ambient.b += light->color.b * light->intensity;
                continue;
            }
            ScreenLight s;
            s.center = view.Apply(Vec2(light->transform().position()));
            // The larger axis scales the radius and the light stays a circle: outer radius 3 at
            // scale (1, 2) and 32 pixels per unit gives 192 pixels.
            const float scale =
                std::max(light->transform().lossyScale().x, light->transform().lossyScale().y);
            s.radius = std::max(0.0f, light->pointLightOuterRadius * scale * ppu);
            s.innerRadius = std::max(0.0f, light->pointLightInnerRadius * scale * ppu);
            s.color = light->color;
            s.intensity = light->intensity;
            // Inputs 0, 0.5 and 1 give 0.5, 2 and 3.5; values outside 0..1 are clamped first.
            s.falloff = 0.5f + 3.0f * std::clamp(light->falloffIntensity, 0.0f, 1.0f);
            // Off-screen lights cost nothing.
            if (s.center.x + s.radius < 0 || s.center.y + s.radius < 0 || s.center.x - s.radius > screen.x ||
                s.center.y - s.radius > screen.y)
                continue;
            pass.lights.push_back(s);
        }
        if (anyLight) {
            // The light pass covers the whole frame, so a clip left by a drawable must not limit
            // it.
            b.SetClip(nullptr);
            b.ApplyLighting(pass);
            _stats.lights = static_cast<int>(pass.lights.size());
        }
        for (; next < items.size(); ++next) items[next].drawable->Draw(painter);
    }

    std::vector<ScreenLayer*> layers;
    ScreenLayer::Collect(layers);
    if (!layers.empty()) {
        ScreenDrawList list(b);
        for (ScreenLayer* layer : layers) {
            layer->DrawScreen(list);
            // This resets the backend's clip but not the list's own stack, so a layer must pop
            // what it pushes.
            b.SetClip(nullptr);
        }
    }
    _stats.screenLayers = static_cast<int>(layers.size());
    b.EndFrame();
}

bool Renderer::RenderToImage(int width, int height, Image& out) {
    // This renderer is not registered with SetMain, so Main() keeps its value during the capture.
    Renderer r(std::make_unique<SoftwareBackend>(width, height));
    r.RenderFrame();
    return r.backend().ReadPixels(out);
}

bool RenderScreenshot(const std::filesystem::path& path, int width, int height, std::string* error) {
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
