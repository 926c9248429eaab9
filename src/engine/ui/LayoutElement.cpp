/*
 * Hands the seven settings to a field visitor by name; LayoutGroup reads the values directly when
 * it picks and measures children.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/FieldIO.h"

namespace engine::ui {

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Fields(FieldVisitor& v) {
    v("ignoreLayout", ignoreLayout);
    v("minWidth", minWidth);
    v("minHeight", minHeight);
    v("preferredWidth", preferredWidth);
    v("preferredHeight", preferredHeight);
    v("flexibleWidth", flexibleWidth);
    v("flexibleHeight", flexibleHeight);
}

}  // namespace engine::ui
