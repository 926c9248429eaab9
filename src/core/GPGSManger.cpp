/*
 * Keeps the account's saved game in step with a cloud service held in one static State. The order
 * is SetService, if another service is wanted, then Initialize, then Auth; reads and writes are
 * turned away until Auth has stored a client. A read leaves its metadata open, a write commits
 * into that open game or opens the default one first, and each successful commit replaces the
 * metadata for the next. Play time is measured from playMark and added to the largest total known.
 */
#include "core/GPGSManger.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>

#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "services/LocalCloudSaves.h"

using engine::Log;

namespace {

struct State {
    std::shared_ptr<CloudSavedGames> service;
    std::shared_ptr<CloudSavedGames> client;  // kept once the player has signed in
    std::optional<CloudSavedGames::Metadata> open;
    GPGSManger::Clock::time_point playMark{};
    bool initialized = false;
    // Total of the last commit issued, set without waiting for its answer.
    int64_t lastCommittedTotalMs = 0;
    bool suspended = false;
    std::function<GPGSManger::Clock::time_point()> now;
};

State& S() {
    static State state;
    return state;
}

GPGSManger::Clock::time_point Now() {
    return S().now ? S().now() : GPGSManger::Clock::now();
}

std::string LocalTimeText() {
    const std::time_t t = std::time(nullptr);
    char text[32] = "";
    // A null result leaves the text empty instead of passing null to strftime.
    if (const std::tm* local = std::localtime(&t))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local);
    return text;
}

const char* StatusName(GPGSManger::Status s) {
    switch (s) {
        case GPGSManger::Status::Success:
            return "Success";
        case GPGSManger::Status::TimeoutError:
            return "TimeoutError";
        case GPGSManger::Status::InternalError:
            return "InternalError";
        case GPGSManger::Status::AuthenticationError:
            return "AuthenticationError";
        case GPGSManger::Status::BadInputError:
            return "BadInputError";
    }
    return "?";
}

}  // namespace

void GPGSManger::SetService(std::shared_ptr<CloudSavedGames> service) {
    S().service = std::move(service);
    // Client and metadata belong to the old service, so the player must go through Auth again.
    S().client.reset();
    S().open.reset();
}

CloudSavedGames* GPGSManger::Service() {
    return S().service.get();
}

bool GPGSManger::IsAuthenticated() {
    return S().service && S().client && S().service->IsAuthenticated();
}

void GPGSManger::Initialize() {
    if (!S().service) S().service = LocalCloudSaves::CreateDefault(SaveManager::DataFolder() + "/cloud");
    S().service->Activate();
    // Play time counts from here; a second call would drop the time not yet committed.
    S().playMark = Now();
    S().initialized = true;
}

void GPGSManger::Auth(std::function<void(bool)> onAuth) {
    auto service = S().service;
    if (!service) {
        if (onAuth) onAuth(false);
        return;
    }
    // The captured pointer keeps the service alive until it answers. If SetService has chosen
    // another one meanwhile, no client is stored, though onAuth still hears the result.
    service->Authenticate([service, onAuth = std::move(onAuth)](bool success) {
        if (success && S().service == service) S().client = service;
        if (onAuth) onAuth(success);
    });
}

void GPGSManger::OpenSaveData(const std::string& fileName,
                              std::function<void(Status, const Metadata*)> onDataOpen) {
    if (!IsAuthenticated()) {
        if (onDataOpen) onDataOpen(Status::AuthenticationError, nullptr);
        return;
    }
    S().client->OpenWithAutomaticConflictResolution(
        fileName, CloudSavedGames::DataSource::ReadCacheOrNetwork,
        CloudSavedGames::ConflictStrategy::UseMostRecentlySaved,
        [onDataOpen = std::move(onDataOpen)](Status status, const Metadata& metadata) {
            // The pointer is good only during the call, so a callback that needs the metadata
            // later must copy it.
            if (onDataOpen) onDataOpen(status, status == Status::Success ? &metadata : nullptr);
        });
}

