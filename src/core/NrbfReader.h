#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "core/NrbfDocument.h"

/// Reads a binary serialization stream (header, libraries, class records with or without member types,
/// class records by id, strings, references, nulls and null runs, every kind of array, message end).
/// Hostile input is expected: every count is checked against the bytes left, nesting is capped, and any
/// fault ends the read with one line naming it. Never throws.
class NrbfReader {
  public:
    /// Deepest nesting of objects written inside other objects.
    static constexpr int kMaxDepth = 64;

    /// Decodes `bytes` into `out` (views into `bytes`). False with a reason in `error` when malformed.
    static bool Read(std::span<const uint8_t> bytes, NrbfDocument& out, std::string& error);

  private:
    class Parser;
};
