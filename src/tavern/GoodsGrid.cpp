/*
 * Keeps a grid of cells in step with a merchant's stock. Collect gathers the cells already placed,
 * Grow adds rows until there are enough, and Draw puts item i in cell i. Cells are not removed
 * when the stock shrinks; Draw empties the surplus. Grow has to come before Draw, because items
 * beyond the last cell are not shown.
 */
#include "tavern/GoodsGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "tavern/NPCInventory.h"
#include "tavern/TradeSlot.h"

void GoodsGrid::Grow(std::vector<engine::Ref<TradeSlot>>& cells, const engine::Template* cell,
                     engine::GameObject* parent, size_t needed, bool growParent,
                     const std::function<void(TradeSlot&)>& wire) {
    if (!cell || !parent) return;
    while (cells.size() < needed) {
        if (growParent)
            if (auto* rect = parent->GetComponent<engine::ui::RectTransform>()) {
                const engine::Vec2 size = rect->sizeDelta();
                rect->SetSizeDelta({size.x, size.y + kRowHeight});
            }
        // Whole rows are added, so the count can pass needed. If kRowCells were 4, going from 4
        // cells to 9 needed would make two rows, 12 cells.
        for (int i = 0; i < kRowCells; ++i) {
            engine::GameObject* made = engine::Instantiate(cell, &parent->transform());
            auto* slot = made ? made->GetComponent<TradeSlot>() : nullptr;
            if (!slot) return;  // a template without a cell: the fault is reported where it loads
            slot->tradeSlotType = TradeSlotType::NPC;
            if (wire) wire(*slot);
            cells.push_back(slot);
        }
    }
}

void GoodsGrid::Draw(const std::vector<engine::Ref<TradeSlot>>& cells, const NPCInventory* stock) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        Item* item = stock && i < stock->items.size() ? stock->items[i] : nullptr;
        cells[i]->Set(item, item ? 1 : 0);
    }
}

void GoodsGrid::Collect(std::vector<engine::Ref<TradeSlot>>& cells, engine::GameObject* parent) {
    if (cells.empty() && parent)
        for (auto* slot : parent->GetComponentsInChildren<TradeSlot>(true)) cells.push_back(slot);
    // Cells listed in the data need the NPC mark too, since ContractTradeWindow::Trade uses it to
    // tell taking from dropping.
    for (auto& slot : cells)
        if (slot) slot->tradeSlotType = TradeSlotType::NPC;
}
