#pragma once
#include "core/Color.h"

namespace artgen {

/// Five tones of one material, darkest first: 0 line, 1 shadow, 2 base, 3 light, 4 highlight.
struct Ramp {
    Rgba c[5];
    Rgba operator[](int i) const { return c[std::clamp(i, 0, 4)]; }
};

/// Builds a ramp from a base colour: shadows lean toward violet, lights toward warm yellow,
/// which keeps every material in the same light.
Ramp MakeRamp(Rgba base, float contrast = 1.0f);

/// The one palette of the game. Every drawing picks its ramps from here.
namespace pal {
extern const Rgba Outline;
extern const Ramp SkinPale, SkinFair, SkinTan, SkinBrown, SkinDark;
extern const Ramp HairBlack, HairBrown, HairChestnut, HairBlond, HairRed, HairGrey, HairWhite;
extern const Ramp ClothRed, ClothBlue, ClothGreen, ClothBrown, ClothPurple, ClothGrey, ClothTeal, ClothCream,
    ClothOchre, ClothBlack;
extern const Ramp Leather, LeatherDark, Steel, Iron, Gold, Bronze, Silver;
extern const Ramp WoodLight, Wood, WoodDark, Plaster, Brick;
extern const Ramp StoneWarm, StoneCold, StoneColdDark, Moss, MossStone, MossStoneDark, Basalt, BasaltDark,
    Lava;
extern const Ramp Fire, Ice, Poison, Blood, Nature, Death, Arcane, Holy, Bone, Ghost;
extern const Ramp OrcSkin, GoblinSkin, OgreSkin, RatFur, BoarFur, GolemRock, GolemRage;
extern const Ramp Parchment, Glass, Water, Ruby, Sapphire, Emerald, Amethyst;
}  // namespace pal

}  // namespace artgen
