/*
 * Copies the account's state into a plain record and turns that record into bytes and back through
 * NrbfRecord.
 */
#include "core/AccountData.h"

#include <cmath>

#include "core/AccountManager.h"
#include "core/NrbfRecord.h"
#include "engine/core/Log.h"

AccountData::AccountData(const AccountManager& account, std::span<const int32_t> dialog) {
    renown = account.Renown();
    keeper_lvl = account.KeeperLevel();
    smith_lvl = account.SwithLevel();
    master_lvl = account.MasterLevel();
    dialogIndexes.assign(kDialogCharacters, 0);
    // Missing dialogue entries stay 0 and extra ones are dropped, so a gathered record has exactly
    // six.
    for (size_t i = 0; i < kDialogCharacters && i < dialog.size(); ++i) dialogIndexes[i] = dialog[i];
}

std::vector<uint8_t> AccountData::Encode() const {
    std::vector<uint8_t> out;
    NrbfRecord::Encode(*this, out);
    return out;
}

NrbfSchema::Match AccountData::Decode(std::span<const uint8_t> bytes, AccountData& out, std::string& error) {
    const auto match = NrbfRecord::Decode(bytes, out, error);
    // Checked only after a successful decode; infinities are replaced too, before they can reach
    // the account.
    if (match == NrbfSchema::Match::Ok && !std::isfinite(out.renown)) {
        engine::Log::Warning("Saved account renown is not a number; read as 0");
        out.renown = 0.0f;
    }
    return match;
}

const NrbfSchema& AccountData::Schema() {
    return NrbfRecord::Schema<AccountData>();
}
