#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/core/FieldContext.h"

namespace engine {

/// Reading and writing fields of one data file: keeps the JSON path of what is being read, keeps the
/// first fault (later ones are its consequences) and looks assets up through the AssetDatabase.
/// The file name and base path are views: the strings must outlive the reading.
class DataContext : public FieldContext {
  public:
    DataContext() = default;
    DataContext(std::string_view file, std::string_view basePath) : _file(file), _base(basePath) {}

    /// Points the context at another file or object inside it; the first fault is kept.
    void SetLocation(std::string_view file, std::string_view basePath);
    std::string_view file() const { return _file; }
    std::string_view basePath() const { return _base; }

    void Fail(std::string_view message) override;
    /// Records a fault at an explicit path instead of the current one.
    void FailAt(std::string path, std::string_view message);
    /// Takes a fault found while loading something this file uses (another template): it is the one to
    /// report.
    void Adopt(const LoadError& nested);
    bool failed() const { return _error.has_value(); }
    const LoadError& error() const { return *_error; }
    std::optional<LoadError> TakeError() { return std::move(_error); }

    void EnterKey(std::string_view key) { _stack.push_back({key, 0, false}); }
    void LeaveKey() { _stack.pop_back(); }
    void EnterIndex(size_t index) override { _stack.push_back({{}, index, true}); }
    void LeaveIndex() override { _stack.pop_back(); }
    /// The JSON path being read now.
    std::string CurrentPath() const;

    const void* FindAsset(std::string_view kind, std::string_view name) override;
    std::string AssetName(std::string_view kind, const void* asset) override;

  private:
    struct Segment {
        std::string_view key;
        size_t index;
        bool isIndex;
    };
    std::string_view _file;
    std::string_view _base = "$";
    std::vector<Segment> _stack;
    std::optional<LoadError> _error;
};

}  // namespace engine
