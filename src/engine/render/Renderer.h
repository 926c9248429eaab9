#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/WorldSystem.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class World;
class Camera;

/// Counts of the last frame drawn.
struct RenderStats {
    int drawables = 0;  ///< world drawables drawn
    int lights = 0;
    int screenLayers = 0;
};

/// Draws the world through the main camera, then the 2D lights, then unlit world drawables, then the
/// screen layers (UI), with one backend. As a world system it draws in the render phase; RenderFrame
/// draws on demand.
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

    /// Draws one frame of everything alive now. Without a camera the frame is cleared to black and only
    /// the screen layers draw.
    void RenderFrame();
    const RenderStats& lastStats() const { return _stats; }

    /// Draws the current state into `out` with a temporary offscreen backend of the given size.
    static bool RenderToImage(int width, int height, Image& out);

  private:
    std::unique_ptr<RenderBackend> _backend;
    RenderStats _stats;
};

/// Renders what is alive now to a PNG of width × height with the offscreen backend (headless
/// screenshots). False with `error` set when the file cannot be written.
bool RenderScreenshot(const std::filesystem::path& path, int width, int height, std::string* error = nullptr);

}  // namespace engine
