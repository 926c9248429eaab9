#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

/// Window options for the SDL2 backend.
struct WindowOptions {
    std::string title = "Ember Hollow";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    /// Hint for SDL's renderer ("opengl", "opengles2", "software"...); empty lets SDL choose.
    std::string driver;
};

/// Draws in an SDL2 window through SDL's renderer: frames go to an offscreen target so the lighting
/// pass can multiply it, then to the window. Textures are uploaded once and sampled nearest. Flashes and
/// outlines use a white silhouette of each texture. Input and window events are read elsewhere.
class SdlBackend : public RenderBackend {
  public:
    /// Opens the window; null with `error` set when SDL cannot (no display, no renderer).
    static std::unique_ptr<SdlBackend> Create(const WindowOptions& options, std::string* error);
    ~SdlBackend() override;

    const char* kind() const override { return "window"; }
    Vec2 outputSize() const override;

    bool BeginFrame(Color clear) override;
    void DrawQuad(const QuadCommand& quad) override;
    void DrawTriangles(const Vertex* vertices, int count, const Texture* texture, BlendMode blend) override;
    void FillRect(const RectF& rect, Color color) override;
    void SetClip(const RectInt* clip) override;
    void ApplyLighting(const LightingPass& pass) override;
    void EndFrame() override;
    bool ReadPixels(Image& out) override;

    bool PollWindow(bool vsync) override;
    /// Switches between a desktop-sized fullscreen window and the windowed size.
    void SetFullscreen(bool fullscreen) override;
    bool fullscreen() const override;
    int refreshRate() const override;
    void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
    void SetVSync(bool on);
    void SetTitle(const std::string& title);
    /// The SDL window (for the platform layer's event handling and window ids).
    SDL_Window* window() const;
    SDL_Renderer* renderer() const;

  private:
    SdlBackend();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
