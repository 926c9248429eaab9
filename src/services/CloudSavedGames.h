#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// A cloud saved-games service with player sign-in. Every answer comes later, on the main thread,
/// never inside the call that asked.
class CloudSavedGames {
  public:
    enum class RequestStatus {
        Success,
        TimeoutError,
        InternalError,
        AuthenticationError,  ///< the player is not signed in
        BadInputError,        ///< a bad name, or a saved game that is not open
    };
    enum class ConflictStrategy { UseMostRecentlySaved };
    enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

    struct Metadata {
        std::string filename;
        std::string description;
        int64_t totalTimePlayedMs = 0;
        int64_t lastModifiedMs = 0;  ///< wall-clock time of the last commit (ms since 1970)
        uint64_t openToken = 0;      ///< 0 when the saved game is not open
        bool IsOpen() const { return openToken != 0; }
    };

    struct MetadataUpdate {
        std::string description;
        int64_t playedTimeMs = 0;
    };

    using AuthCallback = std::function<void(bool success)>;
    using OpenCallback = std::function<void(RequestStatus, const Metadata&)>;
    using ReadCallback = std::function<void(RequestStatus, const std::vector<uint8_t>&)>;
    using CommitCallback = std::function<void(RequestStatus, const Metadata&)>;

    virtual ~CloudSavedGames() = default;

    /// Turns the service on with saved games enabled.
    virtual void Activate() = 0;
    /// Signs the local player in.
    virtual void Authenticate(AuthCallback onDone) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Opens the named saved game, creating it empty when new; conflicting versions are resolved by
    /// `strategy`. The metadata stays open for reads and commits.
    virtual void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                                     ConflictStrategy strategy, OpenCallback onDone) = 0;
    virtual void ReadBinaryData(const Metadata& open, ReadCallback onDone) = 0;
    /// Stores `data` with the update; answers with the saved game's new metadata (still open).
    virtual void CommitUpdate(const Metadata& open, const MetadataUpdate& update,
                              const std::vector<uint8_t>& data, CommitCallback onDone) = 0;
};
