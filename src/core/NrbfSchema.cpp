#include "core/NrbfSchema.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/NrbfWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

using Doc = NrbfDocument;

NrbfSchema::NrbfSchema(std::string className, std::vector<Member> members)
    : _className(std::move(className)), _members(std::move(members)) {
    // Runs in the body because Preamble reads the class name and members back through this object,
    // so both must be set by then.
    _preamble = NrbfWriter::Preamble(*this);
}

int NrbfSchema::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < _members.size(); ++i) {
        if (_members[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {

// Each text completes the Extract message "member 'x' is not ...".
const char* KindName(NrbfSchema::Kind kind) {
    switch (kind) {
        case NrbfSchema::Kind::Single:
            return "a Single";
        case NrbfSchema::Kind::Int32:
            return "an Int32";
        case NrbfSchema::Kind::String:
            return "a string";
        case NrbfSchema::Kind::Int32Array:
            return "an Int32 array";
        case NrbfSchema::Kind::SingleArray:
            return "a Single array";
        case NrbfSchema::Kind::Int32Grid:
            return "a two-column Int32 table";
    }
    return "?";
}

// A primitive array of the element type, with no lower bounds, of the given rank.
const Doc::Object* PrimitiveArray(const Doc& doc, const Doc::Object* o, NrbfPrimitiveType element,
                                  uint32_t rank) {
    // A null `o` is accepted and gives null, so Extract can pass on an unresolved target and
    // report it as a wrong kind.
    if (!o || o->kind != Doc::ObjectKind::PrimitiveArray || o->elementType.primitive != element ||
        o->rank != rank)
        return nullptr;
    // Value has no field for a lower bound, so an array that starts elsewhere than 0 cannot be
    // represented and is refused.
    for (uint32_t d = 0; d < rank; ++d) {
        if (doc.LowerBound(*o, d) != 0) return nullptr;
    }
    return o;
}

}  // namespace

NrbfSchema::Match NrbfSchema::Extract(const NrbfDocument& doc, std::vector<Value>& values,
                                      std::string& error) const {
    const Doc::Object& root = doc.Root();
    // The kind is tested first, so `classInfo` is used as an index just for class objects.
    if (root.kind != Doc::ObjectKind::Class || doc.Classes()[root.classInfo].name != _className) {
        return Match::OtherClass;
    }
    const Doc::ClassInfo& info = doc.Classes()[root.classInfo];
    const size_t n = _members.size();
    // Clears what an earlier call or a failed quick read left in the reused vector.
    values.assign(n, Value{});

    // Where each member of ours sits in the stream; the usual order is tried first.
    int32_t small[64];
    std::vector<int32_t> large;
    int32_t* found = small;
    if (n > 64) {
        large.resize(n);
        found = large.data();
    }
    // -1 marks a member not yet seen; otherwise the entry is its position in the stream's member
    // list.
    std::fill(found, found + n, -1);
    for (uint32_t i = 0; i < info.memberNames.size(); ++i) {
        const std::string_view name = info.memberNames[i];
        // With the usual order the name at position i matches at once and no search is needed; `i
        // < n` keeps extra stream members from indexing past our own list.
        int index = (i < n && _members[i].name == name) ? static_cast<int>(i) : IndexOf(name);
        if (index < 0) continue;
        // Two values for one of our members would leave the choice open, so this is an error;
        // repeated names we do not know were skipped above.
        if (found[static_cast<size_t>(index)] >= 0) {
            error = "member '" + std::string(name) + "' appears twice";
            return Match::Malformed;
        }
        found[static_cast<size_t>(index)] = static_cast<int32_t>(i);
    }

    for (size_t m = 0; m < n; ++m) {
        const Member& member = _members[m];
        if (found[m] < 0) {
            error = "missing member '" + member.name + "'";
            return Match::Malformed;
        }
        // The root's values lie in a row from `firstValue`, in stream order, so a member found at
        // position 2 is at firstValue + 2.
        const Doc::Value& v = doc.Values()[root.firstValue + static_cast<uint32_t>(found[m])];
        Value& out = values[m];
        const Doc::Object* target = doc.Target(v);
        bool ok = false;
        switch (member.kind) {
            case Kind::Single:
                ok = v.kind == Doc::ValueKind::Primitive && v.primitive == NrbfPrimitiveType::Single;
                if (ok) {
                    // The low 32 bits hold the float's bit pattern, so they are copied as bits,
                    // not converted as a number.
                    const auto bits = static_cast<uint32_t>(v.bits);
                    std::memcpy(&out.single, &bits, 4);
                }
                break;
            case Kind::Int32:
                ok = v.kind == Doc::ValueKind::Primitive && v.primitive == NrbfPrimitiveType::Int32;
                // Narrowing to 32 bits before the sign is applied turns low bits of 0xFFFFFFFF
                // into -1, whatever the upper half holds.
                if (ok) out.int32 = static_cast<int32_t>(static_cast<uint32_t>(v.bits));
                break;
            case Kind::String:
                if (v.kind == Doc::ValueKind::Null) {
                    out.isNull = ok = true;
                } else if (target && target->kind == Doc::ObjectKind::String) {
                    out.text = target->text;
                    ok = true;
                }
                break;
            case Kind::Int32Array:
            case Kind::SingleArray:
            case Kind::Int32Grid: {
                // `out` keeps its defaults here, a count of 0 and no elements, which readers see
                // as an empty array.
                if (v.kind == Doc::ValueKind::Null) {
                    engine::Log::Warning("Saved " + _className + ": member '" + member.name +
                                         "' is null, read as empty");
                    ok = true;
                    break;
                }
                const auto element =
                    member.kind == Kind::SingleArray ? NrbfPrimitiveType::Single : NrbfPrimitiveType::Int32;
                const uint32_t rank = member.kind == Kind::Int32Grid ? 2 : 1;
                const Doc::Object* array = PrimitiveArray(doc, target, element, rank);
                // Tested apart from PrimitiveArray so that a table of, say, 3 columns gets a
                // message about its width rather than its kind.
                if (array && rank == 2 && doc.Length(*array, 1) != 2) {
                    error = "member '" + member.name + "' has " + std::to_string(doc.Length(*array, 1)) +
                            " columns, not 2";
                    return Match::Malformed;
                }
                if (array) {
                    out.elements = array->raw;
                    out.count = array->count;
                    ok = true;
                }
                break;
            }
        }
        if (!ok) {
            error = "member '" + member.name + "' is not " + KindName(member.kind);
            return Match::Malformed;
        }
    }
    return Match::Ok;
}

bool NrbfSchema::ReadOwnLayout(std::span<const uint8_t> bytes, std::vector<Value>& values) const {
    const size_t n = _members.size();
    if (bytes.size() < _preamble.size() || std::memcmp(bytes.data(), _preamble.data(), _preamble.size()) != 0)
        return false;
    const uint8_t* p = bytes.data() + _preamble.size();
    const uint8_t* end = bytes.data() + bytes.size();
    auto left = [&] { return static_cast<size_t>(end - p); };
    auto i32 = [&](int32_t& v) {
        if (left() < 4) return false;
        std::memcpy(&v, p, 4);
        p += 4;
        return true;
    };
    auto u8 = [&](uint8_t expected) {
        if (left() < 1 || *p != expected) return false;
        ++p;
        return true;
    };
    values.assign(n, Value{});
    int32_t nextId = 3;
    for (size_t m = 0; m < n; ++m) {
        Value& v = values[m];
        switch (_members[m].kind) {
            case Kind::Single:
                if (left() < 4) return false;
                std::memcpy(&v.single, p, 4);
                p += 4;
                break;
            case Kind::Int32:
                if (!i32(v.int32)) return false;
                break;
            case Kind::String: {
                if (u8(static_cast<uint8_t>(NrbfRecordType::ObjectNull))) {
                    v.isNull = true;
                    break;
                }
                int32_t id;
                if (!u8(static_cast<uint8_t>(NrbfRecordType::BinaryObjectString)) || !i32(id) ||
                    id != nextId++)
                    return false;
                uint32_t length = 0;
                for (int shift = 0;; shift += 7) {
                    if (left() < 1 || shift > 28 || (shift == 28 && *p > 0x07)) return false;
                    const uint8_t b = *p++;
                    length |= static_cast<uint32_t>(b & 0x7f) << shift;
                    if (!(b & 0x80)) break;
                }
                if (left() < length) return false;
                v.text = std::string_view(reinterpret_cast<const char*>(p), length);
                if (!engine::Utf8::IsValid(v.text)) return false;
                p += length;
                break;
            }
            default: {
                int32_t id;
                if (!u8(static_cast<uint8_t>(NrbfRecordType::MemberReference)) || !i32(id) || id != nextId)
                    return false;
                v.count = static_cast<uint32_t>(nextId++);  // the array's id until its record is read
                break;
            }
        }
    }
    for (size_t m = 0; m < n; ++m) {
        const Kind kind = _members[m].kind;
        if (kind != Kind::Int32Array && kind != Kind::SingleArray && kind != Kind::Int32Grid) continue;
        Value& v = values[m];
        const auto id = static_cast<int32_t>(v.count);
        int32_t readId, count;
        if (kind == Kind::Int32Grid) {
            int32_t rank, columns;
            if (!u8(static_cast<uint8_t>(NrbfRecordType::BinaryArray)) || !i32(readId) || readId != id ||
                !u8(static_cast<uint8_t>(NrbfBinaryArrayType::Rectangular)) || !i32(rank) || rank != 2 ||
                !i32(count) || count < 0 || !i32(columns) || columns != 2 ||
                !u8(static_cast<uint8_t>(NrbfBinaryType::Primitive)) ||
                !u8(static_cast<uint8_t>(NrbfPrimitiveType::Int32)))
                return false;
            if (static_cast<uint64_t>(count) * 2 > INT32_MAX) return false;
            count *= 2;
        } else {
            const auto element =
                kind == Kind::SingleArray ? NrbfPrimitiveType::Single : NrbfPrimitiveType::Int32;
            if (!u8(static_cast<uint8_t>(NrbfRecordType::ArraySinglePrimitive)) || !i32(readId) ||
                readId != id || !i32(count) || count < 0 || !u8(static_cast<uint8_t>(element)))
                return false;
        }
        if (left() / 4 < static_cast<size_t>(count)) return false;
        v.elements = p;
        v.count = static_cast<uint32_t>(count);
        p += static_cast<size_t>(count) * 4;
    }
    return u8(static_cast<uint8_t>(NrbfRecordType::MessageEnd));
}
