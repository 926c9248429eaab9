/*
 * A schema and one value per member become a single serialized stream. One cursor type either
 * fills memory or merely counts, so the routine that emits the preamble also measures it. For a
 * whole record the size is worked out first, the destination grows to fit, and the members follow
 * the preamble in order; arrays leave a reference there and their bodies come after the last
 * member. EncodedSize and Write walk the same member kinds separately, so a change to one layout
 * must be made in both.
 */
#include "core/NrbfWriter.h"

#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/Utf8.h"

namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFirstId = 3;
constexpr std::string_view kGridClass = "System.Int32[,]";

using Kind = NrbfSchema::Kind;

// Writes into a buffer sized beforehand; with no buffer it only counts.
class Out {
  public:
    explicit Out(uint8_t* p = nullptr) : _p(p) {}
    size_t Size() const { return _size; }
    void U8(uint8_t v) { Raw(&v, 1); }
    void Record(NrbfRecordType t) { U8(static_cast<uint8_t>(t)); }
    // The integer is copied in the machine's own byte order, which gives little-endian output on a
    // little-endian host.
    void I32(int32_t v) { Raw(&v, 4); }
    void F32(float v) { Raw(&v, 4); }
    void Raw(const void* p, size_t n) {
        // With no buffer only the size advances. The test of `n` keeps an empty view, whose
        // pointer may be null, away from memcpy.
        if (_p && n) std::memcpy(_p + _size, p, n);
        _size += n;
    }
    // The length prefix counts bytes, not characters, and goes out seven bits at a time, lowest
    // first, with the high bit set while more follow. A length of 300 gives AC 02: the low seven
    // bits with the flag, then 300 >> 7 = 2.
    void String(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        Raw(s.data(), s.size());
    }

  private:
    uint8_t* _p;
    size_t _size = 0;
};

// Counts the prefix bytes Out::String will emit, so both loops must shift and compare alike: 127
// needs one byte, 128 needs two, 16384 needs three.
size_t PrefixSize(size_t n) {
    size_t k = 1;
    while (n >= 0x80) {
        n >>= 7;
        ++k;
    }
    return k;
}

// Must name the same kinds that reach the default case in Write, because only those members get an
// entry in `ids`.
bool IsArray(Kind k) {
    return k == Kind::Int32Array || k == Kind::SingleArray || k == Kind::Int32Grid;
}

}  // namespace

namespace {

// Depends on nothing but the schema, so the counting pass and the writing pass produce the same
// length.
void WritePreamble(const NrbfSchema& schema, Out& out) {
    out.Record(NrbfRecordType::SerializedStreamHeader);
    out.I32(kRootId);
    out.I32(-1);  // header id
    out.I32(1);   // major version
    out.I32(0);   // minor version

    out.Record(NrbfRecordType::BinaryLibrary);
    out.I32(kLibraryId);
    out.String(NrbfSchema::kGameLibrary);

    const auto& members = schema.Members();
    out.Record(NrbfRecordType::ClassWithMembersAndTypes);
    out.I32(kRootId);
    out.String(schema.ClassName());
    out.I32(static_cast<int32_t>(members.size()));
    for (const auto& m : members) out.String(m.name);
    // The class record holds one run of type bytes for all members and then a second run of
    // details, which is why the members are walked again below instead of writing both at once.
    for (const auto& m : members) {
        switch (m.kind) {
            case Kind::Single:
            case Kind::Int32:
                out.U8(static_cast<uint8_t>(NrbfBinaryType::Primitive));
                break;
            case Kind::String:
                out.U8(static_cast<uint8_t>(NrbfBinaryType::String));
                break;
            case Kind::Int32Array:
            case Kind::SingleArray:
                out.U8(static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray));
                break;
            case Kind::Int32Grid:
                out.U8(static_cast<uint8_t>(NrbfBinaryType::SystemClass));
                break;
        }
    }
    for (const auto& m : members) {
        switch (m.kind) {
            case Kind::Single:
            case Kind::SingleArray:
                out.U8(static_cast<uint8_t>(NrbfPrimitiveType::Single));
                break;
            case Kind::Int32:
            case Kind::Int32Array:
                out.U8(static_cast<uint8_t>(NrbfPrimitiveType::Int32));
                break;
            // A string's type byte says everything, so it adds nothing to this run; writing a byte
            // here would shift every detail after it.
            case Kind::String:
                break;
            case Kind::Int32Grid:
                out.String(kGridClass);
                break;
        }
    }
    // Ties the class to the library record written above, so it must carry the same id.
    out.I32(kLibraryId);
}

}  // namespace

std::vector<uint8_t> NrbfWriter::Preamble(const NrbfSchema& schema) {
    Out counter;
    WritePreamble(schema, counter);
    std::vector<uint8_t> bytes(counter.Size());
    Out out(bytes.data());
    WritePreamble(schema, out);
    return bytes;
}

