#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class World;
class Camera;
class WorldDrawable;

/// Counts of the last frame drawn.
struct RenderStats {
    int cameras = 0;    ///< camera passes drawn (texture targets included)
    int drawables = 0;  ///< world drawables drawn, summed over the cameras
    int lights = 0;     ///< point lights applied, summed over the cameras
    int screenLayers = 0;
};

/// Draws a frame with one backend: first every active camera that targets a texture, then the screen
/// cameras in depth order (each clears and draws its viewport: its lit drawables, its 2D lights, its
/// unlit drawables), then the screen layers (UI) over the whole screen. As a world system it draws in
/// the render phase; RenderFrame draws on demand.
class Renderer : public WorldSystem {
  public:
    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    ~Renderer() override;

    RenderBackend& backend() { return *_backend; }
    void SetBackend(std::unique_ptr<RenderBackend> backend);

    /// The renderer the engine module made for the window (null in tests and before start-up).
    static Renderer* Main();
    static void SetMain(Renderer* renderer);

    int order() const override { return 1000; }
    void OnInput() override;
    void OnRender() override { RenderFrame(); }
    void OnWorldTeardown() override {}

    /// Draws one frame of everything alive now. Without a screen camera the frame is cleared to black and
    /// only the screen layers draw. A backend without pixels skips the texture targets.
    void RenderFrame();
    const RenderStats& lastStats() const { return _stats; }

    /// Draws `camera`'s view into the frame under way on `backend` (a target of backend.outputSize()):
    /// clears its viewport per its clear flags, then its drawables and lights, clipped to the viewport.
    /// The clip is lifted afterwards. Adds to lastStats().
    void DrawCamera(RenderBackend& backend, Camera& camera);
    /// Draws `camera` into its target texture and publishes the picture; false without a target texture.
    bool RenderToTexture(Camera& camera);

    /// Draws the current state into `out` with a temporary offscreen backend of the given size.
    static bool RenderToImage(int width, int height, Image& out);

  private:
    struct Item {
        bool unlit;
        int layer, order;
        uint64_t serial;
        WorldDrawable* drawable;
    };
    std::unique_ptr<RenderBackend> _backend;
    bool _fullscreenAsked = false;  // the last Application::fullscreen handed to the backend
    RenderStats _stats;
    // Reused from frame to frame so a steady scene draws without allocating.
    std::vector<Item> _items;
    std::vector<Camera*> _cameras;
    LightingPass _pass;
};

/// Renders what is alive now to a PNG of width × height with the offscreen backend (headless
/// screenshots). False with `error` set when the file cannot be written.
bool RenderScreenshot(const std::filesystem::path& path, int width, int height, std::string* error = nullptr);

}  // namespace engine
