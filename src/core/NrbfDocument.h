#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/NrbfTypes.h"

/// A decoded binary serialization stream: every object it holds, by object id, with references resolved.
/// Texts and primitive array elements are views into the decoded bytes: the document must not outlive them.
class NrbfDocument {
  public:
    enum class ValueKind : uint8_t {
        Null,       ///< the null record
        NullRun,    ///< `count` nulls in a row (array elements only)
        Primitive,  ///< `primitive` with `bits` (or `text` for Char and Decimal)
        Object,     ///< an object written inline: `object` is its index
        Reference,  ///< a member reference to `id`; `object` is the index it resolved to
    };

    struct Value {
        ValueKind kind = ValueKind::Null;
        NrbfPrimitiveType primitive = NrbfPrimitiveType::None;
        int32_t id = 0;
        uint32_t object = 0;
        uint64_t bits = 0;  ///< raw little-endian primitive bits; the run length for NullRun
        std::string_view text;
    };

    /// Declared type of a class member or of array elements.
    struct TypeInfo {
        NrbfBinaryType type = NrbfBinaryType::Object;
        NrbfPrimitiveType primitive = NrbfPrimitiveType::None;  ///< Primitive and PrimitiveArray
        std::string_view className;                             ///< SystemClass and Class
        int32_t libraryId = 0;                                  ///< Class
    };

    struct ClassInfo {
        std::string_view name;
        std::string_view library;  ///< empty for system classes
        std::vector<std::string_view> memberNames;
        std::vector<TypeInfo> memberTypes;  ///< empty when the record carries no type information
    };

    enum class ObjectKind : uint8_t { Class, String, PrimitiveArray, ValueArray };

    struct Object {
        ObjectKind kind = ObjectKind::Class;
        int32_t id = 0;
        uint32_t classInfo = 0;   ///< Class: index into Classes()
        uint32_t firstValue = 0;  ///< Class: first member value in Values()
        uint32_t valueCount = 0;  ///< Class: member values
        std::string_view text;    ///< String
        NrbfBinaryArrayType arrayType = NrbfBinaryArrayType::Single;
        uint32_t firstDimension = 0;  ///< arrays: first entry of Dimensions() (lengths, then lower bounds)
        uint32_t rank = 0;
        bool hasLowerBounds = false;
        TypeInfo elementType;          ///< arrays (PrimitiveArray: elementType.primitive)
        uint32_t count = 0;            ///< arrays: total elements
        const uint8_t* raw = nullptr;  ///< PrimitiveArray of a fixed-size primitive: the elements
        uint32_t firstItem = 0;  ///< Char or Decimal arrays: first of Texts(); ValueArray: of Elements()
        uint32_t itemCount = 0;  ///< ... and how many (element records: null runs count once)
    };

    uint32_t RootIndex() const { return _root; }
    const Object& Root() const { return _objects[_root]; }
    const std::vector<Object>& Objects() const { return _objects; }
    const std::vector<ClassInfo>& Classes() const { return _classes; }
    const std::vector<Value>& Values() const { return _values; }
    const std::vector<int32_t>& Dimensions() const { return _dimensions; }

    /// Empties the document, keeping its storage for the next read.
    void Clear();

    /// The object a value designates (Object or Reference), or null for any other value.
    const Object* Target(const Value& v) const;
    /// Elements of a ValueArray as written: null runs stay runs.
    std::span<const Value> Elements(const Object& array) const;
    /// Elements of a Char or Decimal array.
    std::span<const std::string_view> Texts(const Object& array) const;
    /// The object with this id, or null.
    const Object* Find(int32_t id) const;
    /// Array length along one dimension.
    int32_t Length(const Object& array, uint32_t dimension) const;
    /// Lower bound along one dimension (0 unless the array carries bounds).
    int32_t LowerBound(const Object& array, uint32_t dimension) const;

  private:
    friend class NrbfReader;
    uint32_t _root = 0;
    std::vector<Object> _objects;
    std::vector<ClassInfo> _classes;
    std::vector<Value> _values;
    std::vector<int32_t> _dimensions;
    std::vector<Value> _elements;
    std::vector<std::string_view> _texts;
    std::vector<std::pair<int32_t, uint32_t>> _ids;  // (object id, index), sorted once read
    std::vector<ClassInfo> _spare;                   // emptied class records, their storage kept

    ClassInfo SpareClass();
};
