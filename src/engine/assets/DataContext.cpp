/*
 * Tracks the position inside a data file and holds the first fault found. Entered keys and indices
 * stay on a stack and become a path on demand, so a fault must be recorded before the matching
 * Leave call. Asset lookups can add their own faults here.
 */
#include "engine/assets/DataContext.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonDocument.h"

namespace engine {

void DataContext::SetLocation(std::string_view file, std::string_view basePath) {
    _file = file;
    _base = basePath;
    // Leftover segments would be appended to the new base path.
    _stack.clear();
}

std::string DataContext::CurrentPath() const {
    std::string path(_base);
    for (const Segment& s : _stack)
        path = s.isIndex ? JsonDocument::Index(path, s.index) : JsonDocument::Key(path, s.key);
    return path;
}

void DataContext::Fail(std::string_view message) {
    if (_error) return;
    _error = LoadError{std::string(_file), CurrentPath(), std::string(message)};
}

void DataContext::FailAt(std::string path, std::string_view message) {
    if (_error) return;
    _error = LoadError{std::string(_file), std::move(path), std::string(message)};
}

void DataContext::Adopt(const LoadError& nested) {
    if (!_error) _error = nested;
}

const void* DataContext::FindAsset(std::string_view kind, std::string_view name) {
    // If the message stays empty, null is returned with no fault recorded, and reporting the miss
    // is left to the caller.
    LoadError nested;
    const void* asset = AssetDatabase::FindAsset(kind, name, &nested);
    if (!asset && !nested.message.empty()) {
        // A fault in the asset's own file is the one to report; any other reason belongs here.
        if (nested.file.empty()) {
            Fail(nested.message);
        } else {
            Adopt(nested);
        }
    }
    return asset;
}

std::string DataContext::AssetName(std::string_view kind, const void* asset) {
    return AssetDatabase::AssetName(kind, asset);
}

}  // namespace engine
