/*
 * Implements the saved-games service on plain files in one folder. Each request only queues a
 * closure through Post; OnAfterUpdate runs the queue later, so sign-in, tokens and files are
 * checked at delivery and not at the call. A caller activates, authenticates, opens a game, then
 * reads or commits with the metadata it received. That metadata carries a token listed in `_open`,
 * which stays good until the folder changes or the player is signed out. Open also merges the
 * copies a sync tool left behind.
 */
#include "services/LocalCloudSaves.h"

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileAccess.h"
#include "engine/platform/SettingsStore.h"

namespace fs = std::filesystem;
using engine::FileAccess;
using engine::Log;

namespace {

// A file is this line, one line of JSON metadata, then the raw data up to the end.
constexpr std::string_view kMagic = "EHCLOUD 1\n";
constexpr const char* kExtension = ".cloud";
// A saved game holds small records; anything larger is not one of ours.
constexpr size_t kMaxStoredBytes = 4u << 20;

// Wall-clock time, because Open compares stamps that may come from different machines; a steady
// clock has no common start.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A sync tool's copy of "<name>.cloud": "<name>.sync-conflict-....cloud" or "<name> (...).cloud".
bool IsConflictCopy(const std::string& file, const std::string& name) {
    const std::string ext = kExtension;
    // The size test comes first so that the subtraction below cannot wrap, and it also rules out
    // the main file. For the name "slot", "slot.cloud" has exactly 4 + 6 characters and is
    // rejected, while "slot (1).cloud" has 14 and goes on.
    if (file.size() <= name.size() + ext.size() || file.compare(0, name.size(), name) != 0 ||
        file.compare(file.size() - ext.size(), ext.size(), ext) != 0)
        return false;
    const std::string_view rest = std::string_view(file).substr(name.size());
    // The marker must follow the name at once, so "slot2.cloud" is no copy of "slot": its rest is
    // "2.cloud".
    return rest.starts_with(".sync-conflict") || rest.starts_with(" (");
}

}  // namespace

LocalCloudSaves::LocalCloudSaves(std::string folder) : _folder(std::move(folder)) {}

LocalCloudSaves::~LocalCloudSaves() {
    // The remembered pointer is compared with the current world before it is used.
    if (_world && engine::World::Current() == _world) _world->RemoveSystem(this);
}

std::shared_ptr<LocalCloudSaves> LocalCloudSaves::CreateDefault(std::string folder) {
    auto service = std::make_shared<LocalCloudSaves>(std::move(folder));
    const bool offline = engine::Application::isOffline();
    // Offline wins over the setting: even a stored 1 then leaves the player signed out, and
    // Authenticate answers false.
    service->SetSignedIn(!offline && engine::SettingsStore::Main().GetInt(kSignedInSetting, 1) != 0);
    return service;
}

void LocalCloudSaves::SetFolder(std::string folder) {
    _folder = std::move(folder);
    // Metadata handed out earlier no longer matches a token, so even reads and commits already
    // queued will answer BadInputError.
    _open.clear();
}

// Signing out takes effect at once, also for queued requests. Signing in only allows the next
// Authenticate to succeed; it does not authenticate by itself.
void LocalCloudSaves::SetSignedIn(bool signedIn) {
    _signedIn = signedIn;
    if (!signedIn) {
        _authenticated = false;
        _open.clear();
    }
}

// PathOf joins the name into a path unchanged. With no slash, backslash or colon allowed, the
// result is a file directly in the folder. Spaces and parentheses are refused too, so "slot (1)"
// can only be a copy of "slot", not a game of its own.
bool LocalCloudSaves::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name[0] == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

void LocalCloudSaves::Post(std::function<void()> answer) {
    engine::World* world = engine::World::Current();
    // Joins the current world on the first request and again whenever that world has changed. With
    // no current world the answer just waits, and a later Post made inside a world gets it
    // delivered.
    if (world && world != _world) {
        _world = world;
        world->AddSystem(this);
    }
    _pending.push_back(std::move(answer));
}

void LocalCloudSaves::OnAfterUpdate() {
    // Answers posted while these run wait for the next frame.
    auto batch = std::move(_pending);
    _pending.clear();
    // Runs from a separate batch because an answer may post another request, and push_back on the
    // vector being looped over could move its elements.
    for (auto& answer : batch) answer();
}

// Undelivered answers are dropped and their callbacks are not called. Clearing `_world` makes the
// next Post register again; sign-in and open tokens survive.
void LocalCloudSaves::OnWorldTeardown() {
    _pending.clear();
    _world = nullptr;
}

void LocalCloudSaves::Activate() {
    _active = true;
}

