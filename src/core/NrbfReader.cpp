/*
 * Decodes one binary serialization stream into an NrbfDocument in a single forward pass. Read
 * empties the document and runs a Parser, which appends objects, classes, values and dimensions to
 * the document's flat tables and links them by index. Nested objects recurse from ReadObject
 * through ValueRecord and back. References may point forward, so they keep only an id until Finish
 * sorts the ids, resolves them and checks values against their declared types. A Failure thrown at
 * any depth is caught in Read, which then leaves the document empty.
 */
#include "core/NrbfReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Utf8.h"

namespace {

// Thrown from any depth of the parse and caught in NrbfReader::Read, so the reading methods return
// plain values and their callers need no error checks.
struct Failure {
    std::string message;
};

// Id to value; searched in place while small (every save), hashed once large (hostile streams).
template <class T>
class IdTable {
  public:
    const T* Find(int32_t id) const {
        if (!_map.empty()) {
            auto it = _map.find(id);
            return it == _map.end() ? nullptr : &it->second;
        }
        for (size_t i = 0; i < _count; ++i) {
            if (_small[i].first == id) return &_small[i].second;
        }
        return nullptr;
    }
    // False when the id is taken.
    bool Insert(int32_t id, T value) {
        if (Find(id)) return false;
        // The 17th insert copies the 16 small entries into the map before adding its own. They
        // must all move, because Find stops looking at `_small` as soon as the map holds anything.
        if (_map.empty() && _count < kSmall) {
            _small[_count++] = {id, value};
        } else {
            if (_map.empty())
                _map.insert(_small.begin(), _small.begin() + static_cast<std::ptrdiff_t>(_count));
            _map.emplace(id, value);
        }
        return true;
    }

  private:
    static constexpr size_t kSmall = 16;
    std::array<std::pair<int32_t, T>, kSmall> _small{};
    size_t _count = 0;
    std::unordered_map<int32_t, T> _map;
};

using Doc = NrbfDocument;
using ValueKind = Doc::ValueKind;
using ObjectKind = Doc::ObjectKind;

// Byte size of a primitive value; 0 for the variable-size ones (Char, Decimal). -1 when not a value type.
int PrimitiveSize(NrbfPrimitiveType t) {
    switch (t) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte:
            return 1;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
            return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
            return 4;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            return 8;
        case NrbfPrimitiveType::Char:
        case NrbfPrimitiveType::Decimal:
            return 0;
        default:
            return -1;
    }
}

}  // namespace

// Holds the state of one parse: a cursor that only moves forward and the tables needed to
// interpret later records. It serves a single Run, since the id tables and the depth are not
// reset.
class NrbfReader::Parser {
  public:
    Parser(std::span<const uint8_t> bytes, Doc& doc)
        : _begin(bytes.data()), _p(bytes.data()), _end(bytes.data() + bytes.size()), _doc(doc) {}

    // Reads top-level records until MessageEnd; bytes after that record are not looked at. A
    // stream that stops without one fails in U8 when the next record type is asked for. Nulls,
    // references and null runs are values, so ValueRecord accepts them but this loop does not.
    void Run() {
        ReadHeader();
        for (;;) {
            const size_t at = Offset();
            const auto type = static_cast<NrbfRecordType>(U8());
            switch (type) {
                case NrbfRecordType::MessageEnd:
                    Finish();
                    return;
                case NrbfRecordType::BinaryLibrary:
                    ReadLibrary();
                    break;
                case NrbfRecordType::ClassWithId:
                case NrbfRecordType::SystemClassWithMembers:
                case NrbfRecordType::ClassWithMembers:
                case NrbfRecordType::SystemClassWithMembersAndTypes:
                case NrbfRecordType::ClassWithMembersAndTypes:
                case NrbfRecordType::BinaryObjectString:
                case NrbfRecordType::BinaryArray:
                case NrbfRecordType::ArraySinglePrimitive:
                case NrbfRecordType::ArraySingleObject:
                case NrbfRecordType::ArraySingleString:
                    ReadObject(type);
                    break;
                default:
                    Fail(at,
                         "unexpected record " + std::to_string(static_cast<int>(type)) + " between objects");
            }
        }
    }

