/*
 * Converts single field values to and from JSON, with the FieldIO specialisation picked by the
 * field's C++ type. A successful Read stores the value and returns true; a failed one reports
 * through the context, returns false and leaves the target as it was. Lists hand each element to
 * the element type's own FieldIO, so they can nest. References depend on the context to turn paths
 * into objects and objects back into paths.
 */
#pragma once
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldContext.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {

template <>
struct FieldIO<bool> {
    static const char* TypeName() { return "bool"; }
    static bool Read(const nlohmann::json& j, bool& v, FieldContext& ctx) {
        // Fail returns nothing, so the comma expression reports the fault and then yields false;
        // the other readers use the same form.
        if (!j.is_boolean()) return ctx.Fail("expected true or false"), false;
        v = j.get<bool>();
        return true;
    }
    static void Write(const bool& v, nlohmann::json& j, FieldContext&) { j = v; }
};

// Takes integers of any width or sign and refuses what T cannot hold: for uint8_t, 255 is stored,
// while 256 and -1 are out of range.
template <typename T>
struct FieldIO<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static const char* TypeName() { return "integer"; }
    static bool Read(const nlohmann::json& j, T& v, FieldContext& ctx) {
        if (j.is_number_integer()) {
            // The library counts unsigned numbers as integers too. They are read as unsigned
            // because values above the long long maximum would not survive a signed read.
            if (j.is_number_unsigned()) {
                auto u = j.get<unsigned long long>();
                if (u > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
                    return ctx.Fail("integer out of range"), false;
                v = static_cast<T>(u);
                return true;
            }
            auto x = j.get<long long>();
            // Positive values are compared as unsigned. With a 64-bit unsigned T, the maximum cast
            // to long long would become -1, and every positive number would be refused.
            if (x < static_cast<long long>(std::numeric_limits<T>::min()) ||
                (x > 0 && static_cast<unsigned long long>(x) >
                              static_cast<unsigned long long>(std::numeric_limits<T>::max())))
                return ctx.Fail("integer out of range"), false;
            v = static_cast<T>(x);
            return true;
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            // Whole numbers written with a decimal point are accepted: 3.0 reads as 3, while 3.5
            // falls through to the fault below.
            if (std::floor(d) == d && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                d <= static_cast<double>(std::numeric_limits<T>::max())) {
                v = static_cast<T>(d);
                return true;
            }
        }
        return ctx.Fail("expected an integer"), false;
    }
    static void Write(const T& v, nlohmann::json& j, FieldContext&) { j = v; }
};

template <typename T>
struct FieldIO<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static const char* TypeName() { return "number"; }
    static bool Read(const nlohmann::json& j, T& v, FieldContext& ctx) {
        if (!j.is_number()) return ctx.Fail("expected a number"), false;
        double d = j.get<double>();
        // A JSON value built in code can hold NaN or infinity, so being a number is not enough.
        if (!std::isfinite(d)) return ctx.Fail("expected a finite number"), false;
        v = static_cast<T>(d);
        return true;
    }
    static void Write(const T& v, nlohmann::json& j, FieldContext&) { j = v; }
};

template <>
struct FieldIO<std::string> {
    static const char* TypeName() { return "string"; }
    static bool Read(const nlohmann::json& j, std::string& v, FieldContext& ctx) {
        if (!j.is_string()) return ctx.Fail("expected a string"), false;
        v = j.get<std::string>();
        return true;
    }
    static void Write(const std::string& v, nlohmann::json& j, FieldContext&) { j = v; }
};

