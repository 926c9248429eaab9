/*
 * Records where an object has been and draws the path as a ribbon of triangles. LateUpdate samples
 * the position after dropping expired points, and Draw turns each remaining pair of neighbours
 * into a quad. Both work from the time saved by the last sample, so ages agree with the points
 * that were kept.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/FieldIO.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldPainter.h"

namespace engine {
REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Fields(FieldVisitor& v) {
    v("time", time);
    v("startWidth", startWidth);
    v("endWidth", endWidth);
    v("startColor", startColor);
    v("endColor", endColor);
    v("minVertexDistance", minVertexDistance);
    v("emitting", emitting);
    v("additive", additive);
    SortingFields(v);
}

void TrailRenderer::Sample(float now) {
    _now = now;
    // The floor keeps the age division in Draw finite when the trail time is zero or negative;
    // Draw must use the same one.
    const float life = std::max(time, 1e-3f);
    _points.erase(
        std::remove_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.time >= life; }),
        _points.end());
    if (!emitting) return;
    const Vec2 here = transform().position();
    if (_points.empty() || Vec2::Distance(_points.back().position, here) >= minVertexDistance) {
        _points.push_back({here, now});
    } else {
        _points.back().time = now;  // standing still keeps the head fresh
    }
}

void TrailRenderer::LateUpdate() {
    Sample(Time::time);
}

void TrailRenderer::Draw(WorldPainter& painter) {
    if (_points.size() < 2) return;
    const float life = std::max(time, 1e-3f);
    std::vector<Vertex> tris;
    tris.reserve((_points.size() - 1) * 6);
    // Width and colour follow age: with the default 0.3 s and widths 0.2 to 0, a point 0.15 s old
    // has age 0.5 and width 0.1, so 0.05 to either side.
    auto edge = [&](size_t i, Vec2 dir, Vertex& left, Vertex& right) {
        const float age = Mathf::Clamp01((_now - _points[i].time) / life);  // 0 head .. 1 tail
        const float w = Mathf::Lerp(startWidth, endWidth, age) * 0.5f;
        const Color c = Color::Lerp(startColor, endColor, age);
        const Vec2 n{-dir.y, dir.x};
        left = {_points[i].position + n * w, {}, c};
        right = {_points[i].position - n * w, {}, c};
    };
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
        const Vec2 dir = (_points[i + 1].position - _points[i].position).Normalized();
        // Coincident points give no direction, hence no perpendicular to widen along.
        if (dir == Vec2{}) continue;
        Vertex a0, a1, b0, b1;
        edge(i, dir, a0, a1);
        edge(i + 1, dir, b0, b1);
        tris.insert(tris.end(), {a0, b0, a1, a1, b0, b1});
    }
    painter.DrawTriangles(tris.data(), static_cast<int>(tris.size()), nullptr,
                          additive ? BlendMode::Additive : BlendMode::Alpha);
}

}  // namespace engine
