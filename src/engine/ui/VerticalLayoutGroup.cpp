/*
 * Registers the layout group that arranges its children along axis 1.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {

REGISTER_COMPONENT(VerticalLayoutGroup);

}  // namespace engine::ui
