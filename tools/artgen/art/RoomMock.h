#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/Shape.h"
#include "core/Sheet.h"

namespace artgen {

/// A small room laid out from a tile sheet with a few sprites standing in it (feet at the given points),
/// used to judge how the pieces look together.
Canvas RoomMock(const std::vector<Sheet>& all, const std::string& tiles,
                const std::vector<std::pair<std::string, V2>>& props);

}  // namespace artgen
