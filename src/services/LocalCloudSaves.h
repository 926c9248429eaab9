#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "services/CloudSavedGames.h"

namespace engine {
class World;
}

/// The cloud saved-games service kept in a folder (which may be a synced one): one file per saved game,
/// "<name>.cloud". Copies a sync tool leaves beside it ("<name>.sync-conflict-1.cloud", "<name> (1).cloud")
/// are conflicting versions: opening keeps the most recently saved one and removes the others.
/// Answers are delivered on the main thread after the current world's next Update phase.
class LocalCloudSaves : public CloudSavedGames, public engine::WorldSystem {
  public:
    /// Settings store key: 0 keeps the player signed out (integer, 1 when absent).
    static constexpr const char* kSignedInSetting = "cloudSignedIn";

    explicit LocalCloudSaves(std::string folder);
    ~LocalCloudSaves() override;

    /// The service the game uses: signed in unless the setting says 0 or the run is --offline.
    static std::shared_ptr<LocalCloudSaves> CreateDefault(std::string folder);

    /// Whether sign-in succeeds (the player's cloud account is available).
    void SetSignedIn(bool signedIn);
    /// Moves the saved games to another folder; games open in the old one are closed.
    void SetFolder(std::string folder);
    const std::string& Folder() const { return _folder; }
    /// Answers waiting for delivery.
    size_t PendingAnswers() const { return _pending.size(); }

    void Activate() override;
    void Authenticate(AuthCallback onDone) override;
    bool IsAuthenticated() const override { return _authenticated; }
    void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                             ConflictStrategy strategy, OpenCallback onDone) override;
    void ReadBinaryData(const Metadata& open, ReadCallback onDone) override;
    void CommitUpdate(const Metadata& open, const MetadataUpdate& update, const std::vector<uint8_t>& data,
                      CommitCallback onDone) override;

    // WorldSystem
    void OnAfterUpdate() override;
    void OnWorldTeardown() override;

    /// A saved game's name is letters, digits, '.', '_' and '-', not starting with '.'.
    static bool IsValidName(const std::string& name);

  private:
    struct Stored {
        Metadata metadata;
        std::vector<uint8_t> data;
    };
    void Post(std::function<void()> answer);
    std::string PathOf(const std::string& name) const;
    bool Load(const std::string& path, Stored& out, std::string& error) const;
    bool Store(const std::string& path, const Stored& stored, std::string& error) const;
    RequestStatus Open(const std::string& name, Metadata& out);
    bool IsOpenToken(const Metadata& m) const;

    std::string _folder;
    bool _active = false;
    bool _signedIn = true;
    bool _authenticated = false;
    uint64_t _nextToken = 0;
    std::map<uint64_t, std::string> _open;  // open token -> saved game name
    std::vector<std::function<void()>> _pending;
    engine::World* _world = nullptr;
};
