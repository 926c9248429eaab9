#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace engine {
REGISTER_COMPONENT(Camera);

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> all;
    return all;
}
Vec2 g_lastScreen{1280, 720};
}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    auto& v = Cameras();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Camera::Fields(FieldVisitor& v) {
    v("orthographicSize", orthographicSize);
    v("backgroundColor", backgroundColor);
    v("depth", depth);
    v("pixelPerfect", pixelPerfect);
}

const std::vector<Camera*>& Camera::All() {
    return Cameras();
}

Camera* Camera::main() {
    Camera* best = nullptr;
    bool bestTagged = false;
    for (Camera* c : Cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        const bool tagged = c->gameObject().CompareTag("MainCamera");
        if (!best || (tagged && !bestTagged) || (tagged == bestTagged && c->depth > best->depth)) {
            best = c;
            bestTagged = tagged;
        }
    }
    return best;
}

float Camera::PixelsPerUnit(Vec2 screen) const {
    const float size = std::max(orthographicSize, 1e-3f);
    float ppu = screen.y / (2.0f * size);
    if (pixelPerfect) ppu = 32.0f * std::max(1.0f, std::round(ppu / 32.0f));
    return ppu;
}

Affine2D Camera::WorldToScreenMatrix(Vec2 screen) const {
    const float ppu = PixelsPerUnit(screen);
    const Vec3 pos = transform().position();
    const float theta = transform().eulerAngles().z * Mathf::Deg2Rad;
    const float cs = std::cos(theta), sn = std::sin(theta);
    Affine2D m;
    m.a = ppu * cs;
    m.b = ppu * sn;
    m.c = ppu * sn;
    m.d = -ppu * cs;
    m.tx = screen.x * 0.5f - (m.a * pos.x + m.b * pos.y);
    m.ty = screen.y * 0.5f - (m.c * pos.x + m.d * pos.y);
    if (pixelPerfect) {
        m.tx = std::round(m.tx);
        m.ty = std::round(m.ty);
    }
    return m;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenMatrix(g_lastScreen).Apply(Vec2{world.x, world.y});
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 w = WorldToScreenMatrix(g_lastScreen).Inverse().Apply(Vec2{screen.x, screen.y});
    return {w.x, w.y, screen.z};
}

Vec2 Camera::HalfExtents() const {
    const float ppu = PixelsPerUnit(g_lastScreen);
    return {g_lastScreen.x * 0.5f / ppu, g_lastScreen.y * 0.5f / ppu};
}

Vec2 Camera::lastScreenSize() {
    return g_lastScreen;
}

void Camera::SetLastScreenSize(Vec2 size) {
    if (size.x > 0 && size.y > 0) g_lastScreen = size;
}

}  // namespace engine
