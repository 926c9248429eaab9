/*
 * Turns relative resource names into files by walking a shared list of root folders in order and
 * stopping at the first root with a match. Lookups by name pass IsSafeName before anything is
 * joined to a root. LoadText, LoadBytes and LoadJson all go through Find, while ReadFile opens the
 * path it is given as it stands.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "engine/assets/JsonDocument.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
struct State {
    fs::path data = fs::path(EH_SOURCE_DIR) / "data";
    fs::path assets = fs::path(EH_SOURCE_DIR) / "assets";
    std::vector<fs::path> roots{data, assets};
};
State& S() {
    static State* s = new State();
    return *s;
}

// Lower ranks win in Find. The comparison is case-sensitive, so ".JSON" gets 3 like any other
// extension.
int ExtensionRank(const fs::path& p) {
    const std::string ext = p.extension().string();
    if (ext == ".json") return 0;
    if (ext == ".csv") return 1;
    if (ext == ".txt") return 2;
    return 3;
}
}  // namespace

void Resources::SetContent(fs::path data, fs::path assets) {
    State& s = S();
    s.data = std::move(data);
    s.assets = std::move(assets);
    // The whole list is replaced, which drops folders put in by AddRoot; call AddRoot after this.
    s.roots = {s.data, s.assets};
}

void Resources::AddRoot(fs::path root) {
    // Inserting at the front makes the folder added last the first one searched. DataRoot and
    // AssetsRoot do not change.
    S().roots.insert(S().roots.begin(), std::move(root));
}
const std::vector<fs::path>& Resources::Roots() {
    return S().roots;
}
const fs::path& Resources::DataRoot() {
    return S().data;
}
const fs::path& Resources::AssetsRoot() {
    return S().assets;
}

bool Resources::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    size_t start = 0;
    // The `<=` gives a trailing slash one more round: for "a/" start becomes 2, equal to the size,
    // and the empty segment is refused. For "a" start also becomes 2, past the size of 1, and the
    // loop ends.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view seg = name.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (char c : seg) {
            // A colon could name a drive on Windows. The cast keeps UTF-8 bytes from 0x80 up,
            // which are negative where char is signed, from counting as control characters.
            if (c == '\\' || c == '\0' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::FindFile(std::string_view relativePath) {
    if (!IsSafeName(relativePath)) return std::nullopt;
    for (const fs::path& root : S().roots) {
        fs::path p = root / fs::path(std::string(relativePath));
        std::error_code ec;
        // With an error_code a missing or unreadable path is just false instead of an exception,
        // and the search goes on to the next root.
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::Find(std::string_view name) {
    if (!IsSafeName(name)) return std::nullopt;
    const fs::path rel{std::string(name)};
    for (const fs::path& root : S().roots) {
        std::error_code ec;
        const fs::path exact = root / rel;
        const fs::path dir = exact.parent_path();
        if (!fs::is_directory(dir, ec)) continue;
        std::optional<fs::path> best;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file(ec)) continue;
            const fs::path& p = entry.path();
            // The stem drops only the last extension, so the name "a.b" matches "a.b.json". Files
            // without an extension are left to the exact test below.
            if (p.stem() != rel.filename() || p.extension().empty()) continue;
            // Directory order is unspecified, so equal ranks are settled by path to give the same
            // answer on each run: of x.png and x.bin, both rank 3, x.bin wins.
            if (!best || ExtensionRank(p) < ExtensionRank(*best) ||
                (ExtensionRank(p) == ExtensionRank(*best) && p < *best))
                best = p;
        }
        // Within one root a match by stem beats the exact name, but either kind in an earlier root
        // beats both in a later one.
        if (best) return best;
        if (fs::is_regular_file(exact, ec)) return exact;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const fs::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // Opening a directory as a stream succeeds on some platforms, so it is tested apart.
    if (!in || fs::is_directory(path, ec)) {
        if (error) *error = "cannot open " + path.string();
        return std::nullopt;
    }
    // One allocation of the right size: data files can be large.
    std::string text;
    const auto size = fs::file_size(path, ec);
    // The size is only a hint: if it cannot be had, the loop still reads the whole file.
    if (!ec) text.reserve(static_cast<size_t>(size));
    char buffer[1 << 16];
    // The final short block makes read fail, so gcount decides whether it is kept: 70000 bytes
    // arrive as 65536 and then 4464 from a failed read.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> Resources::LoadText(std::string_view name, std::string* error) {
    auto path = Find(name);
    if (!path) {
        if (error)
            *error = IsSafeName(name) ? "no resource named '" + std::string(name) + "'"
                                      : "bad resource name '" + std::string(name) + "'";
        return std::nullopt;
    }
    return ReadFile(*path, error);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view name, std::string* error) {
    auto text = LoadText(name, error);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view name, LoadError& error) {
    auto path = Find(name);
    if (!path) {
        error = LoadError{std::string(name), {}, IsSafeName(name) ? "no such resource" : "bad resource name"};
        return std::nullopt;
    }
    return JsonDocument::Load(*path, error);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // The set both sorts the names and merges a name found under several roots.
    std::set<std::string> names;
    if (!IsSafeName(folder)) return {};
    for (const fs::path& root : S().roots) {
        const fs::path dir = root / fs::path(std::string(folder));
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->path().extension() != extension) continue;
            fs::path rel = fs::relative(it->path(), dir, ec);
            if (ec) continue;
            rel.replace_extension();
            names.insert(rel.generic_string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace engine
