#include "core/NrbfSchema.h"

#include <cstring>
#include <utility>

#include "core/NrbfWriter.h"
#include "engine/core/Log.h"

using Doc = NrbfDocument;

NrbfSchema::NrbfSchema(std::string className, std::vector<Member> members)
    : _className(std::move(className)), _members(std::move(members)) {
    _preamble = NrbfWriter::Preamble(*this);
}

int NrbfSchema::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < _members.size(); ++i) {
        if (_members[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {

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
    if (!o || o->kind != Doc::ObjectKind::PrimitiveArray || o->elementType.primitive != element ||
        o->rank != rank)
        return nullptr;
    for (uint32_t d = 0; d < rank; ++d) {
        if (doc.LowerBound(*o, d) != 0) return nullptr;
    }
    return o;
}

}  // namespace

NrbfSchema::Match NrbfSchema::Extract(const NrbfDocument& doc, std::vector<Value>& values,
                                      std::string& error) const {
    const Doc::Object& root = doc.Root();
    if (root.kind != Doc::ObjectKind::Class || doc.Classes()[root.classInfo].name != _className) {
        return Match::OtherClass;
    }
    const Doc::ClassInfo& info = doc.Classes()[root.classInfo];
    const size_t n = _members.size();
    values.assign(n, Value{});

    // Where each member of ours sits in the stream; the usual order is tried first.
    std::vector<int32_t> found(n, -1);
    for (uint32_t i = 0; i < info.memberNames.size(); ++i) {
        const std::string_view name = info.memberNames[i];
        int index = (i < n && _members[i].name == name) ? static_cast<int>(i) : IndexOf(name);
        if (index < 0) continue;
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
        const Doc::Value& v = doc.Values()[root.firstValue + static_cast<uint32_t>(found[m])];
        Value& out = values[m];
        const Doc::Object* target = doc.Target(v);
        bool ok = false;
        switch (member.kind) {
            case Kind::Single:
                ok = v.kind == Doc::ValueKind::Primitive && v.primitive == NrbfPrimitiveType::Single;
                if (ok) {
                    const auto bits = static_cast<uint32_t>(v.bits);
                    std::memcpy(&out.single, &bits, 4);
                }
                break;
            case Kind::Int32:
                ok = v.kind == Doc::ValueKind::Primitive && v.primitive == NrbfPrimitiveType::Int32;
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
