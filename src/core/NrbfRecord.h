/*
 * Moves a plain struct to and from stream bytes, with the struct's own Members list as the source
 * of names, kinds and order. Encode turns each field into a view and hands the views to
 * NrbfWriter; Decode tries the schema's quick layout first, falls back to NrbfReader and Extract,
 * then copies the views into the fields. Views and schema members are paired by position alone, so
 * Members must visit the same fields in the same order on each call.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/NrbfReader.h"
#include "core/NrbfSchema.h"
#include "core/NrbfWriter.h"

/// Binds a record class to its stream shape. The record lists its members once, in order:
///   template <class Self, class V> static void Members(Self& r, V&& v) { v("gold", r.gold); ... }
/// with members of type float, int32_t, std::string, std::vector<int32_t>, std::vector<float> or Int32Rows.
class NrbfRecord {
  public:
    template <class R>
    static const NrbfSchema& Schema() {
        // Built on first use, once per record type; initialisation of a local static is
        // thread-safe.
        static const NrbfSchema schema = BuildSchema<R>();
        return schema;
    }

    /// Appends the record's stream to `out`.
    template <class R>
    static void Encode(const R& record, std::vector<uint8_t>& out) {
        const NrbfSchema& schema = Schema<R>();
        NrbfSchema::Value values[kMaxMembers];
        size_t i = 0;
        R::Members(record, [&](const char*, const auto& field) { values[i++] = View(field); });
        NrbfWriter::Write(schema, std::span<const NrbfSchema::Value>(values, i), out);
    }

    /// Decodes a stream into `out`: Ok, OtherClass (the root is another class) or Malformed (`error` says
    /// why).
    template <class R>
    static NrbfSchema::Match Decode(std::span<const uint8_t> bytes, R& out, std::string& error) {
        // Kept between calls so a decode reuses their storage.
        thread_local NrbfDocument doc;
        thread_local std::vector<NrbfSchema::Value> values;
        const NrbfSchema& schema = Schema<R>();
        // A failed quick read can leave `values` half filled; Extract resets it before filling it
        // again.
        if (!schema.ReadOwnLayout(bytes, values)) {
            if (!NrbfReader::Read(bytes, doc, error)) return NrbfSchema::Match::Malformed;
            const auto match = schema.Extract(doc, values, error);
            if (match != NrbfSchema::Match::Ok) return match;
        }
        size_t i = 0;
        // `out` is untouched until the whole stream has been checked, so a failed decode leaves
        // the caller's record as it was. A null string or array arrives as an empty view and
        // empties the field.
        R::Members(out, [&](const char*, auto& field) { Assign(field, values[i++]); });
        return NrbfSchema::Match::Ok;
    }

  private:
    // A record may list at most this many members: Encode keeps its views in a stack array of this
    // size.
    static constexpr size_t kMaxMembers = 64;

    template <class R>
    static NrbfSchema BuildSchema() {
        std::vector<NrbfSchema::Member> members;
        // A blank record is enough: KindOf goes by a field's type, not its value.
        R record{};
        R::Members(record, [&](const char* name, auto& field) { members.push_back({name, KindOf(field)}); });
        return NrbfSchema(R::kClassName, std::move(members));
    }

    static NrbfSchema::Kind KindOf(const float&) { return NrbfSchema::Kind::Single; }
    static NrbfSchema::Kind KindOf(const int32_t&) { return NrbfSchema::Kind::Int32; }
    static NrbfSchema::Kind KindOf(const std::string&) { return NrbfSchema::Kind::String; }
    static NrbfSchema::Kind KindOf(const std::vector<int32_t>&) { return NrbfSchema::Kind::Int32Array; }
    static NrbfSchema::Kind KindOf(const std::vector<float>&) { return NrbfSchema::Kind::SingleArray; }
    static NrbfSchema::Kind KindOf(const Int32Rows&) { return NrbfSchema::Kind::Int32Grid; }

    static NrbfSchema::Value View(const float& f) {
        NrbfSchema::Value v;
        v.single = f;
        return v;
    }
    static NrbfSchema::Value View(const int32_t& n) {
        NrbfSchema::Value v;
        v.int32 = n;
        return v;
    }
    static NrbfSchema::Value View(const std::string& s) {
        NrbfSchema::Value v;
        v.text = s;
        return v;
    }
    template <class T>
    static NrbfSchema::Value View(const std::vector<T>& a) {
        NrbfSchema::Value v;
        v.elements = reinterpret_cast<const uint8_t*>(a.data());
        // Counts 4-byte elements, not vector items: 3 rows of 8 bytes each give 3 * 2 = 6.
        v.count = static_cast<uint32_t>(a.size() * (sizeof(T) / 4));
        return v;
    }

    static void Assign(float& f, const NrbfSchema::Value& v) { f = v.single; }
    static void Assign(int32_t& n, const NrbfSchema::Value& v) { n = v.int32; }
    static void Assign(std::string& s, const NrbfSchema::Value& v) { s.assign(v.text); }
    template <class T>
    static void Assign(std::vector<T>& a, const NrbfSchema::Value& v) {
        static_assert(sizeof(T) % 4 == 0 && std::is_trivially_copyable_v<T>);
        a.resize(v.count / (sizeof(T) / 4));
        // Stream bytes need not be aligned for T, hence memcpy; the test keeps a null `elements`
        // away from it.
        if (!a.empty()) std::memcpy(a.data(), v.elements, a.size() * sizeof(T));
    }
};