  private:
    [[noreturn]] void Fail(size_t at, std::string what) {
        throw Failure{what + " at byte " + std::to_string(at)};
    }
    size_t Offset() const { return static_cast<size_t>(_p - _begin); }
    size_t Remaining() const { return static_cast<size_t>(_end - _p); }
    // Compares with what is left instead of adding to `_p`, so a huge `n` cannot carry the pointer
    // past the buffer. Call it before touching bytes or sizing a table from a number in the
    // stream.
    void Need(uint64_t n) {
        if (n > Remaining()) Fail(Offset(), "stream ends early");
    }
    uint8_t U8() {
        Need(1);
        return *_p++;
    }
    int32_t I32() {
        Need(4);
        int32_t v;
        // Copied because the cursor can stand at any alignment; the stream's little-endian order
        // is taken to be the host's.
        std::memcpy(&v, _p, 4);
        _p += 4;
        return v;
    }
    uint64_t Bits(int size) {
        Need(static_cast<uint64_t>(size));
        // Starts at zero, so the bytes above `size` stay clear and a narrow signed value is not
        // sign-extended: an Int16 of -1 gives 0xFFFF, which a reader must narrow to its type
        // first.
        uint64_t v = 0;
        std::memcpy(&v, _p, static_cast<size_t>(size));
        _p += size;
        return v;
    }
    // A count that must be >= 0 and, with at least `minBytes` per item, fit in what is left.
    uint32_t Count(const char* what, uint64_t minBytes) {
        const size_t at = Offset();
        const int32_t n = I32();
        if (n < 0) Fail(at, std::string("negative ") + what);
        // With `minBytes` 0 any non-negative length passes. The array readers use that because a
        // null run can fill a long array from a few bytes, or because the element type is not
        // known yet. PrimitiveElements makes the size check later, and ValueElements grows only
        // with the records it reads.
        if (static_cast<uint64_t>(n) * minBytes > Remaining())
            Fail(at, std::string(what) + " larger than the stream");
        return static_cast<uint32_t>(n);
    }

