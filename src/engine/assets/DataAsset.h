#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetField.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

class AssetCheck;
class DataAsset;

namespace detail {
/// Used by the database when it names an asset.
void SetAssetIdentity(DataAsset& asset, std::string name, std::string file);
}  // namespace detail

/// Base of the data assets (items, effects, traits, abilities, contracts, skins): classes created by
/// "kind" from data/assets/**.json and held by the AssetDatabase for the whole process. Shared and used
/// by pointer; a receiver that needs its own copy (an effect on a character) takes Copy().
class DataAsset {
  public:
    virtual ~DataAsset() = default;

    /// Its name in the database: the file's path under data/assets without ".json" ("items/IronSword").
    const std::string& name() const { return _name; }
    /// The file it was read from (empty for code-made assets).
    const std::string& file() const { return _file; }

    /// Editor fields, read from the file's "fields".
    virtual void Fields(FieldVisitor&) {}
    /// The registered kind name (EH_ASSET_KIND gives it).
    virtual const char* KindName() const { return ""; }
    /// After every asset's fields are read (so other assets it points at are complete).
    virtual void OnLoaded() {}
    /// Cross-asset checks after OnLoaded: report faults through `check`.
    virtual void Validate(AssetCheck&) const {}

    /// A new asset of the same kind with the same field values, owned by the caller; null (and an error
    /// line) when the kind is not registered.
    std::unique_ptr<DataAsset> Copy() const;
    template <typename T>
    std::unique_ptr<T> CopyAs() const {
        auto copy = Copy();
        if (auto* t = dynamic_cast<T*>(copy.get())) {
            copy.release();
            return std::unique_ptr<T>(t);
        }
        return nullptr;
    }

  private:
    friend void detail::SetAssetIdentity(DataAsset&, std::string, std::string);
    std::string _name;
    std::string _file;
};

}  // namespace engine

/// Inside a data asset class: its registered kind name. REGISTER_ASSET_KIND (AssetDatabase.h) in its .cpp.
#define EH_ASSET_KIND(Type)                 \
    const char* KindName() const override { \
        return #Type;                       \
    }
