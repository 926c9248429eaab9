#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

class NPCInventory;
class TradeSlot;
namespace engine {
class GameObject;
class Template;
}  // namespace engine

/// The goods cells of the trade and contract windows: rows of four made from a cell template as the
/// stock outgrows them, each new cell wired by the caller; cell i shows stock item i, the rest empty.
class GoodsGrid {
  public:
    static constexpr int kRowCells = 4;
    static constexpr float kRowHeight = 80.0f;

    /// Adds rows until every stock item has a cell; with `growParent` the parent becomes one row taller
    /// per row added (the contract window's grid keeps its size and scrolls).
    static void Grow(std::vector<engine::Ref<TradeSlot>>& cells, const engine::Template* cell,
                     engine::GameObject* parent, size_t needed, bool growParent,
                     const std::function<void(TradeSlot&)>& wire);
    static void Draw(const std::vector<engine::Ref<TradeSlot>>& cells, const NPCInventory* stock);
    /// The goods cells already under `parent`, marked as goods.
    static void Collect(std::vector<engine::Ref<TradeSlot>>& cells, engine::GameObject* parent);
};
