#pragma once
#include <string>
#include <type_traits>

#include "engine/core/FieldIO.h"

namespace engine {

class DataAsset;

/// Gives a type an asset kind so fields of `const T*` / `T*` read as asset names: specialise next to the
/// type, `template <> struct engine::AssetKind<Sprite> { static constexpr const char* name = "sprite"; };`
/// and register a provider for the kind (AssetDatabase::RegisterProvider). Data assets need nothing: they
/// are found by name in the AssetDatabase.
template <typename T>
struct AssetKind;

namespace detail {
template <typename T, typename = void>
struct HasAssetKind : std::false_type {};
template <typename T>
struct HasAssetKind<T, std::void_t<decltype(AssetKind<T>::name)>> : std::true_type {};

template <typename T>
constexpr bool kIsAssetType =
    HasAssetKind<std::remove_const_t<T>>::value || std::is_base_of_v<DataAsset, std::remove_const_t<T>>;

/// The kind under which data assets are provided.
inline constexpr const char* kDataAssetKind = "asset";
}  // namespace detail

/// Assets by name ("items/IronSword", "sandbox/Spark"); null as JSON null. A name that finds nothing is a
/// load error.
template <typename T>
struct FieldIO<T*, std::enable_if_t<detail::kIsAssetType<T>>> {
    using Base = std::remove_const_t<T>;
    static const char* Kind() {
        if constexpr (std::is_base_of_v<DataAsset, Base>) {
            return detail::kDataAssetKind;
        } else {
            return AssetKind<Base>::name;
        }
    }
    static const char* TypeName() { return "asset"; }

    static bool Read(const nlohmann::json& j, T*& v, FieldContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return true;
        }
        if (!j.is_string())
            return ctx.Fail(std::string("expected the name of a ") + Kind() + " or null"), false;
        const std::string name = j.get<std::string>();
        const void* found = ctx.FindAsset(Kind(), name);
        if (!found) return ctx.Fail(std::string("missing ") + Kind() + " '" + name + "'"), false;
        if constexpr (std::is_base_of_v<DataAsset, Base>) {
            auto* asset = dynamic_cast<const Base*>(static_cast<const DataAsset*>(found));
            if (!asset) return ctx.Fail("asset '" + name + "' is not of the kind this field takes"), false;
            v = const_cast<Base*>(asset);  // data assets are shared, not owned
        } else {
            v = const_cast<Base*>(static_cast<const Base*>(found));
        }
        return true;
    }

    static void Write(T* const& v, nlohmann::json& j, FieldContext& ctx) {
        if (!v) {
            j = nullptr;
            return;
        }
        const void* p;
        if constexpr (std::is_base_of_v<DataAsset, Base>) {
            p = static_cast<const DataAsset*>(v);
        } else {
            p = v;
        }
        std::string name = ctx.AssetName(Kind(), p);
        if (name.empty()) {
            j = nullptr;  // not from the database: nothing a file could name
        } else {
            j = std::move(name);
        }
    }
};

}  // namespace engine
