/*
 * Wraps a pointer to a member in a rule type, so that reading JSON refuses values that break the
 * rule. Each reader lets the plain type's FieldIO parse into a local, tests the result and only
 * then assigns through the pointer, so a failed read leaves the member as it was. Writing goes
 * straight to the plain type and checks nothing.
 */
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/Vec2.h"

namespace engine {

/// Editor fields whose values must obey a rule, so data breaking it is a load error naming the field
/// rather than something found at run time. Bound around a member for the visitor's call:
/// `Positive<float> radius{&_radius}; v("radius", radius);`
template <typename T>
struct Positive {
    // Not owned, and must not be null: Read and Write dereference it without a check.
    T* target;
};
template <typename T>
struct NonNegative {
    T* target;
};

namespace detail {
// Infinity would pass `v > 0`, so isfinite is needed to refuse it.
inline bool AllPositive(float v) { return std::isfinite(v) && v > 0.0f; }
inline bool AllPositive(int v) { return v > 0; }
// Both components must pass, so {2, 0} is refused.
inline bool AllPositive(Vec2 v) { return AllPositive(v.x) && AllPositive(v.y); }
inline bool AllNonNegative(float v) { return std::isfinite(v) && v >= 0.0f; }
// Has no general definition, so a new T for Positive needs its own specialization here as well as
// a fitting AllPositive overload.
template <typename T>
const char* RuleTypeName();
template <>
inline const char* RuleTypeName<float>() { return "positive number"; }
template <>
inline const char* RuleTypeName<int>() { return "positive integer"; }
template <>
inline const char* RuleTypeName<Vec2>() { return "vector2 of positive numbers"; }
}  // namespace detail

template <typename T>
struct FieldIO<Positive<T>> {
    static const char* TypeName() { return detail::RuleTypeName<T>(); }
    static bool Read(const nlohmann::json& j, Positive<T>& f, FieldContext& ctx) {
        T v{};
        if (!FieldIO<T>::Read(j, v, ctx)) return false;
        // The comma expression reports the fault and then returns false, whatever Fail itself
        // returns.
        if (!detail::AllPositive(v)) return ctx.Fail("must be positive"), false;
        *f.target = v;
        return true;
    }
    static void Write(const Positive<T>& f, nlohmann::json& j, FieldContext& ctx) { FieldIO<T>::Write(*f.target, j, ctx); }
};

// Only float is covered, unlike Positive, which also takes int and Vec2.
template <>
struct FieldIO<NonNegative<float>> {
    static const char* TypeName() { return "number not below 0"; }
    static bool Read(const nlohmann::json& j, NonNegative<float>& f, FieldContext& ctx) {
        float v = 0.0f;
        if (!FieldIO<float>::Read(j, v, ctx)) return false;
        if (!detail::AllNonNegative(v)) return ctx.Fail("must not be negative"), false;
        *f.target = v;
        return true;
    }
    static void Write(const NonNegative<float>& f, nlohmann::json& j, FieldContext& ctx) {
        FieldIO<float>::Write(*f.target, j, ctx);
    }
};

/// Rows of a text grid: strings of equal length made only of the allowed characters.
struct GridRows {
    std::vector<std::string>* target;
    // A null-terminated set of characters, in any order.
    const char* allowed;
};

template <>
struct FieldIO<GridRows> {
    static const char* TypeName() { return "list of equal-length rows"; }
    static bool Read(const nlohmann::json& j, GridRows& f, FieldContext& ctx) {
        std::vector<std::string> rows;
        if (!FieldIO<std::vector<std::string>>::Read(j, rows, ctx)) return false;
        // Row 0 sets the width: "..#" followed by ".#" fails with "row 1 has 2 characters, row 0
        // has 3". An empty list skips the loop and is accepted.
        for (size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].size() != rows[0].size())
                return ctx.Fail("row " + std::to_string(r) + " has " + std::to_string(rows[r].size()) +
                                " characters, row 0 has " + std::to_string(rows[0].size())),
                       false;
            // Works byte by byte, so a multi-byte UTF-8 character counts as several columns.
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (std::string(f.allowed).find(rows[r][c]) == std::string::npos)
                    return ctx.Fail("row " + std::to_string(r) + ", column " + std::to_string(c) + ": '" +
                                    std::string(1, rows[r][c]) + "' is not one of \"" + f.allowed + "\""),
                           false;
        }
        *f.target = std::move(rows);
        return true;
    }
    static void Write(const GridRows& f, nlohmann::json& j, FieldContext& ctx) {
        FieldIO<std::vector<std::string>>::Write(*f.target, j, ctx);
    }
};

}  // namespace engine