namespace detail {
// Fills out from the front and leaves entries beyond the array's length alone, so callers preset
// defaults for optional ones. The buffer needs room for maxCount floats. A bad element can leave
// it partly written, which is why callers pass a local array and copy it only on success.
inline bool ReadFloats(const nlohmann::json& j, float* out, size_t minCount, size_t maxCount,
                       FieldContext& ctx) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        ctx.Fail("expected an array of " + std::to_string(minCount) +
                 (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number() || !std::isfinite(j[i].get<double>()))
            return ctx.Fail("expected finite numbers"), false;
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace detail

template <>
struct FieldIO<Vec2> {
    static const char* TypeName() { return "vector2"; }
    static bool Read(const nlohmann::json& j, Vec2& v, FieldContext& ctx) {
        float f[2];
        if (!detail::ReadFloats(j, f, 2, 2, ctx)) return false;
        v = {f[0], f[1]};
        return true;
    }
    static void Write(const Vec2& v, nlohmann::json& j, FieldContext&) {
        j = nlohmann::json::array({v.x, v.y});
    }
};

template <>
struct FieldIO<Vec3> {
    static const char* TypeName() { return "vector3"; }
    static bool Read(const nlohmann::json& j, Vec3& v, FieldContext& ctx) {
        // The third number is optional, and z stays 0 without it: [1, 2] reads as (1, 2, 0).
        float f[3] = {0, 0, 0};
        if (!detail::ReadFloats(j, f, 2, 3, ctx)) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
    static void Write(const Vec3& v, nlohmann::json& j, FieldContext&) {
        j = nlohmann::json::array({v.x, v.y, v.z});
    }
};

/// Colours as [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldIO<Color> {
    static const char* TypeName() { return "colour"; }
    static bool Read(const nlohmann::json& j, Color& v, FieldContext& ctx) {
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            // The lengths include the leading '#', so they stand for six or eight digits.
            if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
                unsigned long x = 0;
                try {
                    x = std::stoul(s.substr(1), nullptr, 16);
                } catch (...) {
                    return ctx.Fail("bad colour '" + s + "'"), false;
                }
                // Appends an opaque alpha byte so both forms unpack alike: "#FF8000" becomes
                // 0xFF8000FF, giving red 255, green 128, blue 0 and alpha 255.
                if (s.size() == 7) x = (x << 8) | 0xFF;
                v = Color::FromRGBA8((x >> 24) & 0xFF, (x >> 16) & 0xFF, (x >> 8) & 0xFF, x & 0xFF);
                return true;
            }
            return ctx.Fail("bad colour '" + s + "'"), false;
        }
        // Alpha is preset to 1, so a three-number colour is opaque.
        float f[4] = {1, 1, 1, 1};
        if (!detail::ReadFloats(j, f, 3, 4, ctx)) return false;
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
    // Writes four numbers whichever form was read, so a hex string is not kept as one.
    static void Write(const Color& v, nlohmann::json& j, FieldContext&) {
        j = nlohmann::json::array({v.r, v.g, v.b, v.a});
    }
};

/// Enums by name (EnumNames<E>); the number is accepted too.
template <typename E>
struct FieldIO<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const char* TypeName() { return "enum"; }
    static bool Read(const nlohmann::json& j, E& v, FieldContext& ctx) {
        if (j.is_number_integer()) {
            auto n = j.get<long long>();
            // A number is accepted only if the table lists it, so no unlisted value gets into the
            // field this way.
            for (auto& [value, name] : EnumNames<E>::values) {
                if (static_cast<long long>(value) == n) {
                    v = value;
                    return true;
                }
            }
            return ctx.Fail("no enum value " + std::to_string(n)), false;
        }
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            for (auto& [value, name] : EnumNames<E>::values) {
                if (name == s) {
                    v = value;
                    return true;
                }
            }
            return ctx.Fail("unknown value '" + s + "'"), false;
        }
        return ctx.Fail("expected an enum name"), false;
    }
    static void Write(const E& v, nlohmann::json& j, FieldContext&) {
        // The first matching entry wins, so if two names share a value, the earlier one is
        // written.
        for (auto& [value, name] : EnumNames<E>::values) {
            if (value == v) {
                j = std::string(name);
                return;
            }
        }
        // A value with no table entry is written as its number.
        j = static_cast<long long>(v);
    }
};

template <typename T>
struct FieldIO<std::vector<T>> {
    static const char* TypeName() { return "list"; }
    static bool Read(const nlohmann::json& j, std::vector<T>& v, FieldContext& ctx) {
        if (!j.is_array()) return ctx.Fail("expected a list"), false;
        // Elements go into a fresh list, so a fault halfway leaves v intact and success replaces
        // the old contents instead of adding to them. T must be default-constructible.
        std::vector<T> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.EnterIndex(i);
            const bool ok = FieldIO<T>::Read(j[i], out[i], ctx);
            // Called before the result is checked, so each EnterIndex is matched even when the
            // element fails.
            ctx.LeaveIndex();
            if (!ok) return false;
        }
        v = std::move(out);
        return true;
    }
    static void Write(const std::vector<T>& v, nlohmann::json& j, FieldContext& ctx) {
        j = nlohmann::json::array();
        for (const T& item : v) {
            nlohmann::json e;
            FieldIO<T>::Write(item, e, ctx);
            j.push_back(std::move(e));
        }
    }
};

/// References to objects or components inside the same template, by relative path
/// ("" the owner, "Child/Grandchild", "../Sibling"); null as JSON null.
template <typename T>
struct FieldIO<Ref<T>> {
    static const char* TypeName() { return "reference"; }
    static bool Read(const nlohmann::json& j, Ref<T>& v, FieldContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return true;
        }
        if (!j.is_string()) return ctx.Fail("expected a reference path or null"), false;
        // The context's default ResolveObject returns null, so unless a loader overrides it, only
        // JSON null can be read here.
        GameObject* go = ctx.ResolveObject(j.get<std::string>());
        if (!go) return ctx.Fail("reference '" + j.get<std::string>() + "' does not resolve"), false;
        if constexpr (std::is_same_v<T, GameObject>) {
            v = go;
        } else {
            // The path names just the object, and the component is found by type. The written form
            // therefore does not record which of several matching components was meant.
            T* c = go->GetComponent<T>();
            if (!c)
                return ctx.Fail("object '" + j.get<std::string>() +
                                "' has no component of the referenced type"),
                       false;
            v = c;
        }
        return true;
    }
    static void Write(const Ref<T>& v, nlohmann::json& j, FieldContext& ctx) {
        T* t = v.Get();
        if (!t) {
            j = nullptr;
            return;
        }
        const GameObject* go;
        if constexpr (std::is_same_v<T, GameObject>) {
            go = t;
        } else {
            // T need not derive from Component itself. If the target turns out not to be one,
            // there is no owning object to name and null is written.
            auto* c = dynamic_cast<const Component*>(t);
            go = c ? &c->gameObject() : nullptr;
        }
        std::string path;
        if (go && ctx.PathTo(go, path)) {
            j = path;
        } else {
            j = nullptr;  // outside the tree written: a template cannot hold it
        }
    }
};

}  // namespace engine
