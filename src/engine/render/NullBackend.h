/*
 * Reports the size given at construction and tallies draws in counters that run on across frames,
 * as nothing here resets them. BeginFrame returns true so that callers go on to issue the draws
 * being counted.
 */
#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

/// Draws nothing; counts what it was asked to draw (headless runs without screenshots).
class NullBackend : public RenderBackend {
  public:
    NullBackend(int width, int height) : _size{static_cast<float>(width), static_cast<float>(height)} {}
    const char* kind() const override { return "none"; }
    Vec2 outputSize() const override { return _size; }
    bool drawsPixels() const override { return false; }
    bool BeginFrame(Color) override {
        ++frames;
        return true;
    }
    void DrawQuad(const QuadCommand&) override { ++quads; }
    void DrawTriangles(const Vertex*, int count, const Texture*, BlendMode) override {
        // count is in vertices, so 6 adds 2 triangles.
        triangles += count / 3;
    }
    // Replaces the base version and counts a rectangle as one quad.
    void FillRect(const RectF&, Color) override { ++quads; }
    void SetClip(const RectInt*) override {}
    void ApplyLighting(const LightingPass&) override {}
    void EndFrame() override {}
    bool ReadPixels(Image&) override { return false; }

    int frames = 0, quads = 0, triangles = 0;

  private:
    Vec2 _size;
};

}  // namespace engine
