/*
 * Registers RectMask as a component; the class declares no fields itself.
 */
#include "engine/ui/RectMask.h"

namespace engine::ui {

REGISTER_COMPONENT(RectMask);

}  // namespace engine::ui
