#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/NrbfDocument.h"

/// The shape of one saved record class: its name and its members in order, each of a fixed kind.
/// The writer lays a record out from it; a decoded stream is trusted only after it matches it.
class NrbfSchema {
  public:
    /// The library every record names. Stored files depend on it: it never changes.
    static constexpr std::string_view kGameLibrary =
        "EmberHollow, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    enum class Kind : uint8_t {
        Single,       ///< float, inline
        Int32,        ///< int32, inline
        String,       ///< a string record or null
        Int32Array,   ///< Int32[]
        SingleArray,  ///< Single[]
        Int32Grid,    ///< Int32[rows, 2]
    };

    struct Member {
        std::string name;
        Kind kind;
    };

    /// One member's value, viewed, not owned.
    struct Value {
        float single = 0.0f;
        int32_t int32 = 0;
        bool isNull = false;                ///< String: the null record
        std::string_view text;              ///< String
        const uint8_t* elements = nullptr;  ///< arrays: little-endian 4-byte elements (a grid row by row)
        uint32_t count = 0;                 ///< arrays: elements (a grid: rows × 2)
    };

    enum class Match { Ok, OtherClass, Malformed };

    NrbfSchema(std::string className, std::vector<Member> members);

    const std::string& ClassName() const { return _className; }
    const std::vector<Member>& Members() const { return _members; }
    /// Index of the member, or -1.
    int IndexOf(std::string_view name) const;
    /// Header, library and class record: the same bytes at the start of every record of this class.
    const std::vector<uint8_t>& Preamble() const { return _preamble; }

    /// Checks that the document's root is a record of this class and of this shape: members matched by
    /// name in any order (extra ones ignored), each of its kind, grids of exactly 2 columns. A null array
    /// reads as empty (with a warning). Fills `values` in member order (views into the document).
    /// OtherClass when the root is another class; Malformed with a reason in `error` otherwise.
    Match Extract(const NrbfDocument& doc, std::vector<Value>& values, std::string& error) const;

    /// Reads a stream laid out exactly as NrbfWriter writes it (the same bytes up to the values, ids in
    /// order, nothing shared): the quick way for the game's own files. False for any other layout, which
    /// the general reader and Extract then handle; where both succeed they give the same values.
    bool ReadOwnLayout(std::span<const uint8_t> bytes, std::vector<Value>& values) const;

  private:
    std::string _className;
    std::vector<Member> _members;
    std::vector<uint8_t> _preamble;
};
