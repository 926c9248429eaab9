#pragma once
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"
#include "items/Tier.h"
#include "stats/ModifierSource.h"

namespace engine {
class AssetCheck;
class FieldVisitor;
}  // namespace engine

/// An item of the catalogue (data/assets/items): treasures and goods as they are, and the base of every
/// other kind. Items are shared, never copied: inventories, slots and the world hold the catalogue's own
/// objects, and an item carries no per-holder state (a slot counts its units).
class Item : public engine::DataAsset {
  public:
    EH_ASSET_KIND(Item)

    /// The data fields, in the order data files list them.
    void Fields(engine::FieldVisitor& v) override;
    /// An ID below 100, a stack size below 1 or a negative price is a load error.
    void Validate(engine::AssetCheck& check) const override;

    /// The item itself: whoever stores an item stores this.
    virtual Item* GetCopy() { return this; }
    /// Nothing for a plain item.
    virtual void Use() {}
    /// Nothing in every kind.
    virtual void MoveToQuickAccess() {}

    int Price() const { return price; }
    /// The localized name: the key is itemName with every blank replaced by "_".
    std::string ItemName() const;
    void ItemName(std::string name) { itemName = std::move(name); }
    /// The localized text under the name's key followed by "_desc" (the authored description is not shown).
    std::string Description() const;
    void Description(std::string text) { description = std::move(text); }
    const engine::Sprite* Sprite() const { return sprite; }
    int StackMaxSize() const { return stackMaxSize; }
    void StackMaxSize(int size) { stackMaxSize = size; }
    /// The key of the displayed name.
    std::string NameKey() const;
    /// This item as the maker of the modifiers it puts on statistics.
    ModifierSource Source() const { return _source; }

    int ID = 0;
    ::Tier tier = ::Tier::Null;
    int price = 0;
    std::string itemName;
    std::string description;
    const engine::Sprite* sprite = nullptr;
    int stackMaxSize = 1;

  protected:
    /// The checks every kind shares, for an ID that must be at least `minID`.
    void ValidateItem(engine::AssetCheck& check, int minID) const;

  private:
    ModifierSource::Identity _source;
};
