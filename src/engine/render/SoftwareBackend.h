#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

/// Draws into memory (the offscreen backend): nearest sampling, alpha and additive blending, flashes,
/// outlines and fades, the lighting pass as a per-pixel multiply. Deterministic for the same draws.
class SoftwareBackend : public RenderBackend {
  public:
    SoftwareBackend(int width, int height);

    const char* kind() const override { return "offscreen"; }
    Vec2 outputSize() const override {
        return {static_cast<float>(_frame.width()), static_cast<float>(_frame.height())};
    }
    /// Changes the output size (takes effect at once; the frame is cleared).
    void Resize(int width, int height);

    bool BeginFrame(Color clear) override;
    void DrawQuad(const QuadCommand& quad) override;
    void DrawTriangles(const Vertex* vertices, int count, const Texture* texture, BlendMode blend) override;
    void FillRect(const RectF& rect, Color color) override;
    void SetClip(const RectInt* clip) override;
    void ApplyLighting(const LightingPass& pass) override;
    void EndFrame() override {}
    bool ReadPixels(Image& out) override;

    /// The frame being drawn (or the last one finished).
    const Image& frame() const { return _frame; }

  private:
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture,
                      BlendMode blend);
    Image _frame;
    RectInt _clip;
    std::vector<float> _lightRow;
    std::vector<int> _columns;
    static constexpr int kFalloffSteps = 4096;
    std::vector<float> _falloff;
    std::vector<int> _multipliers;
};

}  // namespace engine
