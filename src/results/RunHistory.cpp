#include "results/RunHistory.h"

#include <system_error>

#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileAccess.h"

std::filesystem::path RunHistory::DefaultPath() {
    return std::filesystem::path(SaveManager::DataFolder()) / "runs.json";
}

RunHistory::RunHistory(std::filesystem::path file) : _file(std::move(file)) {}

bool RunHistory::Load() {
    _runs.clear();
    _movedAside.clear();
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
        doc = nlohmann::json::parse(bytes.begin(), bytes.end());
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
    for (auto& run : *runs) _runs.push_back(std::move(run));
    size_t skipped = 0;
    for (const auto& run : _runs) skipped += RunEntry::FromJson(run) ? 0 : 1;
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
    const nlohmann::json doc{{"version", kVersion}, {"runs", _runs}};
    std::string error;
    std::error_code ec;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    if (!engine::AtomicFile::Write(_file, doc.dump(1), &error)) {
        engine::Log::Warning("Run history '" + _file.string() + "' could not be written: " + error);
        return false;
    }
    return true;
}

std::vector<RunEntry> RunHistory::Entries() const {
    std::vector<RunEntry> out;
    out.reserve(_runs.size());
    for (const auto& run : _runs)
        if (auto entry = RunEntry::FromJson(run)) out.push_back(std::move(*entry));
    return out;
}

void RunHistory::Append(const RunEntry& entry) {
    _runs.push_back(entry.ToJson());
    if (_runs.size() > kMaxRuns) _runs.erase(_runs.begin(), _runs.begin() + (_runs.size() - kMaxRuns));
}

void RunHistory::ReplaceOpen(const RunEntry& entry) {
    for (auto it = _runs.rbegin(); it != _runs.rend(); ++it) {
        auto stored = RunEntry::FromJson(*it);
        if (stored && stored->IsOpen()) {
            *it = entry.ToJson();
            return;
        }
    }
    Append(entry);
}

int RunHistory::AbandonOpen(const std::string& end) {
    int count = 0;
    for (auto& run : _runs) {
        auto stored = RunEntry::FromJson(run);
        if (!stored || !stored->IsOpen()) continue;
        stored->outcome = "abandoned";
        stored->cause = "closed";
        stored->end = end;
        run = stored->ToJson();
        ++count;
    }
    return count;
}
