#pragma once
#include "core/Figure.h"

namespace artgen {

enum class WeaponKind {
    Sword,
    Greatsword,
    Dagger,
    Axe,
    BigAxe,
    Club,
    Hammer,
    Spear,
    Bow,
    Crossbow,
    Staff,
    Shield,
    Mug,
    Tongs,
    Quill
};

/// What a weapon looks like; ramps are copied so a look can be built inline.
struct WeaponLook {
    WeaponKind kind = WeaponKind::Sword;
    Ramp blade = pal::Steel, hilt = pal::Bronze, grip = pal::LeatherDark, accent = pal::Ruby;
    float length = 12;  // pixels from the grip to the tip
    int variant = 0;    // small shape differences inside a kind
    bool gem = false;   // an accent stone (pommel, staff head)
    float draw = 0;     // bow string pull 0..1
    float thick = 1;    // widens every part (icons draw weapons larger than the hand holds them)
};

/// Draws a weapon held at `grip`, pointing at `angle` degrees (image space: 0 right, -90 up).
void DrawWeapon(Figure& f, V2 grip, float angle, const WeaponLook& w, int group = 0);

}  // namespace artgen