void LocalCloudSaves::Authenticate(AuthCallback onDone) {
    Post([this, onDone = std::move(onDone)] {
        // Read at delivery, so an Activate that follows the Authenticate call but precedes the
        // answer still counts.
        bool ok = _active && _signedIn;
        if (ok) {
            std::error_code ec;
            fs::create_directories(_folder, ec);
            // A folder that already exists is not an error for create_directories.
            if (ec) {
                Log::Warning("Cloud saves unavailable: cannot create " + _folder + ": " + ec.message());
                ok = false;
            }
        }
        // A failed attempt also ends an earlier successful sign-in.
        _authenticated = ok;
        if (onDone) onDone(ok);
    });
}

std::string LocalCloudSaves::PathOf(const std::string& name) const {
    return _folder + "/" + name + kExtension;
}

// Fills `out` only once every check has passed. The file name and open token are not stored in the
// file, so Open sets them itself.
bool LocalCloudSaves::Load(const std::string& path, Stored& out, std::string& error) const {
    std::vector<uint8_t> bytes;
    switch (FileAccess::Read(path, kMaxStoredBytes, bytes, error)) {
        case FileAccess::ReadStatus::Ok:
            break;
        case FileAccess::ReadStatus::Missing:
            error = path + " is missing";
            return false;
        case FileAccess::ReadStatus::TooLarge:
            error = path + " is too large";
            return false;
        case FileAccess::ReadStatus::Failed:
            return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Starts past the magic's own newline to find the one that ends the metadata. Later newlines
    // belong to the data. With a 10 byte magic and 50 bytes of JSON, metaEnd is 60 and the data
    // starts at 61.
    const size_t metaEnd = text.find('\n', kMagic.size());
    // Must precede the parse: on a text shorter than the magic, the substr there would throw.
    if (text.substr(0, kMagic.size()) != kMagic || metaEnd == std::string_view::npos) {
        error = path + " is not a saved game";
        return false;
    }
    const auto meta =
        nlohmann::json::parse(text.substr(kMagic.size(), metaEnd - kMagic.size()), nullptr, false);
    // With exceptions off, a failed parse gives a discarded value that is not an object. That test
    // has to come first, as value() throws on anything else. A missing key yields null and so
    // fails its type check.
    if (!meta.is_object() || !meta.value("description", nlohmann::json()).is_string() ||
        !meta.value("playedMs", nlohmann::json()).is_number_integer() ||
        !meta.value("modifiedMs", nlohmann::json()).is_number_integer()) {
        error = path + " has bad metadata";
        return false;
    }
    out.metadata.description = meta["description"].get<std::string>();
    out.metadata.totalTimePlayedMs = meta["playedMs"].get<int64_t>();
    out.metadata.lastModifiedMs = meta["modifiedMs"].get<int64_t>();
    out.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(metaEnd + 1), bytes.end());
    return true;
}

