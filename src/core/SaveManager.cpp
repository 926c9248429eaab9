/*
 * Moves the player and account records between the live game, two files in the data folder and the
 * cloud saved game. Saving takes a snapshot of the live objects, encodes it and writes it; loading
 * reads, decodes and returns a result without touching the live game. The cloud sync alone goes
 * further: when no account file exists it loads the cloud copy into the live account and then
 * saves that to disk. The player and dialog sources are functions set from outside, so a save
 * without a player source does nothing.
 */
#include "core/SaveManager.h"

#include <utility>

#include "core/AccountManager.h"
#include "core/GPGSManger.h"
#include "core/PlayerRecordSource.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileAccess.h"
#include "engine/platform/PersistentData.h"

using engine::FileAccess;
using engine::Log;

bool SaveManager::_isSaving = false;
bool SaveManager::_isSavingAccount = false;

namespace {

std::string g_folder;  // set by tests and tools; the platform's folder otherwise
std::function<const PlayerRecordSource*()> g_playerSource;
std::function<std::vector<int32_t>()> g_dialogIndexSource;

// Clears a save flag however the save ends.
class FlagGuard {
  public:
    // The caller must test the flag first: a guard made while another save holds the same flag
    // would clear it too early.
    explicit FlagGuard(bool& flag) : _flag(flag) { _flag = true; }
    ~FlagGuard() { _flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

  private:
    bool& _flag;
};

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // With an empty folder the path would come out as "/player.dat", at the root of the file
    // system, so the write is refused before it is tried.
    if (SaveManager::DataFolder().empty()) {
        Log::Error("Could not save " + path + ": no data folder is set");
        return false;
    }
    std::string error;
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::AtomicFile::Write(path, data, &error)) {
        Log::Error("Could not save " + path + ": " + error);
        return false;
    }
    return true;
}

// There are three outcomes for the caller to tell apart: a record; an error, which is also logged;
// or neither, when the file is missing or holds another class. The record type must supply Decode
// and kClassName.
template <class Record>
SaveManager::Loaded<Record> LoadFile(const std::string& path) {
    SaveManager::Loaded<Record> result;
    if (SaveManager::DataFolder().empty()) {
        result.error = "no data folder is set";
        Log::Error("Could not load " + path + ": " + result.error);
        return result;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    switch (FileAccess::Read(path, SaveManager::kMaxRecordBytes, bytes, error)) {
        case FileAccess::ReadStatus::Missing:
            return result;
        case FileAccess::ReadStatus::TooLarge:
            result.error = path + " is larger than 1 MiB";
            break;
        case FileAccess::ReadStatus::Failed:
            result.error = error;
            break;
        case FileAccess::ReadStatus::Ok: {
            Record record;
            switch (Record::Decode(bytes, record, error)) {
                case NrbfSchema::Match::Ok:
                    result.record = std::move(record);
                    return result;
                case NrbfSchema::Match::OtherClass:
                    Log::Warning(path + " does not hold a " + Record::kClassName + "; treated as missing");
                    return result;
                case NrbfSchema::Match::Malformed:
                    result.error = "cannot decode " + path + ": " + error;
                    break;
            }
            // The breaks inside the inner switch leave only that one; this one leaves the outer
            // switch, so a malformed record reaches the shared error log below like the other
            // failures.
            break;
        }
    }
    Log::Error("Could not load save: " + result.error);
    return result;
}

}  // namespace

void SaveManager::SetDataFolder(std::string folder) {
    g_folder = std::move(folder);
}
std::string SaveManager::DataFolder() {
    return g_folder.empty() ? engine::PersistentData::Path().string() : g_folder;
}
std::string SaveManager::PlayerPath() {
    return DataFolder() + "/player.dat";
}
std::string SaveManager::AccountPath() {
    return DataFolder() + "/account.dat";
}

// The function is kept and called anew at each save, so the player may come and go in between; it
// returns null while there is none.
void SaveManager::SetPlayerSource(std::function<const PlayerRecordSource*()> find) {
    g_playerSource = std::move(find);
}
void SaveManager::SetDialogIndexSource(std::function<std::vector<int32_t>()> source) {
    g_dialogIndexSource = std::move(source);
}

void SaveManager::SavePlayer() {
    const PlayerRecordSource* live = g_playerSource ? g_playerSource() : nullptr;
    // Without a live player nothing is written and the file on disk stays as it was.
    if (!live || _isSaving) return;
    FlagGuard saving(_isSaving);
    const PlayerData record(*live);
    // A failed write is only logged; the caller is not told.
    WriteFile(PlayerPath(), record.Encode());
}

std::optional<AccountData> SaveManager::BuildAccountData() {
    // Without a live account, saving defaults would overwrite the real account.
    AccountManager* account = AccountManager::Instance.Get();
    if (!account) return std::nullopt;
    // With no dialog source set, the account is built with an empty list.
    const std::vector<int32_t> dialog = g_dialogIndexSource ? g_dialogIndexSource() : std::vector<int32_t>();
    return AccountData(*account, dialog);
}

