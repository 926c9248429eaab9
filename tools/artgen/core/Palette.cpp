/*
 * Derives five-tone ramps from single base colours and defines the shared palette with them.
 * MakeRamp moves the base through HSV, bending its hue with TowardHue while changing saturation
 * and brightness, and FromHsv turns each tone back into bytes. The palette entries are built by
 * calls at program start, so static initialisers in other source files must not rely on them being
 * ready.
 */
#include "core/Palette.h"

namespace artgen {

namespace {

float TowardHue(float h, float target, float amount) {
    // Gives the signed shorter way round the colour circle, from -180 up to 180. From 350 to 50 it
    // is +60, through 0, rather than -300.
    float d = std::fmod(target - h + 540.0f, 360.0f) - 180.0f;
    if (std::fabs(d) < amount) return target;
    // The result may leave 0..360, as 10 moved by -28 gives -18; FromHsv wraps it back.
    return h + (d > 0 ? amount : -amount);
}

}  // namespace

Ramp MakeRamp(Rgba base, float contrast) {
    Hsv b = ToHsv(base);
    auto tone = [&](float hueShift, float target, float sat, float val) {
        Hsv o = b;
        // Nearly grey bases keep their hue. HairWhite, with a saturation of about 0.036, falls
        // under this limit.
        if (b.s > 0.04f) o.h = TowardHue(b.h, target, hueShift * contrast);
        o.s = std::clamp(b.s + sat * contrast, 0.0f, 1.0f);
        // Contrast scales the distance from 1, not the factor itself: at 1.15 the darkest tone's
        // 0.38 becomes about 0.29, while a factor of 1.16 grows to 1.18.
        o.v = std::clamp(b.v * (1 + (val - 1) * contrast), 0.0f, 1.0f);
        return FromHsv(o, base.a);
    };
    Ramp r;
    r.c[0] = tone(28, 265, 0.12f, 0.38f);
    r.c[1] = tone(14, 255, 0.08f, 0.68f);
    // Stored as given, without a trip through HSV, so the exact base colour appears in the
    // picture.
    r.c[2] = base;
    r.c[3] = tone(8, 50, -0.08f, 1.16f);
    r.c[4] = tone(16, 55, -0.22f, 1.34f);
    // Light tones of nearly white materials still need to read above the base.
    if (b.v > 0.85f) {
        r.c[3] = Mix(base, Hex(0xfff8e8), 0.45f);
        r.c[4] = Mix(base, Hex(0xffffff), 0.8f);
    }
    return r;
}

namespace pal {
// A namespace-level const is private to its source file unless declared extern first, so these
// definitions depend on the declarations in the header.
const Rgba Outline = Hex(0x1a1222);

const Ramp SkinPale = MakeRamp(Hex(0xf0c8a8));
const Ramp SkinFair = MakeRamp(Hex(0xe0a880));
const Ramp SkinTan = MakeRamp(Hex(0xc8885c));
const Ramp SkinBrown = MakeRamp(Hex(0x9c6440));
const Ramp SkinDark = MakeRamp(Hex(0x6c4430));

// Tones multiply the base brightness, so dark materials keep a narrow range: the strongest channel
// here runs from about 24 to 86.
const Ramp HairBlack = MakeRamp(Hex(0x3a3040));
const Ramp HairBrown = MakeRamp(Hex(0x6e4a30));
const Ramp HairChestnut = MakeRamp(Hex(0x8e4a2a));
const Ramp HairBlond = MakeRamp(Hex(0xd8b060));
const Ramp HairRed = MakeRamp(Hex(0xb8482a));
const Ramp HairGrey = MakeRamp(Hex(0x9a98a0));
const Ramp HairWhite = MakeRamp(Hex(0xe0dcd8));

const Ramp ClothRed = MakeRamp(Hex(0xa83838));
const Ramp ClothBlue = MakeRamp(Hex(0x3a5a9c));
const Ramp ClothGreen = MakeRamp(Hex(0x4a7a3a));
const Ramp ClothBrown = MakeRamp(Hex(0x7a5a3e));
const Ramp ClothPurple = MakeRamp(Hex(0x6a3e8a));
const Ramp ClothGrey = MakeRamp(Hex(0x6a6a74));
const Ramp ClothTeal = MakeRamp(Hex(0x2e7a78));
const Ramp ClothCream = MakeRamp(Hex(0xd8c8a0));
const Ramp ClothOchre = MakeRamp(Hex(0xc08a30));
const Ramp ClothBlack = MakeRamp(Hex(0x38303e));

const Ramp Leather = MakeRamp(Hex(0x8a5a34));
const Ramp LeatherDark = MakeRamp(Hex(0x5a3a26));
const Ramp Steel = MakeRamp(Hex(0x9aa4b4), 1.15f);
const Ramp Iron = MakeRamp(Hex(0x6a7080));
const Ramp Gold = MakeRamp(Hex(0xe0a830), 1.1f);
const Ramp Bronze = MakeRamp(Hex(0xb07a40));
const Ramp Silver = MakeRamp(Hex(0xc8ccd8));

const Ramp WoodLight = MakeRamp(Hex(0xb88050));
const Ramp Wood = MakeRamp(Hex(0x8e5a34));
const Ramp WoodDark = MakeRamp(Hex(0x5e3a24));
const Ramp Plaster = MakeRamp(Hex(0xd8c098));
const Ramp Brick = MakeRamp(Hex(0x9a5040));

const Ramp StoneWarm = MakeRamp(Hex(0x8a7868));
const Ramp StoneCold = MakeRamp(Hex(0x6e7890));
const Ramp StoneColdDark = MakeRamp(Hex(0x485068));
const Ramp Moss = MakeRamp(Hex(0x5a8a3a));
const Ramp MossStone = MakeRamp(Hex(0x5e7468));
const Ramp MossStoneDark = MakeRamp(Hex(0x3e5048));
const Ramp Basalt = MakeRamp(Hex(0x5e4648));
const Ramp BasaltDark = MakeRamp(Hex(0x3a2a30));
const Ramp Lava = MakeRamp(Hex(0xf07020));

const Ramp Fire = MakeRamp(Hex(0xf08828));
const Ramp Ice = MakeRamp(Hex(0x88c8f0));
const Ramp Poison = MakeRamp(Hex(0x78c040));
const Ramp Blood = MakeRamp(Hex(0xb82030));
const Ramp Nature = MakeRamp(Hex(0x58b048));
const Ramp Death = MakeRamp(Hex(0x8848b8));
const Ramp Arcane = MakeRamp(Hex(0x4878e0));
const Ramp Holy = MakeRamp(Hex(0xf0d868));
const Ramp Bone = MakeRamp(Hex(0xd8d0b8));
const Ramp Ghost = MakeRamp(Hex(0x90d0e8));

const Ramp OrcSkin = MakeRamp(Hex(0x6a9448));
const Ramp GoblinSkin = MakeRamp(Hex(0x98b040));
const Ramp OgreSkin = MakeRamp(Hex(0x9a8a6a));
const Ramp RatFur = MakeRamp(Hex(0x7a6a68));
const Ramp BoarFur = MakeRamp(Hex(0x6a4a38));
const Ramp GolemRock = MakeRamp(Hex(0x8a8478));
const Ramp GolemRage = MakeRamp(Hex(0x6a4848));

const Ramp Parchment = MakeRamp(Hex(0xe8d4a8));
const Ramp Glass = MakeRamp(Hex(0xb8d8e0));
const Ramp Water = MakeRamp(Hex(0x4890d0));
// These four bases stay just below or well under the 0.85 limit, Ruby at 0.847, so the higher
// contrast reaches their light tones too.
const Ramp Ruby = MakeRamp(Hex(0xd82848), 1.1f);
const Ramp Sapphire = MakeRamp(Hex(0x3060d8), 1.1f);
const Ramp Emerald = MakeRamp(Hex(0x28b060), 1.1f);
const Ramp Amethyst = MakeRamp(Hex(0xa048d0), 1.1f);
}  // namespace pal

}  // namespace artgen
