// The low-health warning: a red glow that darkens the screen's edges and leaves its middle clear,
// stretched over the whole screen.
#include <algorithm>
#include <cmath>

#include "art/Art.h"

namespace artgen {

void BuildWarning(std::vector<Sheet>& out) {
    constexpr int w = 160, h = 90;
    Canvas img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance to the nearest edge as a share of the short side, softened at the corners.
            const float dx = std::min(x + 0.5f, w - x - 0.5f) / h;
            const float dy = std::min(y + 0.5f, h - y - 0.5f) / h;
            const float d = std::min(dx, dy) * 0.7f + std::sqrt(dx * dy) * 0.3f;
            const float a = std::clamp(1.0f - d / 0.28f, 0.0f, 1.0f);
            if (a <= 0) continue;
            img.Set(x, y, Rgba{170, 12, 10, ClampByte(a * a * 230)});
        }
    Sheet s("warning");
    s.Add("edge", img);
    out.push_back(std::move(s));
}

}  // namespace artgen
