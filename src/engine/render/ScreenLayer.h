#pragma once
#include <vector>

namespace engine {

class ScreenDrawList;

/// Something drawn in screen space after the world and its lights (UI canvases, overlays). Layers
/// register themselves while they exist and are drawn in ascending screenOrder(), ties in creation order,
/// by every frame any renderer draws (window or screenshot).
class ScreenLayer {
  public:
    ScreenLayer();
    virtual ~ScreenLayer();
    ScreenLayer(const ScreenLayer&) = delete;
    ScreenLayer& operator=(const ScreenLayer&) = delete;

    /// Lower draws first (further back).
    virtual int screenOrder() const { return 0; }
    /// Whether to draw this frame (an inactive canvas returns false).
    virtual bool screenVisible() const { return true; }
    /// Draw in screen pixels.
    virtual void DrawScreen(ScreenDrawList& list) = 0;

    /// Live layers sorted for drawing.
    static void Collect(std::vector<ScreenLayer*>& out);

  private:
    unsigned long long _serial;
};

}  // namespace engine
