/*
 * Declares the pictograms that draw themselves into a caller's Figure. Calls add layers on top of
 * what the Figure already holds, so several glyphs can be combined by calling them from back to
 * front. Many take a centre c and a size s that acts roughly as a half extent, while Sword, Dagger
 * and Axe are placed by grip, angle in degrees and length.
 */
#pragma once
#include "core/Figure.h"

namespace artgen {

/// Small pictograms for effect, ability and trait icons, drawn round the centre of a 32 px icon.
namespace glyph {
void Flame(Figure& f, V2 c, float s, const Ramp& r);
void Drop(Figure& f, V2 c, float s, const Ramp& r);
void Skull(Figure& f, V2 c, float s, const Ramp& r);
void Snowflake(Figure& f, V2 c, float s, Rgba col);
void Stars(Figure& f, V2 c, float s, const Ramp& r);
void Swirl(Figure& f, V2 c, float s, Rgba col);
// deg turns the leaf and its vein together; at 0 it lies level.
void Leaf(Figure& f, V2 c, float s, float deg, const Ramp& r);
void Heart(Figure& f, V2 c, float s, const Ramp& r, bool broken = false);
void Plus(Figure& f, V2 c, float s, Rgba col);
void Star(Figure& f, V2 c, float s, const Ramp& r);
// The blade's point ends len from `grip` in direction deg; -90 points up.
void Sword(Figure& f, V2 grip, float deg, float len, const Ramp& blade);
void Dagger(Figure& f, V2 grip, float deg, const Ramp& blade, float len = 11);
void Axe(Figure& f, V2 grip, float deg, float len);
void Bow(Figure& f, V2 c, float s);
void Crossbow(Figure& f, V2 c, float s);
void Shield(Figure& f, V2 c, float s, const Ramp& r);
void Eye(Figure& f, V2 c, float s, const Ramp& iris);
void Brain(Figure& f, V2 c, float s);
void Boot(Figure& f, V2 c, float s, bool wings);
void Hourglass(Figure& f, V2 c, float s);
void Bolt(Figure& f, V2 c, float s, const Ramp& r);
void Fist(Figure& f, V2 c, float s, const Ramp& skin);
void Arm(Figure& f, V2 c, float s, bool thin);
// forehead is a factor, not pixels: 0 gives a plain oval and larger values raise the crown.
void Head(Figure& f, V2 c, float s, float forehead, const Ramp& skin);
void Cap(Figure& f, V2 c, float s);
void Snail(Figure& f, V2 c, float s);
void Crutch(Figure& f, V2 c, float s);
void Rock(Figure& f, V2 c, float s);
void Footprints(Figure& f, V2 c, float s);
void Door(Figure& f, V2 c, float s);
void Germ(Figure& f, V2 c, float s);
void Zzz(Figure& f, V2 c, float s, Rgba col);
void Pipe(Figure& f, V2 c, float s);
void Bottle(Figure& f, V2 c, float s, const Ramp& liquid);
void CoinBag(Figure& f, V2 c, float s);
void Backpack(Figure& f, V2 c, float s);
void Cloak(Figure& f, V2 c, float s, const Ramp& r);
void Helmet(Figure& f, V2 c, float s);
void Anvil(Figure& f, V2 c, float s);
void Book(Figure& f, V2 c, float s, const Ramp& r);
void Tornado(Figure& f, V2 c, float s, Rgba col);
void Speed(Figure& f, V2 c, float s, Rgba col);
// r0 is the inner radius and r1 the outer, both in pixels.
void Ring(Figure& f, V2 c, float r0, float r1, const Ramp& r);
void CrossOut(Figure& f, V2 c, float s);
void Arrow(Figure& f, V2 c, float s, bool up, Rgba col);
void Target(Figure& f, V2 c, float s, const Ramp& r = pal::ClothRed);
void Bandage(Figure& f, V2 c, float s);
}  // namespace glyph

}  // namespace artgen