void SaveManager::SaveAccount() {
    if (_isSavingAccount) return;
    FlagGuard saving(_isSavingAccount);
    const auto record = BuildAccountData();
    if (!record) {
        Log::Warning("Account not saved: no account manager exists");
        return;
    }
    WriteFile(AccountPath(), record->Encode());
}

void SaveManager::SaveAccountToCloud() {
    const auto record = BuildAccountData();
    // Quiet, unlike SaveAccount, which logs a warning for the same case; AccountAutoSave calls
    // both, so a missing account is reported once.
    if (!record) return;
    GPGSManger::WriteSaveData(SerializeToByteArray(*record));
}

void SaveManager::AccountAutoSave() {
    SaveAccount();
    SaveAccountToCloud();
    if (g_playerSource && g_playerSource()) SavePlayer();
}

SaveManager::Loaded<PlayerData> SaveManager::LoadPlayer() {
    return LoadFile<PlayerData>(PlayerPath());
}
SaveManager::Loaded<AccountData> SaveManager::LoadAccount() {
    return LoadFile<AccountData>(AccountPath());
}

// Null bytes give an empty result with no error. Another class is an error here, while for a file
// it counts as missing. Nothing is logged, so the caller has to report `error`.
SaveManager::Loaded<AccountData> SaveManager::LoadCloudData(const std::vector<uint8_t>* bytes) {
    Loaded<AccountData> result;
    if (!bytes) return result;
    // Checked before decoding, so an oversized copy never reaches the decoder; exactly
    // kMaxRecordBytes is still accepted.
    if (bytes->size() > kMaxRecordBytes) {
        result.error = "the cloud copy is larger than 1 MiB";
        return result;
    }
    AccountData record;
    std::string error;
    switch (AccountData::Decode(*bytes, record, error)) {
        case NrbfSchema::Match::Ok:
            result.record = std::move(record);
            break;
        case NrbfSchema::Match::OtherClass:
            result.error = "the cloud copy does not hold an AccountData";
            break;
        case NrbfSchema::Match::Malformed:
            result.error = "cannot decode the cloud copy: " + error;
            break;
    }
    return result;
}

std::vector<uint8_t> SaveManager::SerializeToByteArray(const AccountData& account) {
    return account.Encode();
}

void SaveManager::DeletePlayer() {
    if (DataFolder().empty()) return;
    std::string error;
    if (!FileAccess::Remove(PlayerPath(), error)) Log::Error("Could not delete the player save: " + error);
}

bool SaveManager::PlayerFileExists() {
    return !DataFolder().empty() && FileAccess::Exists(PlayerPath());
}
bool SaveManager::AccountFileExists() {
    return !DataFolder().empty() && FileAccess::Exists(AccountPath());
}

// Works through callbacks: sign in, read the saved game, decode it, load it into the live account,
// write the file. `onFirstTime` runs only when the read succeeds and the saved game is empty. A
// read, open or decoding failure ends in SuspendCommits.
void SaveManager::SyncAccountFromCloud(std::function<void()> onFirstTime) {
    GPGSManger::Auth([onFirstTime = std::move(onFirstTime)](bool success) {
        // A failed sign-in or an account already on disk ends the sync here, without a read and
        // without suspending commits.
        if (!success || AccountFileExists()) return;
        const std::string name = GPGSManger::DEFAULT_SAVE_NAME;
        GPGSManger::ReadSaveData(
            name,
            [name, onFirstTime](GPGSManger::Status status, const std::vector<uint8_t>* bytes) {
                // The answer comes later: an account written meanwhile is newer than the cloud's.
                if (AccountFileExists()) return;
                if (status != GPGSManger::Status::Success || !bytes) {
                    GPGSManger::SuspendCommits("the saved game " + name + " could not be read");
                    return;
                }
                // Empty differs from null: null was handled above as a failed read, while empty
                // means there is no saved account yet. It has to be caught before decoding, which
                // expects a record.
                if (bytes->empty()) {
                    if (onFirstTime) onFirstTime();
                    return;
                }
                // Runs inside the service's answer: a decoding fault stops here, with nothing loaded or
                // written.
                const auto loaded = LoadCloudData(bytes);
                if (!loaded.record) {
                    Log::Error("Could not load the cloud saved game " + name + ": " + loaded.error);
                    GPGSManger::SuspendCommits("the saved game " + name + " could not be decoded");
                    return;
                }
                // Looked up when the answer arrives, not when the sync starts, since the manager
                // may have come or gone while waiting.
                AccountManager* account = AccountManager::Instance.Get();
                if (!account) {
                    Log::Warning("Cloud account not loaded: no account manager exists");
                    return;
                }
                account->LoadData(*loaded.record);
                // Must follow LoadData, because SaveAccount builds its record from the live
                // account. Once the file exists, later syncs stop at their first check.
                SaveAccount();
            },
            [name](GPGSManger::Status) {
                GPGSManger::SuspendCommits("the saved game " + name + " could not be opened");
            });
    });
}
