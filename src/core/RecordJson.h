#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/NrbfSchema.h"

/// The saved records as JSON, for people: one object with "class" and then every member by name, in
/// member order. Strings are strings or null, one-dimensional arrays lists, two-dimensional ones lists of
/// rows. A Single that is not finite is written as the string "NaN", "Infinity" or "-Infinity".
class RecordJson {
  public:
    /// The schema of a saved record class (PlayerData, AccountData), or null.
    static const NrbfSchema* SchemaFor(std::string_view className);

    static std::string Write(const NrbfSchema& schema, std::span<const NrbfSchema::Value> values);

    /// Decodes a saved record stream as the game would and writes its JSON. False with one line in `error`.
    static bool StreamToJson(std::span<const uint8_t> stream, std::string& json, std::string& error);

    /// Reads the JSON of a record (every member required, nothing else allowed; numbers checked against
    /// the Int32 and Single ranges, no fractions for an Int32; rows of exactly 2) and encodes the record.
    /// False with one line in `error`.
    static bool JsonToStream(std::string_view json, std::vector<uint8_t>& stream, std::string& error);
};
