#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "items/Item.h"

/// A quest carried like an item. Contracts share the items' ID space but stay below 100 (3 is the
/// boss's). The kinds and their bookkeeping build on this base.
class Contract : public Item {
  public:
    EH_ASSET_KIND(Contract)

    enum class contractType : int { Regular = 0, Major = 1 };

    void Fields(engine::FieldVisitor& v) override;
    /// Item's checks with IDs 0 to 99, and a positive aim.
    void Validate(engine::AssetCheck& check) const override;

    /// Nothing in the base.
    virtual void StartContract() {}

    contractType type = contractType::Regular;
    int _currentScore = 0;
    int AimScore = 10;
};

template <>
struct engine::EnumNames<Contract::contractType> {
    static constexpr std::pair<Contract::contractType, std::string_view> values[] = {
        {Contract::contractType::Regular, "Regular"}, {Contract::contractType::Major, "Major"}};
};