    // A length in 7-bit groups, lowest first, then that many bytes of UTF-8. A set top bit means
    // another group follows: bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300. The result is a
    // view into the input, not a copy.
    std::string_view String() {
        const size_t at = Offset();
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t b = U8();
            // The fifth group starts at bit 28, where only three more bits keep the length within
            // 0x7FFFFFFF.
            if (shift == 28 && b > 0x07) Fail(at, "bad string length");
            length |= static_cast<uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
            if (shift == 28) Fail(at, "bad string length");
        }
        Need(length);
        std::string_view s(reinterpret_cast<const char*>(_p), length);
        if (!engine::Utf8::IsValid(s)) Fail(Offset(), "invalid UTF-8 in a string");
        _p += length;
        return s;
    }

    NrbfPrimitiveType PrimitiveKind() {
        const size_t at = Offset();
        const auto t = static_cast<NrbfPrimitiveType>(U8());
        if (PrimitiveSize(t) < 0) Fail(at, "bad primitive type " + std::to_string(static_cast<int>(t)));
        return t;
    }

    // Reads a bare value with no record byte in front. Decimal is written as a string and Char as
    // UTF-8, so both land in `text`; the others land in `bits`.
    Doc::Value Primitive(NrbfPrimitiveType t) {
        Doc::Value v;
        v.kind = ValueKind::Primitive;
        v.primitive = t;
        if (t == NrbfPrimitiveType::Decimal) {
            v.text = String();
        } else if (t == NrbfPrimitiveType::Char) {
            v.text = Char();
        } else {
            const int size = PrimitiveSize(t);
            if (size <= 0) Fail(Offset(), "bad primitive type " + std::to_string(static_cast<int>(t)));
            v.bits = Bits(size);
        }
        return v;
    }

    // One character as UTF-8 (1 to 4 bytes).
    std::string_view Char() {
        const size_t at = Offset();
        Need(1);
        const uint8_t lead = *_p;
        // The lead byte gives the length: 0xE2 >> 4 is 0xE, so three bytes are taken. A
        // continuation byte such as 0x82 matches no case and gives 0. The validity check below
        // covers the bytes after the lead.
        const size_t n = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xe  ? 3
                         : (lead >> 3) == 0x1e ? 4
                                               : 0;
        if (n == 0) Fail(at, "invalid UTF-8 in a character");
        Need(n);
        std::string_view s(reinterpret_cast<const char*>(_p), n);
        if (!engine::Utf8::IsValid(s)) Fail(at, "invalid UTF-8 in a character");
        _p += n;
        return s;
    }

    void ReadHeader() {
        // 17 bytes are the record byte and four 4-byte integers. The length is tested first, so an
        // empty input is never dereferenced.
        if (Remaining() < 17 || *_p != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader))
            Fail(0, "not a serialization stream");
        ++_p;
        _rootId = I32();
        I32();  // header id: any
        const int32_t major = I32();
        I32();  // minor version: any, as the format's own readers take it
        if (major != 1) Fail(1, "unsupported stream version");
    }

    void ReadLibrary() {
        const size_t at = Offset();
        const int32_t id = I32();
        const std::string_view name = String();
        if (!_libraries.Insert(id, name)) Fail(at, "duplicate library id " + std::to_string(id));
    }

    // A library must be declared before the record that names it, because the id is looked up at
    // once and not left for Finish.
    std::string_view Library(size_t at, int32_t id) {
        const std::string_view* name = _libraries.Find(id);
        if (!name) Fail(at, "unknown library id " + std::to_string(id));
        return *name;
    }

    // Reads what follows a type byte: a primitive kind, a class name, or a class name with a
    // library id. The other types carry nothing more, so the cursor must stay where it is for
    // them.
    Doc::TypeInfo AdditionalInfo(NrbfBinaryType type) {
        Doc::TypeInfo info;
        info.type = type;
        switch (type) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                info.primitive = PrimitiveKind();
                break;
            case NrbfBinaryType::SystemClass:
                info.className = String();
                break;
            case NrbfBinaryType::Class: {
                info.className = String();
                const size_t at = Offset();
                info.libraryId = I32();
                Library(at, info.libraryId);
                break;
            }
            default:
                break;
        }
        return info;
    }

    NrbfBinaryType BinaryType() {
        const size_t at = Offset();
        const uint8_t b = U8();
        if (b > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
            Fail(at, "bad member type " + std::to_string(b));
        return static_cast<NrbfBinaryType>(b);
    }

    // Gives an index instead of a reference, since nested objects grow `_objects` and would leave
    // a reference dangling. Duplicate ids are let in here and refused by Finish once the ids are
    // sorted.
    uint32_t NewObject(ObjectKind kind, int32_t id) {
        const auto index = static_cast<uint32_t>(_doc._objects.size());
        _doc._objects.emplace_back();
        _doc._objects.back().kind = kind;
        _doc._objects.back().id = id;
        _doc._ids.emplace_back(id, index);
        return index;
    }

    // The caller has already consumed the record byte. Each nested object comes through here again
    // by way of ValueRecord, so `_depth` counts the open levels and the limit keeps a deeply
    // nested stream from exhausting the stack.
    uint32_t ReadObject(NrbfRecordType type) {
        if (++_depth > NrbfReader::kMaxDepth) Fail(Offset(), "objects nested too deep");
        uint32_t index;
        switch (type) {
            case NrbfRecordType::BinaryObjectString: {
                const int32_t id = I32();
                const std::string_view text = String();
                index = NewObject(ObjectKind::String, id);
                _doc._objects[index].text = text;
                break;
            }
            case NrbfRecordType::ArraySinglePrimitive:
                index = ReadSinglePrimitiveArray();
                break;
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString:
                index = ReadSingleValueArray(type);
                break;
            case NrbfRecordType::BinaryArray:
                index = ReadBinaryArray();
                break;
            default:
                index = ReadClass(type);
                break;
        }
        --_depth;
        return index;
    }

    uint32_t ReadClass(NrbfRecordType type) {
        const size_t at = Offset();
        const int32_t id = I32();
        uint32_t info;
        // This form repeats a class described earlier and carries only its own id and the id of
        // the object that brought the description.
        if (type == NrbfRecordType::ClassWithId) {
            const int32_t metadataId = I32();
            const uint32_t* known = _classById.Find(metadataId);
            if (!known) Fail(at, "class record refers to unknown class " + std::to_string(metadataId));
            info = *known;
        } else {
            Doc::ClassInfo ci = _doc.SpareClass();
            ci.name = String();
            const uint32_t count = Count("member count", 1);
            ci.memberNames.reserve(count);
            for (uint32_t i = 0; i < count; ++i) ci.memberNames.push_back(String());
            const bool typed = type == NrbfRecordType::ClassWithMembersAndTypes ||
                               type == NrbfRecordType::SystemClassWithMembersAndTypes;
            if (typed) {
                Need(count);
                ci.memberTypes.resize(count);
                // All the type bytes come first and their extra data after, so two passes are
                // needed. Members typed Primitive, String and Class are stored as three type
                // bytes, then the primitive kind, then the class name and library id.
                for (auto& t : ci.memberTypes) t.type = BinaryType();
                for (auto& t : ci.memberTypes) t = AdditionalInfo(t.type);
            }
            if (type == NrbfRecordType::ClassWithMembers ||
                type == NrbfRecordType::ClassWithMembersAndTypes) {
                const size_t libAt = Offset();
                ci.library = Library(libAt, I32());
            }
            info = static_cast<uint32_t>(_doc._classes.size());
            _doc._classes.push_back(std::move(ci));
            // Registered under the object's own id before its members are read, so a nested object
            // can already reuse the class through ClassWithId.
            if (!_classById.Insert(id, info)) Fail(at, "duplicate object id " + std::to_string(id));
        }

        const auto count = static_cast<uint32_t>(_doc._classes[info].memberNames.size());
        Need(count);  // every member value takes at least one byte
        const uint32_t index = NewObject(ObjectKind::Class, id);
        const auto first = static_cast<uint32_t>(_doc._values.size());
        _doc._objects[index].classInfo = info;
        _doc._objects[index].firstValue = first;
        _doc._objects[index].valueCount = count;
        // The whole block is claimed before any member is read, which keeps this object's values
        // side by side. With three members at 0 to 2, a nested object of two gets 3 and 4,
        // although it is finished before the outer one.
        _doc._values.resize(first + count);
        const bool typed = !_doc._classes[info].memberTypes.empty();
        for (uint32_t i = 0; i < count; ++i) {
            // Indexed each time: reading a nested object may grow both tables.
            const Doc::TypeInfo* t = typed ? &_doc._classes[info].memberTypes[i] : nullptr;
            // A declared primitive is written bare; every other member, and each member of a class
            // without type information, starts with a record byte.
            if (t && t->type == NrbfBinaryType::Primitive) {
                const NrbfPrimitiveType primitive = t->primitive;
                _doc._values[first + i] = Primitive(primitive);
            } else {
                Doc::Value v = ValueRecord(false);
                // The slot is looked up only after the read, because a nested object may have
                // moved `_values`.
                _doc._values[first + i] = v;
            }
        }
        return index;
    }

    // A member or element written as a record of its own.
    Doc::Value ValueRecord(bool inArray) {
        // Loops because library records may stand in front of a value without being one. A
        // reference keeps only its id here, as its object may come later in the stream.
        for (;;) {
            const size_t at = Offset();
            const auto type = static_cast<NrbfRecordType>(U8());
            Doc::Value v;
            switch (type) {
                case NrbfRecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case NrbfRecordType::ObjectNull:
                    return v;
                case NrbfRecordType::MemberReference:
                    v.kind = ValueKind::Reference;
                    v.id = I32();
                    return v;
                case NrbfRecordType::MemberPrimitiveTyped:
                    return Primitive(PrimitiveKind());
                case NrbfRecordType::ObjectNullMultiple256:
                case NrbfRecordType::ObjectNullMultiple: {
                    // A run can stand for several slots, while a member is exactly one.
                    if (!inArray) Fail(at, "null run outside an array");
                    v.kind = ValueKind::NullRun;
                    if (type == NrbfRecordType::ObjectNullMultiple256) {
                        v.bits = U8();
                    } else {
                        const int32_t n = I32();
                        if (n < 0) Fail(at, "negative null run");
                        v.bits = static_cast<uint64_t>(n);
                    }
                    return v;
                }
                case NrbfRecordType::ClassWithId:
                case NrbfRecordType::SystemClassWithMembers:
                case NrbfRecordType::ClassWithMembers:
                case NrbfRecordType::SystemClassWithMembersAndTypes:
                case NrbfRecordType::ClassWithMembersAndTypes:
                case NrbfRecordType::BinaryObjectString:
                case NrbfRecordType::BinaryArray:
                case NrbfRecordType::ArraySinglePrimitive:
                case NrbfRecordType::ArraySingleObject:
                case NrbfRecordType::ArraySingleString:
                    v.kind = ValueKind::Object;
                    v.object = ReadObject(type);
                    return v;
                default:
                    Fail(at, "unexpected record " + std::to_string(static_cast<int>(type)) + " as a value");
            }
        }
    }

    void PrimitiveElements(uint32_t index, NrbfPrimitiveType t, uint32_t count) {
        const int size = PrimitiveSize(t);
        if (size > 0) {
            // Multiplied in 64 bits: 0x7FFFFFFF elements of 8 bytes come to almost 16 GiB, more
            // than 32 bits can hold. The elements stay where they are in the input, so `raw` may
            // be unaligned.
            Need(static_cast<uint64_t>(count) * static_cast<uint64_t>(size));
            _doc._objects[index].raw = _p;
            _p += static_cast<size_t>(count) * static_cast<size_t>(size);
        } else {
            Need(count);  // at least one byte each
            const auto first = static_cast<uint32_t>(_doc._texts.size());
            for (uint32_t i = 0; i < count; ++i) _doc._texts.push_back(Primitive(t).text);
            _doc._objects[index].firstItem = first;
            _doc._objects[index].itemCount = count;
        }
    }

    void ValueElements(uint32_t index, uint32_t count) {
        std::vector<Doc::Value> elements;
        uint64_t filled = 0;
        // `filled` counts array slots, not records. For a count of 5, a string, a run of 3 and a
        // reference bring it to 1, 4 and 5 with three stored records. Nothing is reserved from
        // `count`, which has not been held against the stream size.
        while (filled < count) {
            const size_t at = Offset();
            Doc::Value v = ValueRecord(true);
            if (v.kind == ValueKind::NullRun) {
                if (v.bits == 0) Fail(at, "empty null run");
                if (v.bits > count - filled) Fail(at, "null run past the end of its array");
                filled += v.bits;
            } else {
                filled += 1;
            }
            elements.push_back(v);
        }
        // Gathered apart: elements written inline add elements of their own while this array is read.
        _doc._objects[index].firstItem = static_cast<uint32_t>(_doc._elements.size());
        _doc._objects[index].itemCount = static_cast<uint32_t>(elements.size());
        _doc._elements.insert(_doc._elements.end(), elements.begin(), elements.end());
    }

    uint32_t ArrayObject(ObjectKind kind, int32_t id, NrbfBinaryArrayType arrayType, uint32_t count) {
        const uint32_t index = NewObject(kind, id);
        auto& o = _doc._objects[index];
        o.arrayType = arrayType;
        o.rank = 1;
        o.count = count;
        o.firstDimension = static_cast<uint32_t>(_doc._dimensions.size());
        _doc._dimensions.push_back(static_cast<int32_t>(count));
        return index;
    }

    uint32_t ReadSinglePrimitiveArray() {
        const int32_t id = I32();
        const uint32_t count = Count("array length", 0);
        const NrbfPrimitiveType t = PrimitiveKind();
        const uint32_t index =
            ArrayObject(ObjectKind::PrimitiveArray, id, NrbfBinaryArrayType::Single, count);
        _doc._objects[index].elementType.type = NrbfBinaryType::Primitive;
        _doc._objects[index].elementType.primitive = t;
        PrimitiveElements(index, t, count);
        return index;
    }

    uint32_t ReadSingleValueArray(NrbfRecordType type) {
        const int32_t id = I32();
        const uint32_t count = Count("array length", 0);
        const uint32_t index = ArrayObject(ObjectKind::ValueArray, id, NrbfBinaryArrayType::Single, count);
        // This record carries no element type of its own, so it follows from the record type;
        // CheckKind later holds the elements to it.
        _doc._objects[index].elementType.type =
            type == NrbfRecordType::ArraySingleString ? NrbfBinaryType::String : NrbfBinaryType::Object;
        ValueElements(index, count);
        return index;
    }

    uint32_t ReadBinaryArray() {
        const size_t at = Offset();
        const int32_t id = I32();
        const uint8_t kindByte = U8();
        if (kindByte > static_cast<uint8_t>(NrbfBinaryArrayType::RectangularOffset))
            Fail(at, "bad array kind");
        const auto arrayType = static_cast<NrbfBinaryArrayType>(kindByte);
        const bool offsets = arrayType == NrbfBinaryArrayType::SingleOffset ||
                             arrayType == NrbfBinaryArrayType::JaggedOffset ||
                             arrayType == NrbfBinaryArrayType::RectangularOffset;
        const bool rectangular = arrayType == NrbfBinaryArrayType::Rectangular ||
                                 arrayType == NrbfBinaryArrayType::RectangularOffset;
        const int32_t rank = I32();
        if (rank < 1 || rank > 32 || (!rectangular && rank != 1))
            Fail(at, "bad array rank " + std::to_string(rank));
        // Covers all the lengths, and as many lower bounds when present: rank 2 with offsets needs
        // 16 bytes.
        Need(static_cast<uint64_t>(rank) * (offsets ? 8 : 4));

        const auto firstDimension = static_cast<uint32_t>(_doc._dimensions.size());
        uint64_t total = 1;
        for (int32_t i = 0; i < rank; ++i) {
            const int32_t n = I32();
            if (n < 0) Fail(at, "negative array length");
            total *= static_cast<uint64_t>(n);
            // Tested after each factor, so `total` is at most INT32_MAX before the next one and
            // the 64-bit product cannot overflow: 65536 by 65536 gives 4294967296 and fails here.
            if (total > INT32_MAX) Fail(at, "array too large");
            _doc._dimensions.push_back(n);
        }
        // Lower bounds go directly after the lengths: a 3 by 4 array starting at 1 and 0 stores 3,
        // 4, 1, 0.
        if (offsets) {
            for (int32_t i = 0; i < rank; ++i) _doc._dimensions.push_back(I32());
        }
        const Doc::TypeInfo elementType = AdditionalInfo(BinaryType());
        const bool primitive = elementType.type == NrbfBinaryType::Primitive;
        const uint32_t index = NewObject(primitive ? ObjectKind::PrimitiveArray : ObjectKind::ValueArray, id);
        {
            // The reference lives only in this block: reading the elements below may grow
            // `_objects` and move the entry.
            auto& o = _doc._objects[index];
            o.arrayType = arrayType;
            o.rank = static_cast<uint32_t>(rank);
            o.hasLowerBounds = offsets;
            o.firstDimension = firstDimension;
            o.elementType = elementType;
            o.count = static_cast<uint32_t>(total);
        }
        if (primitive) {
            PrimitiveElements(index, elementType.primitive, static_cast<uint32_t>(total));
        } else {
            ValueElements(index, static_cast<uint32_t>(total));
        }
        return index;
    }

    void Resolve(Doc::Value& v) {
        if (v.kind != ValueKind::Reference) return;
        // Indexes are unsigned, so pairing the id with 0 lands on its first entry. `_ids` must be
        // sorted by now.
        auto it = std::lower_bound(_doc._ids.begin(), _doc._ids.end(), std::make_pair(v.id, uint32_t{0}));
        if (it == _doc._ids.end() || it->first != v.id)
            throw Failure{"reference to missing object id " + std::to_string(v.id)};
        v.object = it->second;
    }

    // A value must be of the kind its declared type allows.
    void CheckKind(const Doc::TypeInfo& type, const Doc::Value& v, std::string_view member) {
        auto where = [&] {
            return member.empty() ? std::string("an array element") : "member '" + std::string(member) + "'";
        };
        if (v.kind == ValueKind::Null || v.kind == ValueKind::NullRun) {
            if (type.type == NrbfBinaryType::Primitive) throw Failure{where() + " is null but primitive"};
            return;
        }
        if (type.type == NrbfBinaryType::Primitive) {
            if (v.kind != ValueKind::Primitive || v.primitive != type.primitive)
                throw Failure{where() + " does not hold its declared primitive"};
            return;
        }
        if (type.type == NrbfBinaryType::Object) return;
        // Target needs the index that Resolve filled in. It gives null for a primitive value,
        // which leaves `ok` false: a boxed number does not pass where a string is declared.
        const Doc::Object* target = _doc.Target(v);
        bool ok = false;
        if (target) {
            switch (type.type) {
                case NrbfBinaryType::String:
                    ok = target->kind == ObjectKind::String;
                    break;
                case NrbfBinaryType::Class:
                    ok = target->kind == ObjectKind::Class;
                    break;
                case NrbfBinaryType::SystemClass:
                    ok = target->kind != ObjectKind::String;
                    break;
                case NrbfBinaryType::ObjectArray:
                case NrbfBinaryType::StringArray:
                    ok = target->kind == ObjectKind::ValueArray;
                    break;
                case NrbfBinaryType::PrimitiveArray:
                    ok = target->kind == ObjectKind::PrimitiveArray &&
                         target->elementType.primitive == type.primitive;
                    break;
                default:
                    break;
            }
        }
        if (!ok) throw Failure{where() + " refers to an object of the wrong kind"};
    }

    // Runs once every record is in, and its order matters: sorted ids serve both the duplicate
    // test, where equal ids are neighbours, and Resolve; the kind checks then need the resolved
    // references.
    void Finish() {
        auto& ids = _doc._ids;
        std::sort(ids.begin(), ids.end());
        for (size_t i = 1; i < ids.size(); ++i) {
            if (ids[i].first == ids[i - 1].first)
                throw Failure{"duplicate object id " + std::to_string(ids[i].first)};
        }
        for (auto& v : _doc._values) Resolve(v);
        for (auto& e : _doc._elements) Resolve(e);
        for (const auto& o : _doc._objects) {
            if (o.kind == ObjectKind::Class) {
                const auto& ci = _doc._classes[o.classInfo];
                if (ci.memberTypes.empty()) continue;
                for (uint32_t i = 0; i < o.valueCount; ++i) {
                    CheckKind(ci.memberTypes[i], _doc._values[o.firstValue + i], ci.memberNames[i]);
                }
            } else if (o.kind == ObjectKind::ValueArray) {
                for (const auto& e : _doc.Elements(o)) CheckKind(o.elementType, e, {});
            }
        }
        const Doc::Object* root = _doc.Find(_rootId);
        if (!root) throw Failure{"root object " + std::to_string(_rootId) + " is missing"};
        // Find gives a pointer into `_objects`, so subtracting the table's start yields the index.
        _doc._root = static_cast<uint32_t>(root - _doc._objects.data());
    }

    const uint8_t* _begin;
    const uint8_t* _p;
    const uint8_t* _end;
    Doc& _doc;
    int32_t _rootId = 0;
    int _depth = 0;
    IdTable<std::string_view> _libraries;
    // From the id of the object that described a class to that class's index in `_classes`.
    IdTable<uint32_t> _classById;
};

// Returns true with a complete document, or false with an empty one and the reason in `error`,
// which is left alone on success.
bool NrbfReader::Read(std::span<const uint8_t> bytes, NrbfDocument& out, std::string& error) {
    out.Clear();
    try {
        Parser(bytes, out).Run();
        return true;
    } catch (const Failure& f) {
        error = f.message;
    } catch (const std::bad_alloc&) {
        error = "stream too large to decode";
    }
    // Drops whatever was decoded before the failure, so a caller never sees part of a stream.
    out.Clear();
    return false;
}