bool LocalCloudSaves::Store(const std::string& path, const Stored& stored, std::string& error) const {
    const nlohmann::json meta = {{"description", stored.metadata.description},
                                 {"playedMs", stored.metadata.totalTimePlayedMs},
                                 {"modifiedMs", stored.metadata.lastModifiedMs}};
    // dump() without an indent writes a single line and escapes newlines inside strings, so the
    // description cannot end the metadata early.
    const std::string head = std::string(kMagic) + meta.dump() + "\n";
    std::vector<uint8_t> bytes(head.begin(), head.end());
    bytes.insert(bytes.end(), stored.data.begin(), stored.data.end());
    return engine::AtomicFile::Write(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
}

CloudSavedGames::RequestStatus LocalCloudSaves::Open(const std::string& name, Metadata& out) {
    if (!_authenticated) return RequestStatus::AuthenticationError;
    if (!IsValidName(name)) return RequestStatus::BadInputError;
    const std::string main = PathOf(name);

    // Gather every version; the most recently saved wins, the main file on a tie.
    std::vector<std::string> copies;
    std::error_code ec;
    // An error while listing ends the loop and fails the whole open, since a partial list could
    // miss the newest version.
    for (fs::directory_iterator it(_folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (IsConflictCopy(file, name) && it->is_regular_file(ec)) {
            copies.push_back(it->path().string());
        }
    }
    if (ec) {
        Log::Warning("Cloud saves: cannot list " + _folder + ": " + ec.message());
        return RequestStatus::InternalError;
    }
    Stored best;
    bool haveBest = false;
    std::string error;
    if (FileAccess::Exists(main)) {
        if (!Load(main, best, error)) {
            Log::Warning("Cloud saves: " + error);
            // A damaged main file is not the end while there are copies that may still load.
            if (copies.empty()) return RequestStatus::InternalError;
        } else {
            haveBest = true;
        }
    }
    bool copyWins = false;
    for (const auto& copy : copies) {
        Stored candidate;
        if (!Load(copy, candidate, error)) continue;  // an unreadable copy cannot be the most recent save
        // Strictly newer, so a tie keeps the version found first. With the main file at 100 and
        // copies at 100 and 120, the first copy changes nothing and the second wins.
        if (!haveBest || candidate.metadata.lastModifiedMs > best.metadata.lastModifiedMs) {
            best = std::move(candidate);
            haveBest = true;
            copyWins = true;
        }
    }
    if (!haveBest) {
        // Files exist but none could be read. Reporting an empty new game here would let the next
        // commit write over them.
        if (!copies.empty() || FileAccess::Exists(main)) return RequestStatus::InternalError;
        // No file is written for a new game until its first commit.
        best = Stored{};  // a new saved game starts empty
    }
    // The winner goes into the main file before any copy is removed; if the write fails, all
    // copies are still there for another try.
    if (copyWins && !Store(main, best, error)) {
        Log::Warning("Cloud saves: " + error);
        return RequestStatus::InternalError;
    }
    for (const auto& copy : copies) {
        std::string ignored;
        // A failed removal is ignored: no readable copy is newer than the main file by now.
        FileAccess::Remove(copy, ignored);
    }
    out = best.metadata;
    out.filename = name;
    // Counting starts at 1 because 0 means not open. Opening a game again adds another token and
    // leaves the earlier one valid.
    out.openToken = ++_nextToken;
    _open[out.openToken] = name;
    return RequestStatus::Success;
}

// The name must match too, so metadata whose filename was altered after opening is refused.
bool LocalCloudSaves::IsOpenToken(const Metadata& m) const {
    auto it = _open.find(m.openToken);
    return it != _open.end() && it->second == m.filename;
}

// The source and strategy are ignored: the folder is read directly, and the most recently saved
// version wins.
void LocalCloudSaves::OpenWithAutomaticConflictResolution(const std::string& name, DataSource,
                                                          ConflictStrategy, OpenCallback onDone) {
    Post([this, name, onDone = std::move(onDone)] {
        Metadata metadata;
        const RequestStatus status = Open(name, metadata);
        if (onDone) onDone(status, metadata);
    });
}

void LocalCloudSaves::ReadBinaryData(const Metadata& open, ReadCallback onDone) {
    Post([this, open, onDone = std::move(onDone)] {
        std::vector<uint8_t> data;
        // Stays Success with empty data when the game is open but has no file yet, as before its
        // first commit.
        RequestStatus status = RequestStatus::Success;
        if (!_authenticated) {
            status = RequestStatus::AuthenticationError;
        } else if (!IsOpenToken(open)) {
            status = RequestStatus::BadInputError;
        } else if (FileAccess::Exists(PathOf(open.filename))) {
            Stored stored;
            std::string error;
            if (Load(PathOf(open.filename), stored, error)) {
                data = std::move(stored.data);
            } else {
                Log::Warning("Cloud saves: " + error);
                status = RequestStatus::InternalError;
            }
        }
        if (onDone) onDone(status, data);
    });
}

void LocalCloudSaves::CommitUpdate(const Metadata& open, const MetadataUpdate& update,
                                   const std::vector<uint8_t>& data, CommitCallback onDone) {
    // Everything is captured by value, since the caller's arguments may be gone when this runs.
    Post([this, open, update, data, onDone = std::move(onDone)] {
        // Starting from the caller's metadata keeps the name and token in the answer, and a failed
        // commit returns it unchanged.
        Metadata result = open;
        RequestStatus status = RequestStatus::Success;
        if (!_authenticated) {
            status = RequestStatus::AuthenticationError;
        } else if (!IsOpenToken(open)) {
            status = RequestStatus::BadInputError;
        } else {
            Stored stored;
            stored.metadata.description = update.description;
            // Replaces the stored total; the caller passes the whole played time, not an
            // increment.
            stored.metadata.totalTimePlayedMs = update.playedTimeMs;
            stored.metadata.lastModifiedMs = NowMs();
            stored.data = data;
            std::string error;
            if (Store(PathOf(open.filename), stored, error)) {
                result.description = stored.metadata.description;
                result.totalTimePlayedMs = stored.metadata.totalTimePlayedMs;
                result.lastModifiedMs = stored.metadata.lastModifiedMs;
            } else {
                Log::Warning("Cloud saves: " + error);
                status = RequestStatus::InternalError;
            }
        }
        if (onDone) onDone(status, result);
    });
}
