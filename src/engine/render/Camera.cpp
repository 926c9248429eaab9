/*
 * Maps between world units and target pixels for an orthographic camera, and keeps the registry
 * from which drawing order and the main camera are chosen. PixelRect and PixelsPerUnit feed
 * WorldToScreenMatrix, and the point conversions apply that matrix or its inverse, so they agree
 * with one another. Without a target texture, sizes come from the shared last screen size. ZoomTo
 * only records a zoom; Update advances it by changing orthographicSize, which the next conversion
 * picks up.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/FieldRules.h"

namespace engine {

/// A viewport rectangle as an editor field: [x, y, w, h], normalised, inside 0..1, not empty.
struct ViewportRectField {
    // Points at the camera's own rectangle, so reading writes straight through to it.
    RectF* target;
};

template <>
struct FieldIO<ViewportRectField> {
    static const char* TypeName() { return "viewport rectangle [x, y, w, h]"; }
    static bool Read(const nlohmann::json& j, ViewportRectField& f, FieldContext& ctx) {
        if (!j.is_array() || j.size() != 4)
            return ctx.Fail("expected [x, y, width, height] from 0 to 1"), false;
        float v[4];
        for (size_t i = 0; i < 4; ++i) {
            if (!j[i].is_number() || !std::isfinite(j[i].get<double>()))
                return ctx.Fail("expected [x, y, width, height] from 0 to 1"), false;
            v[i] = j[i].get<float>();
        }
        // Float sums such as 0.1 + 0.9 can land just above 1; the slack accepts them, and
        // PixelRect clamps the excess.
        constexpr float kSlack = 1e-4f;
        if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0 || v[0] + v[2] > 1 + kSlack ||
            v[1] + v[3] > 1 + kSlack)
            return ctx.Fail("the viewport must be a non-empty rectangle inside 0..1"), false;
        *f.target = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static void Write(const ViewportRectField& f, nlohmann::json& j, FieldContext&) {
        j = nlohmann::json::array({f.target->x, f.target->y, f.target->w, f.target->h});
    }
};

REGISTER_COMPONENT(Camera);

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> all;
    return all;
}
// Stands in as the screen size until SetLastScreenSize reports a real one.
Vec2 g_lastScreen{1280, 720};
constexpr float kTexelsPerUnit = 32.0f;

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

Camera::Camera() {
    static uint64_t nextSerial = 1;
    // Serials are not reused, so they give cameras of equal depth a fixed order.
    _serial = nextSerial++;
    Cameras().push_back(this);
}

Camera::~Camera() {
    auto& v = Cameras();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Camera::Fields(FieldVisitor& v) {
    // The wrapper holds a pointer to the member, so the visitor works on orthographicSize itself.
    Positive<float> size{&orthographicSize};
    v("orthographicSize", size);
    v("backgroundColor", backgroundColor);
    v("clearFlags", clearFlags);
    v("depth", depth);
    v("cullingMask", cullingMask);
    ViewportRectField viewport{&rect};
    v("rect", viewport);
    v("targetTexture", targetTexture);
    v("pixelPerfect", pixelPerfect);
}

const std::vector<Camera*>& Camera::All() {
    return Cameras();
}

void Camera::Collect(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : Cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->_serial < b->_serial;
    });
}

Camera* Camera::main() {
    Camera* best = nullptr;
    bool bestTagged = false;
    for (Camera* c : Cameras()) {
        // Cameras drawing into a texture are skipped even when tagged.
        if (!c->isActiveAndEnabled() || c->targetTexture) continue;
        const bool tagged = c->gameObject().CompareTag("MainCamera");
        // A tag outranks depth: a tagged camera at depth 0 beats an untagged one at depth 10.
        // Equal tag and depth keep the earlier created camera.
        if (!best || (tagged && !bestTagged) || (tagged == bestTagged && c->depth > best->depth)) {
            best = c;
            bestTagged = tagged;
        }
    }
    return best;
}

Vec2 Camera::TargetSize() const {
    return targetTexture ? targetTexture->size() : g_lastScreen;
}

RectInt Camera::PixelRect(Vec2 target) const {
    const float w = std::max(target.x, 1.0f), h = std::max(target.y, 1.0f);
    auto edge = [](float v, float size) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * size));
    };
    // Edges are rounded rather than the width, so neighbouring viewports meet without gap or
    // overlap. On a 1281 pixel wide target, halves split at 641 and become 641 and 640 pixels
    // wide.
    const int x0 = edge(rect.x, w), y0 = edge(rect.y, h);
    const int x1 = edge(rect.x + rect.w, w), y1 = edge(rect.y + rect.h, h);
    // Never empty: conversions divide by the viewport's size.
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

float Camera::PixelsPerUnit(Vec2 target) const {
    // The floor keeps the division below finite if code sets the size to zero.
    const float size = std::max(orthographicSize, 1e-3f);
    // The default size 5.625 on a 720 pixel high viewport gives 720 / 11.25 = 64 pixels per unit.
    float ppu = static_cast<float>(PixelRect(target).h) / (2.0f * size);
    if (pixelPerfect) {
        // A whole number of pixels per texel, or of texels per pixel when zoomed far out.
        ppu = ppu >= kTexelsPerUnit ? kTexelsPerUnit * std::round(ppu / kTexelsPerUnit)
                                    : kTexelsPerUnit / std::max(1.0f, std::round(kTexelsPerUnit / ppu));
    }
    return ppu;
}

// Turns the world by the opposite of the camera's z rotation, scales it and flips y, since world y
// points up and pixel y down. The transform's own scale plays no part.
Affine2D Camera::WorldToScreenMatrix(Vec2 target) const {
    const RectInt pr = PixelRect(target);
    const float ppu = PixelsPerUnit(target);
    const Vec3 pos = transform().position();
    const float theta = transform().eulerAngles().z * Mathf::Deg2Rad;
    const float cs = std::cos(theta), sn = std::sin(theta);
    Affine2D m;
    m.a = ppu * cs;
    m.b = ppu * sn;
    m.c = ppu * sn;
    m.d = -ppu * cs;
    const float cx = static_cast<float>(pr.x) + static_cast<float>(pr.w) * 0.5f;
    const float cy = static_cast<float>(pr.y) + static_cast<float>(pr.h) * 0.5f;
    // Chosen so that the camera's position lands exactly on the viewport's centre.
    m.tx = cx - (m.a * pos.x + m.b * pos.y);
    m.ty = cy - (m.c * pos.x + m.d * pos.y);
    // Whole-pixel offsets keep texels on the pixel grid as the camera moves by fractions of a
    // pixel.
    if (pixelPerfect) {
        m.tx = std::round(m.tx);
        m.ty = std::round(m.ty);
    }
    return m;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenMatrix(TargetSize()).Apply(Vec2{world.x, world.y});
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 w = WorldToScreenMatrix(TargetSize()).Inverse().Apply(Vec2{screen.x, screen.y});
    return {w.x, w.y, screen.z};
}

Vec2 Camera::WorldToViewportPoint(Vec3 world) const {
    const RectInt pr = pixelRect();
    const Vec2 s = WorldToScreenPoint(world);
    return {(s.x - static_cast<float>(pr.x)) / static_cast<float>(pr.w),
            (s.y - static_cast<float>(pr.y)) / static_cast<float>(pr.h)};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const RectInt pr = pixelRect();
    return ScreenToWorldPoint({static_cast<float>(pr.x) + viewport.x * static_cast<float>(pr.w),
                               static_cast<float>(pr.y) + viewport.y * static_cast<float>(pr.h), viewport.z});
}

Vec2 Camera::HalfExtents() const {
    const Vec2 target = TargetSize();
    const RectInt pr = PixelRect(target);
    // Uses the snapped scale, so with pixelPerfect the result can differ from orthographicSize:
    // size 7 on 720 pixels shows a half height of 360 / 64 = 5.625.
    const float ppu = PixelsPerUnit(target);
    return {static_cast<float>(pr.w) * 0.5f / ppu, static_cast<float>(pr.h) * 0.5f / ppu};
}

void Camera::ZoomTo(float size, float seconds, bool unscaledTime) {
    if (!std::isfinite(size) || size <= 0.0f) {
        Log::Warning("Camera '" + gameObject().name + "': cannot zoom to a size of " + std::to_string(size));
        return;
    }
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        orthographicSize = size;
        _zoomDuration = 0.0f;
        return;
    }
    // Starting from the current size lets a call during a running zoom continue without a jump.
    _zoomFrom = orthographicSize;
    _zoomTo = size;
    _zoomTime = 0.0f;
    _zoomDuration = seconds;
    _zoomUnscaled = unscaledTime;
}

void Camera::Update() {
    // A zero duration is the idle state that isZooming also reads.
    if (_zoomDuration <= 0.0f) return;
    _zoomTime += _zoomUnscaled ? Time::unscaledDeltaTime : Time::deltaTime;
    if (_zoomTime >= _zoomDuration) {
        // Assigns the target itself, so the zoom ends without rounding error or overshoot after a
        // long frame.
        orthographicSize = _zoomTo;
        _zoomDuration = 0.0f;
        return;
    }
    // Zooming from 4 to 8 over 2 seconds, after 0.5 seconds the eased fraction is 0.15625 and the
    // size 4.625.
    orthographicSize = _zoomFrom + (_zoomTo - _zoomFrom) * SmoothStep(_zoomTime / _zoomDuration);
}

bool Camera::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "orthographicSize") return false;
    if (std::isfinite(value) && value > 0.0f) orthographicSize = value;
    // True means the property is known, even when the value was rejected and the size kept.
    return true;
}

bool Camera::GetAnimatedFloat(std::string_view property, float& value) const {
    if (property != "orthographicSize") return false;
    value = orthographicSize;
    return true;
}

Vec2 Camera::lastScreenSize() {
    return g_lastScreen;
}

void Camera::SetLastScreenSize(Vec2 size) {
    // A zero or negative size is ignored, so TargetSize keeps the last usable one.
    if (size.x > 0 && size.y > 0) g_lastScreen = size;
}

}  // namespace engine
