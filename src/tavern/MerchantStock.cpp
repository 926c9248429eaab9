/*
 * Picks which of two extra lists a stock gains at a level, and checks that the entries are of the
 * right kind. AddForLevel is cumulative and suits a freshly loaded stock; AddOnReaching adds a
 * single step to a stock already filled, and NextList shows that step in advance without touching
 * the stock.
 */
#include "tavern/MerchantStock.h"

#include <string>

#include "items/Contract.h"
#include "items/ItemSlot.h"
#include "tavern/NPCInventory.h"

namespace {
void AddAll(NPCInventory& stock, const std::vector<Item*>& list) {
    for (Item* item : list) stock.AddItem(item);
}
}  // namespace

void MerchantStock::AddForLevel(NPCInventory& stock, int level) const {
    // Level 3 adds both lists, List2 first; level 1 adds neither.
    if (level >= 2) AddAll(stock, List2);
    if (level >= 3) AddAll(stock, List3);
}

void MerchantStock::AddOnReaching(NPCInventory& stock, int level) const {
    // Exact matches, since List2 already came with level 2: reaching 3 adds List3 alone, reaching
    // 4 adds nothing.
    if (level == 2) AddAll(stock, List2);
    if (level == 3) AddAll(stock, List3);
}

const std::vector<Item*>* MerchantStock::NextList(int level) const {
    if (level == 1) return &List2;
    if (level == 2) return &List3;
    return nullptr;
}

bool MerchantStock::Check(const engine::Component& where, const std::vector<Item*>& basic, bool contracts) const {
    // A fault only clears this flag and the scan goes on, so later bad entries are reported too,
    // each by list and index such as "List2[0]".
    bool ok = true;
    const std::pair<const char*, const std::vector<Item*>*> lists[] = {{"items", &basic}, {"List2", &List2}, {"List3", &List3}};
    for (const auto& [name, list] : lists) {
        for (size_t i = 0; i < list->size(); ++i) {
            const Item* item = (*list)[i];
            const std::string at = std::string(name) + "[" + std::to_string(i) + "]";
            if (!item) {
                ItemSlot::ReportFault(where, at + " names no item");
                ok = false;
            } else if ((dynamic_cast<const Contract*>(item) != nullptr) != contracts) {
                ItemSlot::ReportFault(where, at + " '" + item->itemName + "' " +
                                                 (contracts ? "is no contract: the master offers contracts only"
                                                            : "is a contract: merchants sell items only"));
                ok = false;
            }
        }
    }
    return ok;
}
