// Feeds arbitrary bytes to the save reader. Beyond not crashing, a stream that decodes as a record must
// encode back to a stream that decodes to the same record, and its JSON must make a record again.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "core/AccountData.h"
#include "core/NrbfReader.h"
#include "core/PlayerData.h"
#include "core/RecordJson.h"
#include "engine/core/Log.h"

namespace {

template <class Record>
void CheckRecord(std::span<const uint8_t> bytes) {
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
    NrbfDocument doc;
    std::string error;
    if (!NrbfReader::Read(bytes, doc, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    CheckRecord<PlayerData>(bytes);
    CheckRecord<AccountData>(bytes);
    return 0;
}
