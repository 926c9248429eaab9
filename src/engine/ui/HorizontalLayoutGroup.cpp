/*
 * Registers the row group, whose Arrange is inline in the header.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine::ui {

REGISTER_COMPONENT(HorizontalLayoutGroup);

}  // namespace engine::ui
