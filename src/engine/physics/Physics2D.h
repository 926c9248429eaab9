#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/core/Vec2.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider2D;

/// Queries on the current world's physics, and the layer collision matrix.
/// Every query honours a layer mask, sees trigger colliders, and sees colliders created, moved or
/// destroyed earlier in the same frame as they are now. Several results come nearest first (for
/// overlaps: by the distance from the query's centre to the collider), then in creation order.
/// Results hold raw collider pointers: transient, do not keep them past the frame.
/// Bad input (not finite, a zero direction, sizes or radii not positive) logs a warning and finds nothing.
class Physics2D {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    /// What ray casts and overlaps test when no mask is given: every layer but IgnoreRaycast.
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << Layers::IgnoreRaycast);

    /// First collider along the ray. A ray starting inside a collider hits it at distance 0 with the
    /// normal against the direction; `ignore` is never reported (the caster's own collider).
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                uint32_t layerMask = kDefaultRaycastLayers,
                                const Collider2D* ignore = nullptr);
    /// Every collider along the ray, each once, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                uint32_t layerMask = kDefaultRaycastLayers);

    static Collider2D* OverlapCircle(Vec2 point, float radius, uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius,
                                                     uint32_t layerMask = kDefaultRaycastLayers);
    /// A box of `size` centred on `point`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vec2 point, Vec2 size, float angle,
                                  uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 point, Vec2 size, float angle,
                                                  uint32_t layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kDefaultRaycastLayers);

    /// Whether colliders on the two layers push each other and raise trigger callbacks. Starts true for
    /// every pair. Changes apply from the next step, to existing contacts too.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// True when the two layers collide (false for layers outside 0-31).
    static bool LayersCollide(int layerA, int layerB);
    /// Every pair colliding again.
    static void ResetLayerCollisionMatrix();
    /// Sets the matrix from JSON text: {"ignore": [["Door", "*"], ["Player", "Player"], ...]}, layer names or
    /// numbers, "*" for every layer; pairs not listed collide. On failure returns false with the file
    /// (`source`), the JSON path and the fault in `error`, and leaves the matrix as it was.
    static bool LoadLayerCollisionMatrix(std::string_view json, const std::string& source, LoadError& error);
    /// The game's matrix: data file "physics/layers.json", when the content folders hold one (a missing
    /// file leaves every pair colliding). Run when the engine starts.
    static bool LoadLayerCollisionSettings(LoadError& error);
    static constexpr const char* kLayerSettingsFile = "physics/layers.json";
};

}  // namespace engine
