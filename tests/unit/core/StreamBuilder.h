/*
 * Builds serialized streams piece by piece, so tests can feed the reader both good and broken
 * input. Calls append to one byte vector and return the builder, so a stream is written as a chain
 * in the order its bytes appear. Nothing checks that order, the ids or the counts: a test is free
 * to get them wrong on purpose.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/NrbfTypes.h"

// Writes stream bytes by hand, for the reader's cases that no writer of ours produces.
class StreamBuilder {
  public:
    std::vector<uint8_t> bytes;

    StreamBuilder& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    StreamBuilder& Rec(NrbfRecordType t) { return U8(static_cast<uint8_t>(t)); }
    StreamBuilder& I32(int32_t v) {
        // Copies the value in the machine's own byte order, which gives the format's little-endian
        // bytes on a little-endian machine.
        uint8_t b[4];
        std::memcpy(b, &v, 4);
        bytes.insert(bytes.end(), b, b + 4);
        return *this;
    }
    StreamBuilder& F32(float v) {
        // Goes through the float's bit pattern, so the value is not converted to a whole number.
        int32_t bits;
        std::memcpy(&bits, &v, 4);
        return I32(bits);
    }
    StreamBuilder& Raw(std::string_view s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // A length-prefixed string.
    StreamBuilder& Str(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        // The length goes out seven bits at a time, lowest first, with the top bit set while more
        // follow. A length of 300 becomes 0xAC 0x02; one below 128 takes a single byte.
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        return Raw(s);
    }
    StreamBuilder& Header(int32_t root = 1) {
        // After the root id come the header id, -1, and the format version, 1.0.
        Rec(NrbfRecordType::SerializedStreamHeader).I32(root).I32(-1).I32(1).I32(0);
        return *this;
    }
    StreamBuilder& Library(int32_t id = 2, std::string_view name = "Lib") {
        return Rec(NrbfRecordType::BinaryLibrary).I32(id).Str(name);
    }
    StreamBuilder& End() { return Rec(NrbfRecordType::MessageEnd); }
    // A ClassWithMembersAndTypes record head; the caller adds binary types, infos, library id, values.
    StreamBuilder& ClassHead(int32_t id, std::string_view name,
                             std::initializer_list<std::string_view> members) {
        Rec(NrbfRecordType::ClassWithMembersAndTypes)
            .I32(id)
            .Str(name)
            .I32(static_cast<int32_t>(members.size()));
        for (auto m : members) Str(m);
        return *this;
    }
    // The element type comes after the length and once for the whole array, so the values follow
    // bare.
    StreamBuilder& Int32Array(int32_t id, std::initializer_list<int32_t> values) {
        Rec(NrbfRecordType::ArraySinglePrimitive).I32(id).I32(static_cast<int32_t>(values.size()));
        U8(static_cast<uint8_t>(NrbfPrimitiveType::Int32));
        for (auto v : values) I32(v);
        return *this;
    }
};
