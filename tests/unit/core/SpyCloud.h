/*
 * Wraps the local cloud saves for tests, passing calls on while it counts opens, reads and commits
 * and keeps the metadata of each commit. A test sets a flag to make the next open or commit fail;
 * the flag clears itself when used, so a retry goes through.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/LocalCloudSaves.h"

// The local cloud service with its calls counted and failures injected into its answers.
class SpyCloud : public CloudSavedGames {
  public:
    explicit SpyCloud(std::string folder) : local(std::make_shared<LocalCloudSaves>(std::move(folder))) {}

    // Shared and public, so a test can look at the service behind the spy or keep it beyond the
    // spy's life.
    std::shared_ptr<LocalCloudSaves> local;
    int opens = 0, reads = 0, commits = 0;
    bool failNextOpen = false, failNextCommit = false;
    std::vector<MetadataUpdate> updates;

    void Activate() override { local->Activate(); }
    void Authenticate(AuthCallback onDone) override { local->Authenticate(std::move(onDone)); }
    bool IsAuthenticated() const override { return local->IsAuthenticated(); }
    void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                             ConflictStrategy strategy, OpenCallback onDone) override {
        ++opens;
        // Takes the flag now and not in the callback, so the failure belongs to this request even
        // if the answer comes later or another open is made meanwhile.
        const bool fail = std::exchange(failNextOpen, false);
        local->OpenWithAutomaticConflictResolution(name, source, strategy,
                                                   [fail, onDone](RequestStatus s, const Metadata& m) {
                                                       // Only the status is replaced. The local service has
                                                       // still carried out the open, and its metadata is
                                                       // passed on.
                                                       onDone(fail ? RequestStatus::TimeoutError : s, m);
                                                   });
    }
    void ReadBinaryData(const Metadata& open, ReadCallback onDone) override {
        ++reads;
        local->ReadBinaryData(open, std::move(onDone));
    }
    void CommitUpdate(const Metadata& open, const MetadataUpdate& update, const std::vector<uint8_t>& data,
                      CommitCallback onDone) override {
        ++commits;
        // Recorded before the failure is decided, so updates also holds the rejected commits and
        // keeps pace with the commits count.
        updates.push_back(update);
        if (std::exchange(failNextCommit, false)) {
            // The token is cleared on a copy, since the caller's metadata is const and may be used
            // again for a retry.
            Metadata stale = open;
            stale.openToken = 0;  // the service rejects it, as it would a stale open
            local->CommitUpdate(stale, update, data, std::move(onDone));
            return;
        }
        local->CommitUpdate(open, update, data, std::move(onDone));
    }
};
