#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// A static grid of tiles drawn in one pass: the tiles are baked into one texture whenever they change
/// and drawn as a single quad. Cell (0, 0) has its bottom-left corner on the object's position; x grows
/// right, y up. In data: "tileSprites" (a palette) and "rows" (top row first, one character per cell:
/// '0'-'9' then 'a'-'z' index the palette, ' ' or '.' is empty).
class TileLayer : public WorldDrawable {
  public:
    EH_COMPONENT(TileLayer)

    float cellSize = 1.0f;  ///< world units per cell
    std::vector<const Sprite*> tileSprites;
    std::vector<std::string> rows;

    /// Sets one cell (null clears it); the grid grows to hold it. Negative cells are refused.
    void SetTile(int x, int y, const Sprite* sprite);
    const Sprite* GetTile(int x, int y) const;
    void ClearAllTiles();
    int width() const { return _width; }
    int height() const { return _height; }

    void Awake() override;
    bool IsVisible() const override;
    void Draw(WorldPainter& painter) override;
    void Fields(FieldVisitor& v) override;

  private:
    void ApplyRows();
    void Bake();
    int _width = 0, _height = 0;
    std::vector<const Sprite*> _cells;  // row-major from the bottom row
    std::shared_ptr<Texture> _baked;
    int _texelsPerCell = 32;
    bool _dirty = true;
};

}  // namespace engine
