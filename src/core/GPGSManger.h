#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/CloudSavedGames.h"

/// The account's cloud copy, over the platform's cloud saved-games service. Everything is static; answers
/// arrive later on the main thread.
class GPGSManger {
  public:
    static constexpr const char* DEFAULT_SAVE_NAME = "com.copperwillowgate.emberhollow.save";

    using Status = CloudSavedGames::RequestStatus;
    using Metadata = CloudSavedGames::Metadata;
    using Clock = std::chrono::steady_clock;

    /// The service to use (chosen at start-up). Without one, Initialize uses the local folder service in
    /// "cloud/" under the data folder.
    static void SetService(std::shared_ptr<CloudSavedGames> service);
    static CloudSavedGames* Service();

    /// True when the service exists and the player is signed in.
    static bool IsAuthenticated();
    /// Activates the service with saved games enabled and starts counting play time.
    static void Initialize();
    /// True once Initialize has run (since the last Reset).
    static bool Initialized();
    /// Signs the player in; on success keeps the saved-game client. Then `onAuth(success)`.
    static void Auth(std::function<void(bool)> onAuth);
    /// Opens a saved game, the most recently saved version winning a conflict. Not signed in: answers at
    /// once with AuthenticationError and no metadata.
    static void OpenSaveData(const std::string& fileName,
                             std::function<void(Status, const Metadata*)> onDataOpen);
    /// Opens then reads a saved game, keeping its metadata as the open one. Not signed in: answers at once
    /// with AuthenticationError and no data. A failed open never calls `onDataRead`; it calls
    /// `onOpenFailed` when given.
    static void ReadSaveData(const std::string& fileName,
                             std::function<void(Status, const std::vector<uint8_t>*)> onDataRead,
                             std::function<void(Status)> onOpenFailed = nullptr);
    /// Commits the bytes to DEFAULT_SAVE_NAME (opening it first when none is open) with the description
    /// "Saved game at <local time>" and the played time. Skipped when not signed in, for no bytes, and
    /// once commits are suspended.
    static void WriteSaveData(const std::vector<uint8_t>& bytes);

    /// Stops cloud commits for the rest of the process, so an unread cloud copy is never overwritten.
    static void SuspendCommits(const std::string& reason);
    static bool CommitsSuspended();

    /// Total played time the next commit would store, in ms (from the open metadata and our last commit).
    static int64_t PlayedTimeMs();
    /// The monotonic clock play time is counted on (tests replace it).
    static void SetClock(std::function<Clock::time_point()> now);
    /// Forgets the service, the client, the open metadata and the suspension (tests).
    static void Reset();

  private:
    static void Commit(const Metadata& open, const std::vector<uint8_t>& bytes);
};
