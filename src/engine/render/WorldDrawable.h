#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class WorldPainter;

/// Base of components drawn in the world (sprites, tile layers, particles, trails, world text). Drawn
/// back to front by sorting layer, then sorting order, then creation order. Registered while alive.
class WorldDrawable : public Component {
  public:
    WorldDrawable();
    ~WorldDrawable() override;

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    /// Sets the layer by name; false (a warning, layer unchanged) when it is not declared.
    bool SetSortingLayerName(std::string_view name);
    const std::string& sortingLayerName() const { return sortingLayer.name; }

    /// Active, enabled and with something to draw.
    virtual bool IsVisible() const { return isActiveAndEnabled(); }
    /// Lit drawables are drawn before the 2D lights and darkened by them; unlit ones (labels, damage
    /// numbers) are drawn after, in their own sorted order, at full brightness.
    virtual bool IsLit() const { return true; }
    virtual void Draw(WorldPainter& painter) = 0;

    uint64_t drawSerial() const { return _serial; }
    /// Live drawables, in no particular order (the renderer sorts them).
    static const std::vector<WorldDrawable*>& All();

  protected:
    /// Declares "sortingLayer" and "sortingOrder" for subclasses' Fields.
    void SortingFields(FieldVisitor& v);

  private:
    uint64_t _serial;
    size_t _index;
};

}  // namespace engine
