/*
 * Keeps the list of past runs in memory and in one JSON file. Three lists share an index: _runs
 * holds the stored JSON, _entries the parsed run or nothing when unreadable, and _texts the
 * written form cached by Save. Load fills the first two, the changing methods keep all three
 * aligned, and nothing reaches the disk until Save is called. A file that Load can't use is moved
 * aside so that a new history can start.
 */
#include "results/RunHistory.h"

#include <system_error>

#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileAccess.h"

std::filesystem::path RunHistory::DefaultPath() {
    // No data folder, no history: never a file in whatever folder the game was started from.
    const std::string folder = SaveManager::DataFolder();
    return folder.empty() ? std::filesystem::path() : std::filesystem::path(folder) / "runs.json";
}

RunHistory::RunHistory(std::filesystem::path file) : _file(std::move(file)) {}

// True means the history can be used as it stands, which includes no path and no file yet. False
// means the file was unusable and MoveAside was called; the lists are then empty.
bool RunHistory::Load() {
    _runs.clear();
    _entries.clear();
    _texts.clear();
    _movedAside.clear();
    if (_file.empty()) return true;
    std::vector<uint8_t> bytes;
    std::string error;
    switch (engine::FileAccess::Read(_file.string(), kMaxBytes, bytes, error)) {
        case engine::FileAccess::ReadStatus::Missing:
            return true;
        case engine::FileAccess::ReadStatus::TooLarge:
            MoveAside("larger than 4 MB");
            return false;
        case engine::FileAccess::ReadStatus::Failed:
            MoveAside("cannot be read: " + error);
            return false;
        case engine::FileAccess::ReadStatus::Ok:
            break;
    }
    nlohmann::json doc;
    try {
        const char* text = reinterpret_cast<const char*>(bytes.data());
        doc = nlohmann::json::parse(text, text + bytes.size());
    } catch (const nlohmann::json::parse_error& e) {
        MoveAside("not JSON at byte " + std::to_string(e.byte));
        return false;
    }
    if (!doc.is_object()) {
        MoveAside("at $: expected an object");
        return false;
    }
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || version->get<long long>() != kVersion) {
        MoveAside("at $.version: expected " + std::to_string(kVersion));
        return false;
    }
    auto runs = doc.find("runs");
    if (runs == doc.end() || !runs->is_array()) {
        MoveAside("at $.runs: expected an array");
        return false;
    }
    _runs.reserve(runs->size());
    _entries.reserve(runs->size());
    size_t skipped = 0;
    for (auto& run : *runs) {
        // Parsed before the JSON is moved into _runs, since the move leaves the source without its
        // content. An unreadable run keeps its slot as an empty entry, so the indexes still match
        // and Save writes it back.
        _entries.push_back(RunEntry::FromJson(run));
        skipped += _entries.back() ? 0 : 1;
        _runs.push_back(std::move(run));
    }
    if (skipped)
        engine::Log::Warning("Run history '" + _file.string() + "': " + std::to_string(skipped) +
                             " unreadable run(s) skipped and kept as written");
    return true;
}

void RunHistory::MoveAside(const std::string& reason) {
    std::filesystem::path target = _file;
    target += ".bad";
    std::error_code ec;
    // The newest bad file takes the plain name; older ones move down the numbers.
    if (std::filesystem::exists(target, ec)) {
        // Looks for the first free number. With .bad and .bad.1 present, .bad.1 is taken, so .bad
        // becomes .bad.2 and the current file then becomes .bad.
        int n = 1;
        std::filesystem::path older;
        do {
            older = _file;
            older += ".bad." + std::to_string(n++);
        } while (std::filesystem::exists(older, ec) && n < 10000);
        std::filesystem::rename(target, older, ec);
    }
    std::filesystem::rename(_file, target, ec);
    if (ec) {
        engine::Log::Warning("Run history '" + _file.string() + "' " + reason + "; it could not be moved aside (" +
                             ec.message() + ") and is left as it is; a new history starts");
        return;
    }
    _movedAside = target;
    engine::Log::Warning("Run history '" + _file.string() + "' " + reason + "; kept as '" + target.string() +
                         "', a new history starts");
}

bool RunHistory::Save() const {
    if (_file.empty()) return false;
    // Written run by run: the stored runs are not copied into one document first.
    std::string text = "{\"version\": " + std::to_string(kVersion) + ", \"runs\": [";
    // Runs appended since the last save get an empty text here. Empty marks "not written yet",
    // which works because a dumped JSON value is never empty; only those runs are dumped again.
    _texts.resize(_runs.size());
    for (size_t i = 0; i < _runs.size(); ++i) {
        if (_texts[i].empty()) _texts[i] = _runs[i].dump();
        text += i ? ",\n" : "\n";
        text += _texts[i];
    }
    text += "\n]}\n";
    std::string error;
    std::error_code ec;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    if (!engine::AtomicFile::Write(_file, text, &error)) {
        engine::Log::Warning("Run history '" + _file.string() + "' could not be written: " + error);
        return false;
    }
    return true;
}

std::vector<RunEntry> RunHistory::Entries() const {
    std::vector<RunEntry> out;
    out.reserve(_entries.size());
    for (const auto& entry : _entries)
        if (entry) out.push_back(*entry);
    return out;
}

void RunHistory::Append(const RunEntry& entry) {
    _runs.push_back(entry.ToJson());
    _entries.emplace_back(entry);
    // The oldest runs go first, from the front of every list. One run over the limit gives drop =
    // 1.
    if (_runs.size() > kMaxRuns) {
        const auto drop = static_cast<std::ptrdiff_t>(_runs.size() - kMaxRuns);
        _runs.erase(_runs.begin(), _runs.begin() + drop);
        _entries.erase(_entries.begin(), _entries.begin() + drop);
        // _texts may be shorter than _runs, as only Save grows it. Erasing the same count keeps
        // each text beside its run; when there are too few, clearing them just makes the next Save
        // dump everything.
        if (_texts.size() >= static_cast<size_t>(drop)) {
            _texts.erase(_texts.begin(), _texts.begin() + drop);
        } else {
            _texts.clear();
        }
    }
}

void RunHistory::ReplaceOpen(const RunEntry& entry) {
    // Searches from the newest run back and replaces the first open one found. The decrement
    // inside the test lets the unsigned index stop at 0 and handles an empty list.
    for (size_t i = _entries.size(); i-- > 0;) {
        if (_entries[i] && _entries[i]->IsOpen()) {
            _runs[i] = entry.ToJson();
            _entries[i] = entry;
            // Drops the cached text, or Save would write the run's old form.
            if (i < _texts.size()) _texts[i].clear();
            return;
        }
    }
    Append(entry);
}

// Closes every open run, not just the newest, and returns how many changed so the caller can tell
// whether there is something to save. Unreadable runs are passed over and keep their stored form.
int RunHistory::AbandonOpen(const std::string& end) {
    int count = 0;
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (!_entries[i] || !_entries[i]->IsOpen()) continue;
        RunEntry& run = *_entries[i];
        run.outcome = "abandoned";
        run.cause = "closed";
        run.end = end;
        _runs[i] = run.ToJson();
        if (i < _texts.size()) _texts[i].clear();
        ++count;
    }
    return count;
}
