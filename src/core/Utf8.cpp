/*
 * Checks and repairs UTF-8 by walking the text one sequence at a time. SequenceLength judges the
 * lead byte and its continuation bytes; IsValid gives up at the first 0 it returns, while
 * Sanitized writes a replacement and carries on.
 */
#include "core/Utf8.h"

#include <cstdint>
#include <cstring>

namespace {

// Length of the well-formed sequence starting at s[i], or 0.
size_t SequenceLength(std::string_view s, size_t i) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    if (b0 < 0x80) return 1;
    auto cont = [&](size_t k, uint8_t lo = 0x80, uint8_t hi = 0xbf) {
        if (i + k >= s.size()) return false;
        const auto b = static_cast<uint8_t>(s[i + k]);
        return b >= lo && b <= hi;
    };
    // Leads 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which fit
    // in one byte.
    if (b0 >= 0xc2 && b0 <= 0xdf) return cont(1) ? 2 : 0;
    if (b0 >= 0xe0 && b0 <= 0xef) {
        // After 0xE0, a second byte below 0xA0 would encode a value under 0x800, an overlong form.
        const uint8_t lo = b0 == 0xe0 ? 0xa0 : 0x80;
        const uint8_t hi = b0 == 0xed ? 0x9f : 0xbf;  // no surrogates
        return cont(1, lo, hi) && cont(2) ? 3 : 0;
    }
    if (b0 >= 0xf0 && b0 <= 0xf4) {
        const uint8_t lo = b0 == 0xf0 ? 0x90 : 0x80;
        // After 0xF4, a second byte above 0x8F would pass U+10FFFF.
        const uint8_t hi = b0 == 0xf4 ? 0x8f : 0xbf;
        return cont(1, lo, hi) && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

}  // namespace

bool Utf8::IsValid(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        // Plain ASCII runs are the common case: eight bytes at a time.
        while (i + 8 <= text.size()) {
            uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            // The mask tests the top bit of all eight bytes at once, so byte order does not
            // matter.
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        while (i < text.size() && static_cast<uint8_t>(text[i]) < 0x80) ++i;
        if (i == text.size()) break;
        const size_t n = SequenceLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string Utf8::Sanitized(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t n = SequenceLength(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so E2 82 41 gives two replacements followed by "A".
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}
