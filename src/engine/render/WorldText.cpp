/*
 * Builds a text style from the component's fields and hands it to the painter with a simplified
 * transform.
 */
#include "engine/render/WorldText.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldPainter.h"

namespace engine {
REGISTER_COMPONENT(WorldText);

void WorldText::Fields(FieldVisitor& v) {
    v("text", text);
    v("fontSize", fontSize);
    v("characterSize", characterSize);
    v("color", color);
    v("alignment", alignment);
    v("font", font);
    v("bold", bold);
    v("lit", lit);
    SortingFields(v);
}

void WorldText::Draw(WorldPainter& painter) {
    TextStyle style;
    style.font.font = font;
    style.font.bold = bold;
    style.color = color;
    style.alignment = alignment;
    // Upright and unmirrored: only the position and the scale's size follow the object.
    const Affine2D& w = transform().World();
    const Vec2 scale = transform().lossyScale();
    // Rotation terms are not copied from the world matrix. DrawText takes lengths of the matrix
    // columns, so a negative scale changes neither the size nor the reading direction.
    Affine2D m;
    m.a = scale.x;
    m.d = scale.y;
    m.tx = w.tx;
    m.ty = w.ty;
    painter.DrawText(text, style, fontSize * characterSize, {0, 0}, m);
}

}  // namespace engine
