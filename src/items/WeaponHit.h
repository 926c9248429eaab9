#pragma once
#include "engine/core/Vec2.h"

class Effect;
class IDamaged;
namespace engine {
class Collider2D;
class Template;
}  // namespace engine

/// What a hit does to what it hit, shared by the melee strikes and the projectiles.
class WeaponHit {
  public:
    /// The damage receiver of the collider's object (or of the object above it that owns it); null for a
    /// wall or a sensor.
    static IDamaged* Receiver(engine::Collider2D& collider);
    /// A unit draw below the effect's chance puts a copy of it on the collider's character; false when
    /// there is no effect, no character or the draw missed.
    static bool RollEffect(const Effect* effect, engine::Collider2D& collider);
    /// The flash at the centre of the collider's bounds, turned 90 degrees when `turned`, drawn one
    /// sorting step above the hit object's sprite (which may sit on a child).
    static void SpawnFlash(const engine::Template* flash, engine::Collider2D& collider, bool turned);
    /// A force on the collider's body, when it has one.
    static void Push(engine::Collider2D& collider, engine::Vec2 force);
};