size_t NrbfWriter::EncodedSize(const NrbfSchema& schema, std::span<const NrbfSchema::Value> values) {
    size_t size = schema.Preamble().size() + 1;  // + message end
    const auto& members = schema.Members();
    // Stops at the shorter of the two lists, as Write does, so that both cover the same members.
    for (size_t i = 0; i < members.size() && i < values.size(); ++i) {
        const auto& v = values[i];
        switch (members[i].kind) {
            case Kind::Single:
            case Kind::Int32:
                size += 4;
                break;
            case Kind::String:
                if (v.isNull) {
                    size += 1;
                } else {
                    // Measures the text that will really be written: replacing bad bytes with
                    // U+FFFD, three bytes in UTF-8, can change the length.
                    const size_t n = engine::Utf8::IsValid(v.text) ? v.text.size()
                                                                   : engine::Utf8::Sanitized(v.text).size();
                    // The 5 is the record type byte and the four-byte id. A text of 200 bytes
                    // takes 5 + 2 + 200 = 207.
                    size += 5 + PrefixSize(n) + n;
                }
                break;
            case Kind::Int32Array:
            case Kind::SingleArray:
                // 5 for the reference among the members, 10 for the array's own header (type, id,
                // length, element type), then the elements. Three floats take 5 + 10 + 12 = 27
                // bytes.
                size += 5 + 10 + 4 * static_cast<size_t>(v.count);
                break;
            case Kind::Int32Grid:
                // The header of a grid is 20 bytes: type 1, id 4, array type 1, rank 4, two
                // lengths 8, element type 2. An odd last element is dropped, so a count of 7 gives
                // 3 rows and 24 bytes of data.
                size += 5 + 20 + 4 * static_cast<size_t>(v.count / 2 * 2);
                break;
        }
    }
    return size;
}

void NrbfWriter::Write(const NrbfSchema& schema, std::span<const NrbfSchema::Value> values,
                       std::vector<uint8_t>& bytes) {
    const auto& members = schema.Members();
    const size_t n = members.size() < values.size() ? members.size() : values.size();
    const size_t start = bytes.size();
    const size_t size = EncodedSize(schema, values);
    // What `bytes` already held stays in front. Growing may move the buffer, so the values must
    // not view memory inside `bytes`.
    bytes.resize(start + size);
    Out out(bytes.data() + start);
    out.Raw(schema.Preamble().data(), schema.Preamble().size());

    int32_t nextId = kFirstId;
    int32_t arrayIds[64];
    std::vector<int32_t> moreIds;  // only for schemas of more than 64 members
    if (n > 64) moreIds.resize(n);
    int32_t* ids = n > 64 ? moreIds.data() : arrayIds;

    for (size_t i = 0; i < n; ++i) {
        const auto& v = values[i];
        switch (members[i].kind) {
            case Kind::Single:
                out.F32(v.single);
                break;
            case Kind::Int32:
                out.I32(v.int32);
                break;
            case Kind::String:
                if (v.isNull) {
                    out.Record(NrbfRecordType::ObjectNull);
                } else {
                    out.Record(NrbfRecordType::BinaryObjectString);
                    // Strings and arrays draw from one counter: a text, a null string and an array
                    // in that order get 3, no id, and 4.
                    out.I32(nextId++);
                    if (engine::Utf8::IsValid(v.text)) {
                        out.String(v.text);
                    } else {
                        out.String(engine::Utf8::Sanitized(v.text));
                    }
                }
                break;
            default:
                // The id is fixed here and kept by member index, so that the array body written in
                // the second loop carries the number this reference points to.
                ids[i] = nextId++;
                out.Record(NrbfRecordType::MemberReference);
                out.I32(ids[i]);
                break;
        }
    }

    for (size_t i = 0; i < n; ++i) {
        const Kind kind = members[i].kind;
        if (!IsArray(kind)) continue;
        const auto& v = values[i];
        if (kind == Kind::Int32Grid) {
            const uint32_t rows = v.count / 2;
            out.Record(NrbfRecordType::BinaryArray);
            out.I32(ids[i]);
            out.U8(static_cast<uint8_t>(NrbfBinaryArrayType::Rectangular));
            out.I32(2);  // rank
            out.I32(static_cast<int32_t>(rows));
            out.I32(2);
            out.U8(static_cast<uint8_t>(NrbfBinaryType::Primitive));
            out.U8(static_cast<uint8_t>(NrbfPrimitiveType::Int32));
            // A row is two four-byte integers, hence 8. The elements are copied untouched, so they
            // must already be in the stream's byte order; `elements` may be null when there are no
            // rows.
            if (rows) out.Raw(v.elements, static_cast<size_t>(rows) * 8);
        } else {
            out.Record(NrbfRecordType::ArraySinglePrimitive);
            out.I32(ids[i]);
            out.I32(static_cast<int32_t>(v.count));
            out.U8(static_cast<uint8_t>(kind == Kind::SingleArray ? NrbfPrimitiveType::Single
                                                                  : NrbfPrimitiveType::Int32));
            if (v.count) out.Raw(v.elements, static_cast<size_t>(v.count) * 4);
        }
    }
    out.Record(NrbfRecordType::MessageEnd);
    bytes.resize(start + out.Size());  // EncodedSize is exact; this only guards against a mismatch
}
