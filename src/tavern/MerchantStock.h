#pragma once
#include <vector>

class Item;
class NPCInventory;
namespace engine {
class Component;
}

/// The two lists a merchant's stock gains with its level: List2 at level 2, List3 at level 3 (and,
/// for the master, at every level above).
struct MerchantStock {
    std::vector<Item*> List2;
    std::vector<Item*> List3;

    /// What a merchant of that level sells beyond its basic stock, appended to it.
    void AddForLevel(NPCInventory& stock, int level) const;
    /// What reaching that level adds.
    void AddOnReaching(NPCInventory& stock, int level) const;
    /// What the next level adds: List2 at level 1, List3 at level 2, none otherwise.
    const std::vector<Item*>* NextList(int level) const;
    /// Every entry of the basic stock and both lists is an item (contracts: a contract), else a load
    /// error naming the merchant's object and the list. False on a fault.
    bool Check(const engine::Component& where, const std::vector<Item*>& basic, bool contracts) const;
};
