#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::ui {

/// Sizes a layout group should give this element (negative: not set, the element's graphic decides),
/// or ignoreLayout to keep it out of the group altogether.
class LayoutElement : public Component {
  public:
    EH_COMPONENT(LayoutElement)
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine::ui
