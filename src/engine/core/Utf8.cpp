/*
 * Converts between UTF-8 bytes and code points. Decode alone decides what is well formed; the
 * counting, cleaning and checking functions loop over it and so agree on where a character ends.
 * When it fails it leaves `pos` where it was, so those loops must step one byte themselves or they
 * would never finish. Append is the opposite direction and builds the bytes from the value.
 */
#include "engine/core/Utf8.h"

#include <cstdint>
#include <cstring>

namespace engine {

bool Utf8::Decode(std::string_view s, size_t& pos, char32_t& out) {
    if (pos >= s.size()) return false;
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int extra;
    char32_t cp;
    if (b0 < 0x80) {
        out = b0;
        ++pos;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        return false;
    }
    // `extra` bytes must follow the lead byte, so the last index read is `pos + extra`. A lone
    // 0xC3 at the end of the text has pos 0, extra 1 and size 1, and is refused here before the
    // loop could read past the view.
    if (pos + extra >= s.size()) return false;  // truncated
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Indexed by `extra`: the smallest value that needs that many bytes. C0 80 has extra 1 but
    // yields 0, below 0x80, so it is refused as overlong.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out = cp;
    pos += extra + 1;
    return true;
}

// Does not check `cp`; callers pass values that Decode has accepted. U+20AC takes the three-byte
// branch and becomes E2 82 AC.
void Utf8::Append(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf8::Length(std::string_view s) {
    size_t n = 0;
    for (size_t pos = 0; pos < s.size(); ++n) {
        char32_t cp;
        if (!Decode(s, pos, cp)) ++pos;
    }
    return n;
}

// Walks from the start, so the cost grows with `index`. In "aéb" index 2 gives byte 3, because é
// takes two bytes.
size_t Utf8::Offset(std::string_view s, size_t index) {
    size_t pos = 0;
    for (size_t n = 0; n < index && pos < s.size(); ++n) {
        char32_t cp;
        if (!Decode(s, pos, cp)) ++pos;
    }
    return pos;
}

std::string Utf8::SanitizeTyped(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) {
        char32_t cp;
        if (!Decode(s, pos, cp)) {
            ++pos;
            continue;
        }
        // Tab and line breaks lie below 0x20, so they are dropped as well.
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) continue;
        Append(out, cp);
    }
    return out;
}

bool Utf8::IsValid(std::string_view s) {
    size_t pos = 0;
    while (pos < s.size()) {
        // Plain ASCII runs are the common case: eight bytes at a time.
        while (pos + 8 <= s.size()) {
            uint64_t word;
            std::memcpy(&word, s.data() + pos, 8);
            // A set top bit in one of the eight bytes marks non-ASCII. The test ignores which byte
            // it was, so byte order does not matter.
            if (word & 0x8080808080808080ull) break;
            pos += 8;
        }
        while (pos < s.size() && static_cast<unsigned char>(s[pos]) < 0x80) ++pos;
        if (pos == s.size()) break;
        char32_t cp;
        if (!Decode(s, pos, cp)) return false;
    }
    return true;
}

std::string Utf8::Sanitized(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) {
        const size_t from = pos;
        char32_t cp;
        if (Decode(s, pos, cp)) {
            out.append(s.substr(from, pos - from));
        } else {
            // One bad byte becomes three, so the result can outgrow the reserved size.
            out += "\xEF\xBF\xBD";
            ++pos;
        }
    }
    return out;
}

std::vector<char32_t> Utf8::DecodeAll(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) {
        char32_t cp;
        if (Decode(s, pos, cp)) {
            out.push_back(cp);
        } else {
            out.push_back(0xFFFD);
            ++pos;
        }
    }
    return out;
}

}  // namespace engine
