// The stream header: any header id and minor version are read, as the format's own readers do; only a
// major version other than 1 is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/NrbfReader.h"
#include "core/NrbfTypes.h"

namespace {

void Put(std::vector<uint8_t>& out, int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// A header with the given id and versions, then an int array as the root.
std::vector<uint8_t> Stream(int32_t headerId, int32_t major, int32_t minor) {
    std::vector<uint8_t> out;
    out.reserve(64);
    out.push_back(static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader));
    for (int32_t v : {1, headerId, major, minor}) Put(out, v);
    out.push_back(static_cast<uint8_t>(NrbfRecordType::ArraySinglePrimitive));
    for (int32_t v : {1, 2}) Put(out, v);
    out.push_back(static_cast<uint8_t>(NrbfPrimitiveType::Int32));
    for (int32_t v : {4, 5}) Put(out, v);
    out.push_back(static_cast<uint8_t>(NrbfRecordType::MessageEnd));
    return out;
}

TEST(NrbfHeader, AnyHeaderIdAndMinorVersionAreRead) {
    struct Case {
        int32_t headerId, minor;
    };
    for (const Case c : {Case{-1, 0}, Case{-1, 1}, Case{7, 0}, Case{0, 0x7fffffff}, Case{123, -3}}) {
        NrbfDocument doc;
        std::string error;
        EXPECT_TRUE(NrbfReader::Read(Stream(c.headerId, 1, c.minor), doc, error))
            << "header id " << c.headerId << ", minor " << c.minor << ": " << error;
        EXPECT_FALSE(doc.Objects().empty());
    }
}

TEST(NrbfHeader, AMajorVersionOtherThanOneIsRefused) {
    for (const int32_t major : {0, 2, -1, 0x7fffffff}) {
        NrbfDocument doc;
        std::string error;
        EXPECT_FALSE(NrbfReader::Read(Stream(-1, major, 0), doc, error)) << "major " << major;
        EXPECT_NE(error.find("unsupported stream version"), std::string::npos) << error;
    }
}

}  // namespace