void GPGSManger::ReadSaveData(const std::string& fileName,
                              std::function<void(Status, const std::vector<uint8_t>*)> onDataRead,
                              std::function<void(Status)> onOpenFailed) {
    if (!IsAuthenticated()) {
        if (onDataRead) onDataRead(Status::AuthenticationError, nullptr);
        return;
    }
    OpenSaveData(fileName, [onDataRead = std::move(onDataRead), onOpenFailed = std::move(onOpenFailed)](
                               Status status, const Metadata* metadata) {
        // SetService or Reset may have dropped the client while the open was under way.
        if (status != Status::Success || !metadata || !S().client) {
            if (onOpenFailed) onOpenFailed(status);
            return;
        }
        // Kept before the read is answered, so a later write can commit into this game without
        // opening it again.
        S().open = *metadata;
        S().client->ReadBinaryData(*metadata,
                                   [onDataRead](Status readStatus, const std::vector<uint8_t>& data) {
                                       if (onDataRead) onDataRead(readStatus, &data);
                                   });
    });
}

void GPGSManger::WriteSaveData(const std::vector<uint8_t>& bytes) {
    if (!IsAuthenticated() || bytes.empty() || S().suspended) return;
    if (S().open && S().open->IsOpen()) {
        Commit(*S().open, bytes);
        return;
    }
    OpenSaveData(DEFAULT_SAVE_NAME, [bytes](Status status, const Metadata* metadata) {
        if (status != Status::Success || !metadata) {
            Log::Warning(std::string("Cloud save dropped: could not open the saved game (") +
                         StatusName(status) + ")");
            return;
        }
        // Commits may have been suspended while the open was under way.
        if (S().suspended) return;
        S().open = *metadata;
        Commit(*metadata, bytes);
    });
}

int64_t GPGSManger::PlayedTimeMs() {
    const auto unsaved = std::chrono::duration_cast<std::chrono::milliseconds>(Now() - S().playMark).count();
    // The open metadata lags until a commit is answered, so the larger total counts: 60000 open,
    // 90000 committed and 5000 since the mark give 95000.
    const int64_t base = std::max(S().open ? S().open->totalTimePlayedMs : 0, S().lastCommittedTotalMs);
    return std::max<int64_t>(unsaved, 0) + base;
}

void GPGSManger::Commit(const Metadata& open, const std::vector<uint8_t>& bytes) {
    // A copy of the pointer keeps the client alive for the whole call.
    auto client = S().client;
    if (!client) return;
    // Unsaved time is taken when the commit is issued, so two writes in a row never count it twice.
    const int64_t unsaved = std::max<int64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Now() - S().playMark).count(), 0);
    CloudSavedGames::MetadataUpdate update;
    update.description = "Saved game at " + LocalTimeText();
    update.playedTimeMs = unsaved + std::max(open.totalTimePlayedMs, S().lastCommittedTotalMs);
    // open may refer to S().open, which the answer overwrites or clears, so it must not be read
    // after this call.
    client->CommitUpdate(open, update, bytes, [](Status status, const Metadata& metadata) {
        if (status == Status::Success) {
            S().open = metadata;
        } else {
            // A stale or broken open saved game: the next write opens it again.
            S().open.reset();
            Log::Warning(std::string("Cloud save failed (") + StatusName(status) + ")");
        }
    });
    // Moved on even if the commit fails later: its time goes into lastCommittedTotalMs, so the
    // next commit still includes it.
    S().playMark = Now();
    S().lastCommittedTotalMs = update.playedTimeMs;
}

void GPGSManger::SuspendCommits(const std::string& reason) {
    if (S().suspended) return;
    S().suspended = true;
    Log::Warning("Cloud saves are off for this session: " + reason);
}

bool GPGSManger::CommitsSuspended() {
    return S().suspended;
}

void GPGSManger::SetClock(std::function<Clock::time_point()> now) {
    S().now = std::move(now);
}

bool GPGSManger::Initialized() {
    return S().initialized;
}

// Also drops the replaced clock, the play mark and the last committed total.
void GPGSManger::Reset() {
    S() = State{};
}
