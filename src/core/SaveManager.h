#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/AccountData.h"
#include "core/PlayerData.h"

class PlayerRecordSource;

/// Writes, reads and deletes the two save files ("/player.dat", "/account.dat") in the persistent data
/// folder and hands the account's bytes to the cloud. Writes are atomic: a failed one keeps the old file.
class SaveManager {
  public:
    /// What a load found: a record, nothing (no file, or a record of another class), or an error that the
    /// asking action must stop on. The file is never rewritten by a load.
    template <class Record>
    struct Loaded {
        std::optional<Record> record;
        std::string error;
        bool Failed() const { return !error.empty(); }
    };

    /// A save file or cloud copy bigger than this cannot be a record (a full one is under 2 KiB).
    static constexpr size_t kMaxRecordBytes = 1u << 20;

    /// The folder the files live in (their names are appended as "/player.dat"): the platform's
    /// persistent data folder unless one is set here (tests, tools; empty to go back).
    static void SetDataFolder(std::string folder);
    static std::string DataFolder();
    static std::string PlayerPath();
    static std::string AccountPath();

    /// How a player save finds the live player; none (the default) means no player exists.
    static void SetPlayerSource(std::function<const PlayerRecordSource*()> find);
    /// The next dialogue line of each character, Mentor .. Adventurer; zeros until set.
    static void SetDialogIndexSource(std::function<std::vector<int32_t>()> source);

    /// Saves the live player; returns at once when there is none or a player save is under way.
    static void SavePlayer();
    /// Saves the account; returns at once when an account save is under way or no account exists.
    static void SaveAccount();
    /// Hands the encoded account to the cloud (GPGSManger::WriteSaveData).
    static void SaveAccountToCloud();
    /// SaveAccount, SaveAccountToCloud, then SavePlayer when a player exists: the save used in play.
    static void AccountAutoSave();

    static Loaded<PlayerData> LoadPlayer();
    static Loaded<AccountData> LoadAccount();
    /// Decodes a cloud copy: none for absent bytes; any record but an AccountData is an error.
    static Loaded<AccountData> LoadCloudData(const std::vector<uint8_t>* bytes);
    static std::vector<uint8_t> SerializeToByteArray(const AccountData& account);
    /// Deletes "/player.dat" (nothing to do when it is absent).
    static void DeletePlayer();

    static bool PlayerFileExists();
    static bool AccountFileExists();
    /// True only while the player file is being written.
    static bool IsSaving() { return _isSaving; }
    /// True only while the account file is being written.
    static bool IsSavingAccount() { return _isSavingAccount; }

    /// The main menu's start-up step: signs in to the cloud and, when that succeeds and the device has no
    /// account file, reads the cloud account into AccountManager and writes the account file.
    /// `onFirstTime` runs when the cloud holds no account yet (a successful read of 0 bytes). A read that
    /// fails or cannot be decoded loads and writes nothing and turns cloud commits off for the session.
    static void SyncAccountFromCloud(std::function<void()> onFirstTime);

    /// The account record the live account would save now (none without an AccountManager).
    static std::optional<AccountData> BuildAccountData();

  private:
    static bool _isSaving;
    static bool _isSavingAccount;
};
