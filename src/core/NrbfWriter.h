#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "core/NrbfSchema.h"

/// Writes one record as the reference binary serializer lays it out: header (root 1), the game's
/// library (id 2), the class record with member types, inline primitives and strings, one reference
/// per array, the arrays in member order, the message end. Strings and arrays take ids from 3 on in
/// member order; a null string takes none. Texts that are not UTF-8 are written with U+FFFD in place.
class NrbfWriter {
  public:
    /// Appends the stream for `values` (one per member of `schema`, in order) to `out`.
    static void Write(const NrbfSchema& schema, std::span<const NrbfSchema::Value> values,
                      std::vector<uint8_t>& out);
    /// Exact size Write will append.
    static size_t EncodedSize(const NrbfSchema& schema, std::span<const NrbfSchema::Value> values);
    /// The bytes every record of the class starts with (header through the class record).
    static std::vector<uint8_t> Preamble(const NrbfSchema& schema);
};
