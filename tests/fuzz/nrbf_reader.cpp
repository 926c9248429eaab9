// Feeds arbitrary bytes to the save reader. Beyond not crashing: the quick path for our own files and the
// general reader agree; a stream that decodes as a record encodes back to a stream that decodes to the
// same record; and its JSON makes a record again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "core/AccountData.h"
#include "core/NrbfReader.h"
#include "core/PlayerData.h"
#include "core/RecordJson.h"
#include "engine/core/Log.h"

namespace {

bool Same(const NrbfSchema::Value& a, const NrbfSchema::Value& b) {
    return std::memcmp(&a.single, &b.single, 4) == 0 && a.int32 == b.int32 && a.isNull == b.isNull &&
           a.text == b.text && a.count == b.count &&
           (a.count == 0 || std::memcmp(a.elements, b.elements, static_cast<size_t>(a.count) * 4) == 0);
}

// Where the quick path for our own layout reads a stream, the general reader must read the same.
void CheckPaths(const NrbfSchema& schema, std::span<const uint8_t> bytes) {
    std::vector<NrbfSchema::Value> quick, general;
    if (!schema.ReadOwnLayout(bytes, quick)) return;
    NrbfDocument doc;
    std::string error;
    if (!NrbfReader::Read(bytes, doc, error)) std::abort();
    if (schema.Extract(doc, general, error) != NrbfSchema::Match::Ok) std::abort();
    for (size_t i = 0; i < quick.size(); ++i) {
        if (!Same(quick[i], general[i])) std::abort();
    }
}

template <class Record>
void CheckRecord(std::span<const uint8_t> bytes) {
    CheckPaths(Record::Schema(), bytes);
    Record first;
    std::string error;
    if (Record::Decode(bytes, first, error) != NrbfSchema::Match::Ok) return;
    const auto encoded = first.Encode();
    Record second;
    if (Record::Decode(encoded, second, error) != NrbfSchema::Match::Ok) std::abort();
    if (second.Encode() != encoded) std::abort();  // bytes, so NaN members compare too

    std::string json;
    if (!RecordJson::StreamToJson(bytes, json, error)) std::abort();
    std::vector<uint8_t> made;
    if (!RecordJson::JsonToStream(json, made, error)) std::abort();
    Record third;
    if (Record::Decode(made, third, error) != NrbfSchema::Match::Ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    CheckRecord<PlayerData>(bytes);
    CheckRecord<AccountData>(bytes);
    NrbfDocument doc;
    std::string error;
    if (!NrbfReader::Read(bytes, doc, error) && error.empty()) std::abort();
    return 0;
}
