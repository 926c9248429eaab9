#pragma once
#include <vector>

class Item;

/// A merchant whose stock grows with its level: what the next level adds, for the upgrade preview.
class IStockLists {
  public:
    virtual ~IStockLists() = default;
    /// List2 at level 1, List3 at level 2, none otherwise.
    virtual const std::vector<Item*>* GetList() const = 0;
};
