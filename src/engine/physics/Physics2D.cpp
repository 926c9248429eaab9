/*
 * Answers 2D ray and overlap queries against the current physics world, and keeps one shared
 * matrix of which layers collide. A query checks its arguments first and then looks up the world:
 * bad input logs a warning and finds nothing, while a missing world finds nothing silently.
 * Changes to the matrix keep both directions of a pair equal and then notify the physics systems.
 * At engine start the registered module fills the matrix from the layer settings file, if there is
 * one.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ModuleRegistry.h"

namespace engine {

namespace {
// Row a: the layers that collide with layer a. Kept symmetric.
std::array<uint32_t, Layers::kCount>& Matrix() {
    // Built on first use, so it is ready whichever static initialiser or module asks first. Until
    // something changes it, every layer collides with every layer, itself included.
    static std::array<uint32_t, Layers::kCount> m = [] {
        std::array<uint32_t, Layers::kCount> all{};
        all.fill(LayerMask::kAll);
        return all;
    }();
    return m;
}

// Called last by each function that changes the matrix, so whoever is notified reads the finished
// rows.
void NotifyWorlds() {
    PhysicsSystem::LayerMatrixChangedEverywhere();
}

// Null when there is no current physics system; callers treat that as an empty world rather than
// an error.
PhysicsWorld* Current() {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? &s->physics() : nullptr;
}

bool Finite(Vec2 v) {
    return v.IsFinite();
}

// An infinite distance is accepted, for rays without an end, and so is zero. NaN needs its own
// test because NaN < 0 is false and would slip through. The direction need not have length 1.
bool CheckRay(const char* what, Vec2 origin, Vec2 direction, float distance) {
    if (!Finite(origin) || !Finite(direction) || direction.SqrMagnitude() == 0.0f || std::isnan(distance) ||
        distance < 0.0f) {
        Log::Warning(std::string("Physics2D.") + what +
                     ": origin and direction must be finite, the direction not zero and the distance not "
                     "negative; nothing is hit");
        return false;
    }
    return true;
}

// Unlike a ray's distance, the radius must be finite and above zero. `what` is the public query's
// name, so the warning points at the call that was refused.
bool CheckCircle(const char* what, Vec2 point, float radius) {
    if (!Finite(point) || !std::isfinite(radius) || radius <= 0.0f) {
        Log::Warning(std::string("Physics2D.") + what +
                     ": the point must be finite and the radius positive; nothing is found");
        return false;
    }
    return true;
}

// A side of zero is refused, not treated as a line or a point. Any finite angle passes, negative
// or beyond a full turn.
bool CheckBox(const char* what, Vec2 point, Vec2 size, float angle) {
    if (!Finite(point) || !Finite(size) || !std::isfinite(angle) || size.x <= 0.0f || size.y <= 0.0f) {
        Log::Warning(std::string("Physics2D.") + what +
                     ": point, size and angle must be finite and the size positive; nothing is found");
        return false;
    }
    return true;
}

// Expects arguments CheckCircle has accepted. Without a physics world `out` stays as it was
// passed, which is why the callers start with an empty list.
void Circle(Vec2 point, float radius, uint32_t mask, std::vector<Collider2D*>& out, bool first) {
    PhysicsWorld* w = Current();
    if (!w) return;
    b2CircleShape c;
    c.m_p.Set(point.x, point.y);
    // The floor keeps a radius at or below kQueryShrink from becoming zero or negative.
    c.m_radius = std::max(radius - kQueryShrink, 1e-5f);
    w->Overlap(c, point, QueryFilter{mask, true, nullptr}, out, first);
}

// Expects arguments CheckBox has accepted; the angle is in degrees.
void Box(Vec2 point, Vec2 size, float angle, uint32_t mask, std::vector<Collider2D*>& out, bool first) {
    PhysicsWorld* w = Current();
    if (!w) return;
    b2PolygonShape p;
    // Half sides, because SetAsBox takes those: a 2 x 1 box gives 1 and 0.5, each less
    // kQueryShrink. The floor keeps a very thin box from collapsing or turning inside out.
    const float hx = std::max(0.5f * size.x - kQueryShrink, 1e-4f),
                hy = std::max(0.5f * size.y - kQueryShrink, 1e-4f);
    // The corners are computed around the world point and already turned, so the shape needs no
    // further transform. Box2D takes the angle in radians.
    p.SetAsBox(hx, hy, b2Vec2(point.x, point.y), angle * Mathf::Deg2Rad);
    w->Overlap(p, point, QueryFilter{mask, true, nullptr}, out, first);
}
}  // namespace

// --- queries ---------------------------------------------------------------------

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                const Collider2D* ignore) {
    if (!CheckRay("Raycast", origin, direction, distance)) return {};
    PhysicsWorld* w = Current();
    // A missing world gives the same default hit as a refused ray, so callers need only one test
    // for a miss.
    return w ? w->Raycast(origin, direction, distance, QueryFilter{layerMask, true, ignore}) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
    std::vector<RaycastHit2D> out;
    if (!CheckRay("RaycastAll", origin, direction, distance)) return out;
    if (PhysicsWorld* w = Current()) w->RaycastAll(origin, direction, distance, QueryFilter{layerMask}, out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    if (CheckCircle("OverlapCircle", point, radius)) Circle(point, radius, layerMask, out, true);
    // Null stands for a refused circle, a missing world and an empty result alike; only the first
    // logs a warning.
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    if (CheckCircle("OverlapCircleAll", point, radius)) Circle(point, radius, layerMask, out, false);
    return out;
}

Collider2D* Physics2D::OverlapBox(Vec2 point, Vec2 size, float angle, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    if (CheckBox("OverlapBox", point, size, angle)) Box(point, size, angle, layerMask, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 point, Vec2 size, float angle, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    if (CheckBox("OverlapBoxAll", point, size, angle)) Box(point, size, angle, layerMask, out, false);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    // Checked before the world is looked up, so a bad point is reported even when there is no
    // physics to query.
    if (!Finite(point)) {
        Log::Warning("Physics2D.OverlapPoint: the point must be finite; nothing is found");
        return nullptr;
    }
    if (PhysicsWorld* w = Current()) w->OverlapPoint(point, QueryFilter{layerMask}, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    if (!Finite(point)) {
        Log::Warning("Physics2D.OverlapPointAll: the point must be finite; nothing is found");
        return out;
    }
    if (PhysicsWorld* w = Current()) w->OverlapPoint(point, QueryFilter{layerMask}, out, false);
    return out;
}

// --- the layer matrix ------------------------------------------------------------

bool Physics2D::LayersCollide(int a, int b) {
    // The range check must come before the shift, since shifting by a negative count or by 32 and
    // more is undefined. Layers out of range collide with nothing.
    if (a < 0 || b < 0 || a >= Layers::kCount || b >= Layers::kCount) return false;
    return (Matrix()[a] & (1u << b)) != 0;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    // Being the plain opposite of LayersCollide, this gives true for a layer out of range: -1 and
    // 0 count as ignored.
    return !LayersCollide(a, b);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= Layers::kCount || b >= Layers::kCount) {
        Log::Warning("Physics2D.IgnoreLayerCollision: layers " + std::to_string(a) + " and " +
                     std::to_string(b) + " must be 0-31; ignored");
        return;
    }
    // Both rows are written to keep the matrix symmetric: ignoring 8 and 9 clears bit 9 of row 8
    // and bit 8 of row 9. When a equals b, both writes touch the same bit, which is harmless.
    auto& m = Matrix();
    if (ignore) {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
    NotifyWorlds();
}

// Goes back to everything colliding, not to the settings file; pairs loaded from it are dropped
// too.
void Physics2D::ResetLayerCollisionMatrix() {
    Matrix().fill(LayerMask::kAll);
    NotifyWorlds();
}

// Builds the new matrix aside and installs it only after every entry has passed, so a failed load
// leaves the current one in force. The text replaces earlier settings instead of adding to them:
// with no "ignore" list, all layers collide again.
bool Physics2D::LoadLayerCollisionMatrix(std::string_view text, const std::string& source, LoadError& error) {
    // Fills the error and returns false, so each check below can fail in one statement with the
    // JSON path of the offending value.
    auto fail = [&](const std::string& path, const std::string& what) {
        error = LoadError{source, path, what};
        return false;
    };
    std::optional<nlohmann::json> doc = JsonDocument::Parse(text, source, error);
    if (!doc) return false;
    const nlohmann::json& j = *doc;
    if (!j.is_object()) return fail("$", "expected an object with \"ignore\"");
    // The layer and tag names beside the matrix are Layers' to read.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "ignore" && it.key() != "layers" && it.key() != "tags")
            return fail(JsonDocument::Key("$", it.key()), "unknown key (expected \"ignore\")");
    std::array<uint32_t, Layers::kCount> m;
    m.fill(LayerMask::kAll);
    if (j.contains("ignore")) {
        const auto& list = j["ignore"];
        const std::string listPath = JsonDocument::Key("$", "ignore");
        if (!list.is_array()) return fail(listPath, "expected a list of layer pairs");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string path = JsonDocument::Index(listPath, i);
            const auto& pair = list[i];
            if (!pair.is_array() || pair.size() != 2) return fail(path, "expected a pair of layers");
            // Each side becomes a bit mask, so a single layer and "*" go through the same code
            // below.
            uint32_t sides[2];
            for (size_t k = 0; k < 2; ++k) {
                const auto& e = pair[k];
                const std::string at = JsonDocument::Index(path, k);
                if (e.is_string() && e.get<std::string>() == "*") {
                    sides[k] = LayerMask::kAll;
                } else if (e.is_string()) {
                    const int layer = Layers::NameToLayer(e.get<std::string>());
                    if (layer < 0) return fail(at, "unknown layer '" + e.get<std::string>() + "'");
                    sides[k] = 1u << layer;
                } else if (e.is_number_integer() && e.get<long long>() >= 0 &&
                           e.get<long long>() < Layers::kCount) {
                    // The range was tested on the long long value before this narrowing; tested as
                    // an int, 4294967297 could wrap to 1 and pass for a layer.
                    sides[k] = 1u << e.get<int>();
                } else {
                    return fail(at, "expected a layer name, a number 0-31 or \"*\"");
                }
            }
            // Each layer on one side loses all layers of the other, in both directions. For [8,
            // "*"], row 8 loses every bit and every other row loses bit 8. Bits are only ever
            // cleared here, so repeated or overlapping pairs do no harm and their order does not
            // matter.
            for (int a = 0; a < Layers::kCount; ++a) {
                if (sides[0] & (1u << a)) m[a] &= ~sides[1];
                if (sides[1] & (1u << a)) m[a] &= ~sides[0];
            }
        }
    }
    // Installed in one step with a single notification, however many pairs the list holds.
    Matrix() = m;
    NotifyWorlds();
    return true;
}

bool Physics2D::LoadLayerCollisionSettings(LoadError& error) {
    std::optional<std::filesystem::path> file = Resources::FindFile(kLayerSettingsFile);
    // The settings file is optional: without it the matrix stays as it is and the load counts as a
    // success.
    if (!file) return true;
    std::string read;
    std::optional<std::string> text = Resources::ReadFile(*file, &read);
    if (!text) {
        // The path inside the document is left empty, since the file could not be read and there
        // is no JSON to point into.
        error = LoadError{file->string(), {}, read};
        return false;
    }
    // The names first: the matrix names the layers.
    if (!Layers::Load(*text, file->string(), error)) return false;
    return LoadLayerCollisionMatrix(*text, file->string(), error);
}

// The matrix comes from data when the engine starts; no system of its own is needed, as each world's
// physics is made when its first collider or body appears.
REGISTER_ENGINE_MODULE(physics, [](const ModuleContext&) -> std::unique_ptr<WorldSystem> {
    LoadError error;
    // A bad settings file is reported but does not stop the start; the matrix then keeps the rows
    // it had.
    if (!Physics2D::LoadLayerCollisionSettings(error)) LoadErrors::Report(error);
    return nullptr;
});

}  // namespace engine
