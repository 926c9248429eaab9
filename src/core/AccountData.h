#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/NrbfSchema.h"

class AccountManager;

/// The saved account: what survives from one adventurer to the next.
class AccountData {
  public:
    static constexpr const char* kClassName = "AccountData";
    /// Dialogue positions, one per character in the order Mentor .. Adventurer.
    static constexpr size_t kDialogCharacters = 6;

    float renown = 0.0f;
    int32_t keeper_lvl = 1;
    int32_t smith_lvl = 1;
    int32_t master_lvl = 1;
    std::vector<int32_t> dialogIndexes = std::vector<int32_t>(kDialogCharacters, 0);

    /// A fresh account (filled by decoding).
    AccountData() = default;
    /// Gathers renown and levels from the account and the next dialogue line of each character.
    AccountData(const AccountManager& account, std::span<const int32_t> dialogIndexes);

    std::vector<uint8_t> Encode() const;
    /// Decodes a stream: Ok, OtherClass, or Malformed with the reason in `error`. A renown that is not a
    /// finite number loads as 0 (with a warning).
    static NrbfSchema::Match Decode(std::span<const uint8_t> bytes, AccountData& out, std::string& error);
    static const NrbfSchema& Schema();

    bool operator==(const AccountData&) const = default;

    template <class Self, class V>
    static void Members(Self& r, V&& v) {
        v("renown", r.renown);
        v("keeper_lvl", r.keeper_lvl);
        v("smith_lvl", r.smith_lvl);
        v("master_lvl", r.master_lvl);
        v("dialogIndexes", r.dialogIndexes);
    }
};
