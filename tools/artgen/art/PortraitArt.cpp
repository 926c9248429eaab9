/*
 * Paints 64 by 64 bust portraits from short descriptions and collects them in the portraits sheet.
 * BuildPortraits fills a list of Face values with colours, a hair style, a beard style and a few
 * switches, and PaintPortrait turns each one into a canvas. Painting runs from back to front:
 * shoulders, hair behind the neck, head, features, beard, headgear and then accessories. That
 * order matters because later layers cover earlier ones.
 */
#include "art/Art.h"
#include "core/Figure.h"

namespace artgen {

namespace {

enum class PHair { Bald, Short, Long, Hood, Helmet, Tuft };
enum class PBeard { None, Moustache, Full, Long, Braided };

// The first six fields are filled by position in BuildPortraits, so reordering them would silently
// swap colours. hair is the colour ramp, and hair_ picks the style.
struct Face {
    std::string name;
    Ramp skin, hair, cloth, trim, iris;
    PHair hair_ = PHair::Short;
    PBeard beard = PBeard::None;
    bool glasses = false, headband = false, ghost = false, wrinkles = false, bigNose = false, circlet = false;
    float brow = 0;  // brow slope: positive frowns
};

// Bust facing three-quarters right: head centre (32, 27).
Canvas PaintPortrait(const Face& fc) {
    Figure f(64, 64);
    // The head, its features and the headgear are placed relative to c. The shoulders, neck and
    // back hair use fixed coordinates, so moving c alone would pull the head off the body.
    const V2 c{31, 27};
    LayerStyle soft;
    soft.shade = Shade::Soft;
    LayerStyle round;
    // Shoulders and chest.
    f.Add(Poly({{6, 64}, {10, 50}, {20, 44}, {44, 44}, {54, 50}, {58, 64}}), fc.cloth, soft);
    f.Add(Poly({{24, 44}, {40, 44}, {36, 56}, {28, 56}}), fc.trim, soft);
    // Has to come before the neck and head, which hide its inner edge. A hood uses the cloth ramp
    // here to match its front part.
    if (fc.hair_ == PHair::Long || fc.hair_ == PHair::Hood)
        f.Add(Poly({{12, 24}, {24, 14}, {22, 52}, {12, 54}}), fc.hair_ == PHair::Hood ? fc.cloth : fc.hair,
              LayerStyle{Shade::Soft, -1});
    // Neck, head and ear.
    f.Add(RoundRect(25, 36, 12, 12, 3), fc.skin, LayerStyle{Shade::Round, -1});
    // Joins a skull ellipse to a jaw set 2 to the right and 7 lower, which turns the face to the
    // right. The shape is kept because the headband is clipped to it later.
    Shape head = Ellipse(c, 13, 14) | Ellipse({c.x + 2, c.y + 7}, 10.5f, 8.5f);
    f.Add(head, fc.skin, round);
    // The same ellipse is cut out of the bald and short hair shapes below so that the ear stays
    // visible. Change them together.
    f.Add(Ellipse({c.x - 11, c.y + 2}, 3, 4), fc.skin, round);
    f.Dot(int(c.x - 11), int(c.y + 2), fc.skin[1]);
    // Eyes: whites, irises, a glint; the far eye is narrower.
    auto eye = [&](V2 e, float w) {
        f.Flat(Ellipse(e, w, 1.8f), fc.ghost ? Hex(0xe8ffff) : Hex(0xf4eee4));
        f.Flat(Rect(e.x - 0.5f, e.y - 1.5f, 2, 3), fc.iris[1]);
        f.Dot(int(e.x), int(e.y - 1), Hex(0x1a1018));
        f.Dot(int(e.x + 1), int(e.y - 1), Hex(0xffffff));
        f.Line({e.x - w, e.y - 2}, {e.x + w, e.y - 2}, fc.skin[0]);
    };
    eye({c.x + 7, c.y + 2}, 2.8f);
    eye({c.x - 2, c.y + 2}, 2.3f);
    // Brows.
    f.Add(Capsule({c.x + 4, c.y - 2 + fc.brow * 0.5f}, {c.x + 10, c.y - 2.5f - fc.brow * 0.5f}, 1.0f),
          fc.hair, LayerStyle{Shade::Flat});
    f.Add(Capsule({c.x - 5, c.y - 2.5f}, {c.x, c.y - 2 + fc.brow * 0.5f}, 0.9f), fc.hair,
          LayerStyle{Shade::Flat});
    // Nose and mouth.
    float nw = fc.bigNose ? 3.2f : 2.2f;
    f.Add(Ellipse({c.x + 11, c.y + 7}, nw, fc.bigNose ? 3.2f : 2.5f), fc.skin, round);
    f.Dot(int(c.x + 10), int(c.y + 8), fc.skin[0]);
    f.Line({c.x + 3, c.y + 13}, {c.x + 9, c.y + 13}, fc.skin[0]);
    f.Dot(int(c.x + 6), int(c.y + 14), fc.skin[1]);
    f.Dot(int(c.x + 1), int(c.y + 8), fc.skin[3]);  // cheek
    if (fc.wrinkles) {
        f.Line({c.x + 12, c.y + 10}, {c.x + 13, c.y + 13}, fc.skin[1]);
        f.Line({c.x + 2, c.y - 6}, {c.x + 8, c.y - 6}, fc.skin[1]);
    }
    // Beards.
    switch (fc.beard) {
        case PBeard::None:
            break;
        case PBeard::Moustache:
            f.Add(Ellipse({c.x + 5, c.y + 11.5f}, 5.5f, 1.8f, -8), fc.hair, soft);
            f.Add(Capsule({c.x + 1, c.y + 11}, {c.x - 1, c.y + 14}, 1.4f), fc.hair, soft);
            break;
        case PBeard::Full:
        case PBeard::Long:
        case PBeard::Braided: {
            // Extra length below the chin. Full stays at 0 and skips the hanging part, while the
            // other two share one shape at different lengths.
            float len = fc.beard == PBeard::Full ? 0 : (fc.beard == PBeard::Long ? 14.0f : 10.0f);
            // The smaller ellipse clears a space under the nose, where the moustache goes next,
            // and the rectangle stops the beard from climbing above y 33 on the cheeks.
            Shape b = (Ellipse({c.x + 2, c.y + 13}, 12, 9) - Ellipse({c.x + 6, c.y + 9}, 6, 3.5f)) &
                      Rect(0, c.y + 6, 64, 40);
            if (len > 0)
                b = b | Poly({{c.x - 8, c.y + 14},
                              {c.x + 11, c.y + 14},
                              {c.x + 6, c.y + 14 + len},
                              {c.x - 2, c.y + 16 + len}});
            f.Add(b, fc.hair, soft);
            f.Add(Ellipse({c.x + 5, c.y + 11.5f}, 5, 1.6f, -8), fc.hair, round);
            // Three beads in the trim colour at y 53, 56 and 59 carry on from the beard's tip,
            // which ends between y 51 and 53 at this length.
            if (fc.beard == PBeard::Braided)
                for (int i = 0; i < 3; ++i)
                    f.Add(Circle({c.x + 2, c.y + 26.0f + i * 3}, 1.8f), fc.trim, round);
            break;
        }
    }
    // Hair and headgear.
    switch (fc.hair_) {
        case PHair::Bald:
            f.Dot(int(c.x - 4), int(c.y - 10), fc.skin[4]);
            f.Dot(int(c.x - 3), int(c.y - 10), fc.skin[4]);
            // The rectangle starts at x 0, so its width is also its right edge: hair is kept only
            // left of x 25, at the back of the head, leaving the crown bare.
            f.Add((Ellipse({c.x - 6, c.y - 1}, 7, 9) & Rect(0, 0, c.x - 6, 64)) -
                      Ellipse({c.x - 11, c.y + 2}, 3, 4),
                  fc.hair, soft);
            break;
        case PHair::Tuft:
        case PHair::Short:
        // The braces are required, because later case labels may not jump past the initialisation
        // of h. Long hair shares this front; its length comes from the layer painted behind the
        // neck.
        case PHair::Long: {
            // A cap cut off at y 24 keeps the brow clear, and a second piece, kept left of x 23
            // and above y 33, covers the back of the head. The polygon added next forms the
            // fringe.
            Shape h = (Ellipse({c.x - 1, c.y - 5}, 14.5f, 11) & Rect(0, 0, 64, c.y - 3)) |
                      (Ellipse({c.x - 8, c.y}, 7, 12) & Rect(0, 0, c.x - 8, c.y + 6));
            h = h | Poly({{c.x + 2, c.y - 12}, {c.x + 15, c.y - 8}, {c.x + 12, c.y - 2}, {c.x + 6, c.y - 5}});
            if (fc.hair_ == PHair::Tuft)
                h = h | Poly({{c.x - 4, c.y - 14}, {c.x - 2, c.y - 21}, {c.x + 4, c.y - 13}});
            f.Add(h - Ellipse({c.x - 11, c.y + 2}, 3, 4), fc.hair, round);
            break;
        }
        case PHair::Hood: {
            // A larger ellipse with the face opening cut out, ending at y 48. The trim arc reuses
            // the opening's centre and radii so that it follows the rim.
            Shape hood = (Ellipse({c.x - 1, c.y + 1}, 17, 18) - Ellipse({c.x + 4, c.y + 5}, 12, 13.5f)) &
                         Rect(0, 0, 64, 48);
            f.Add(hood, fc.cloth, soft);
            f.Add(Arc({c.x + 4, c.y + 5}, 12, 13.5f, 180, 360), fc.trim, LayerStyle{Shade::Flat, 0, false});
            break;
        }
        case PHair::Helmet: {
            // The dome is cut flat at y 25, and the bronze band laid along that line covers the
            // cut. No hair is drawn on this branch, so the hair ramp shows only in the brows and
            // any beard.
            f.Add(Ellipse({c.x, c.y - 5}, 15, 11) & Rect(0, 0, 64, c.y - 2), pal::Iron,
                  LayerStyle{Shade::Metal});
            f.Add(Capsule({c.x - 15, c.y - 2}, {c.x + 15, c.y - 2}, 1.6f), pal::Bronze,
                  LayerStyle{Shade::Flat});
            f.Add(Capsule({c.x - 9, c.y - 12}, {c.x - 16, c.y - 22}, 2.6f, 0.8f), pal::Bone, round);
            f.Add(Capsule({c.x + 9, c.y - 12}, {c.x + 15, c.y - 23}, 2.6f, 0.8f), pal::Bone, round);
            break;
        }
    }
    // Clipping to the head joined with an ellipse slightly larger than the hair cap keeps the
    // band's ends from sticking out past the silhouette.
    if (fc.headband)
        f.Add(Capsule({c.x - 13, c.y - 6}, {c.x + 13, c.y - 7}, 1.5f) &
                  (head | Ellipse({c.x - 1, c.y - 5}, 15, 11)),
              fc.trim, LayerStyle{Shade::Flat});
    if (fc.circlet) {
        f.Add(Capsule({c.x - 12, c.y - 8}, {c.x + 12, c.y - 9}, 0.9f), pal::Gold, LayerStyle{Shade::Metal});
        f.Add(Circle({c.x + 3, c.y - 9}, 1.6f), pal::Sapphire, round);
    }
    // Drawn last so the frames lie over eyes and brows. The rings share the eye centres and are
    // slightly wider than the eyes, 3.0 against 2.8 and 2.6 against 2.3, so they must move with
    // them. The short line bridges the gap between them.
    if (fc.glasses) {
        f.Add(Arc({c.x + 7, c.y + 2}, 3.0f, 4.0f, 0, 360) | Arc({c.x - 2, c.y + 2}, 2.6f, 3.6f, 0, 360),
              pal::Gold, LayerStyle{Shade::Flat, 0, false});
        f.Line({c.x + 1, c.y + 1}, {c.x + 4, c.y + 1}, pal::Gold[1]);
    }
    Canvas img = f.Render();
    // Applied to the finished image, so skin, hood and beard fade together as one.
    if (fc.ghost) img.Fade(0.85f);
    return img;
}

}  // namespace

void BuildPortraits(std::vector<Sheet>& out) {
    std::vector<Face> faces;
    // The braces give name, skin, hair, cloth, trim and iris in that order. The styles and
    // switches start from the defaults in Face and are set afterwards.
    Face mentor{
        "Mentor",  pal::Ghost, MakeRamp(Hex(0xd8f4ff)), MakeRamp(Hex(0x5a98b8)), MakeRamp(Hex(0x9ad8f0)),
        pal::Ghost};
    mentor.hair_ = PHair::Hood, mentor.beard = PBeard::Long, mentor.ghost = true, mentor.wrinkles = true;
    faces.push_back(mentor);
    Face keeper{"TavernKeeper",  pal::SkinFair,           pal::HairChestnut,
                pal::ClothCream, MakeRamp(Hex(0xe8e0d0)), pal::ClothBrown};
    keeper.hair_ = PHair::Bald, keeper.beard = PBeard::Moustache, keeper.bigNose = true;
    faces.push_back(keeper);
    Face smith{"Smith", pal::SkinBrown, pal::HairBlack, pal::Leather, pal::ClothRed, pal::ClothBrown};
    // brow = 2 is the strongest frown in the set; the dwarf has 1 and the others keep 0.
    smith.hair_ = PHair::Short, smith.beard = PBeard::Full, smith.headband = true, smith.brow = 2;
    faces.push_back(smith);
    Face master{"Master", pal::SkinPale, pal::HairWhite, pal::ClothBlue, pal::Gold, pal::ClothBlue};
    master.hair_ = PHair::Bald, master.beard = PBeard::Long, master.glasses = true, master.wrinkles = true,
    master.circlet = true;
    faces.push_back(master);
    Face dwarf{"Dwarf", pal::SkinFair, pal::HairRed, pal::ClothOchre, pal::Bronze, pal::ClothGreen};
    dwarf.hair_ = PHair::Helmet, dwarf.beard = PBeard::Braided, dwarf.bigNose = true, dwarf.brow = 1;
    faces.push_back(dwarf);
    Face adv{"Adventurer", pal::SkinFair, pal::HairBrown, pal::ClothGreen, pal::Leather, pal::ClothGreen};
    adv.hair_ = PHair::Tuft;
    faces.push_back(adv);
    Sheet s("portraits");
    // The face name becomes the sprite name, and the pivot is the centre, since a portrait has no
    // ground line to stand on.
    for (const Face& fc : faces) s.Add(fc.name, PaintPortrait(fc), 0.5f, 0.5f);
    out.push_back(s);
}

}  // namespace artgen
