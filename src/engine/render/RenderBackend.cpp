/*
 * Builds the default rectangle fill on DrawQuad, so a backend gets it from its quad drawing alone,
 * and makes the offscreen and null backends behind the common interface.
 */
#include "engine/render/RenderBackend.h"

#include "engine/render/NullBackend.h"
#include "engine/render/SoftwareBackend.h"

namespace engine {

void RenderBackend::FillRect(const RectF& rect, Color color) {
    QuadCommand q;
    q.origin = {rect.x, rect.y};
    q.axisU = {rect.w, 0};
    q.axisV = {0, rect.h};
    q.color = color;
    DrawQuad(q);
}

void RenderBackend::ClearRect(const RectInt& rect, Color color) {
    // Quads blend by alpha, so full alpha makes the colour replace what is there.
    color.a = 1.0f;
    FillRect({static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
              static_cast<float>(rect.h)},
             color);
}

std::unique_ptr<RenderBackend> CreateOffscreenBackend(int width, int height) {
    return std::make_unique<SoftwareBackend>(width, height);
}

std::unique_ptr<RenderBackend> CreateNullBackend(int width, int height) {
    return std::make_unique<NullBackend>(width, height);
}

}  // namespace engine
