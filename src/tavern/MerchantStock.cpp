#include "tavern/MerchantStock.h"

#include "tavern/NPCInventory.h"

namespace {
void AddAll(NPCInventory& stock, const std::vector<Item*>& list) {
    for (Item* item : list) stock.AddItem(item);
}
}  // namespace

void MerchantStock::AddForLevel(NPCInventory& stock, int level) const {
    if (level >= 2) AddAll(stock, List2);
    if (level >= 3) AddAll(stock, List3);
}

void MerchantStock::AddOnReaching(NPCInventory& stock, int level) const {
    if (level == 2) AddAll(stock, List2);
    if (level == 3) AddAll(stock, List3);
}

const std::vector<Item*>* MerchantStock::NextList(int level) const {
    if (level == 1) return &List2;
    if (level == 2) return &List3;
    return nullptr;
}
