#pragma once
#include <string>

#include "core/Canvas.h"

namespace artgen {

/// Draws text in a 3x5 pixel font (letters, digits, '_', '-', '.', '/'); returns the width drawn.
int DrawLabel(Canvas& img, int x, int y, const std::string& text, Rgba colour, int scale = 1);

}  // namespace artgen
