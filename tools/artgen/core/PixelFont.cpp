/*
 * Turns text into filled squares on a canvas, so labels need no font file. DrawLabel walks the
 * string from left to right, asks Glyph for the bit rows of one character at a time and fills one
 * square per set bit. Nothing is kept between calls, and the text stays on one line.
 */
#include "core/PixelFont.h"

#include <cctype>

namespace artgen {

namespace {

// Rows top to bottom, three bits each (left bit first).
const char* Glyph(char c) {
    // Both cases share one glyph. The cast matters because tolower is undefined for negative
    // values, which a plain char can hold for bytes above 127.
    switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'a':
            return "\2\5\7\5\5";
        case 'b':
            return "\6\5\6\5\6";
        case 'c':
            return "\3\4\4\4\3";
        case 'd':
            return "\6\5\5\5\6";
        case 'e':
            return "\7\4\6\4\7";
        case 'f':
            return "\7\4\6\4\4";
        case 'g':
            return "\3\4\5\5\3";
        case 'h':
            return "\5\5\7\5\5";
        case 'i':
            return "\7\2\2\2\7";
        case 'j':
            return "\1\1\1\5\2";
        case 'k':
            return "\5\5\6\5\5";
        case 'l':
            return "\4\4\4\4\7";
        case 'm':
            return "\5\7\7\5\5";
        case 'n':
            return "\6\5\5\5\5";
        case 'o':
            return "\2\5\5\5\2";
        case 'p':
            return "\6\5\6\4\4";
        case 'q':
            return "\2\5\5\6\3";
        case 'r':
            return "\6\5\6\5\5";
        case 's':
            return "\3\4\2\1\6";
        case 't':
            return "\7\2\2\2\2";
        case 'u':
            return "\5\5\5\5\7";
        case 'v':
            return "\5\5\5\5\2";
        case 'w':
            return "\5\5\7\7\5";
        case 'x':
            return "\5\5\2\5\5";
        case 'y':
            return "\5\5\2\2\2";
        case 'z':
            return "\7\1\2\4\7";
        case '0':
            return "\7\5\5\5\7";
        case '1':
            return "\2\6\2\2\7";
        case '2':
            return "\6\1\2\4\7";
        case '3':
            return "\6\1\2\1\6";
        case '4':
            return "\5\5\7\1\1";
        case '5':
            return "\7\4\6\1\6";
        case '6':
            return "\3\4\7\5\7";
        case '7':
            return "\7\1\2\2\2";
        case '8':
            return "\7\5\7\5\7";
        case '9':
            return "\7\5\7\1\6";
        case '_':
            // Zero bytes are valid rows here, so glyphs must be read by index for five rows and
            // never measured with strlen.
            return "\0\0\0\0\7";
        case '-':
            return "\0\0\7\0\0";
        case '.':
            return "\0\0\0\0\2";
        case '/':
            return "\1\1\2\4\4";
        default:
            // Anything else, including a space, is blank but still takes up a full cell.
            return "\0\0\0\0\0";
    }
}

}  // namespace

int DrawLabel(Canvas& img, int x, int y, const std::string& text, Rgba colour, int scale) {
    int cx = x;
    for (char ch : text) {
        const char* g = Glyph(ch);
        // The mask 4 >> col gives 4, 2, 1, which picks the left, middle and right pixel of the
        // row.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g[row] & (4 >> col))
                    img.FillRect(cx + col * scale, y + row * scale, scale, scale, colour);
        // Three columns plus one empty column as the gap to the next character.
        cx += 4 * scale;
    }
    // The width includes the gap after the last character: two characters at scale 2 return 16.
    return cx - x;
}

}  // namespace artgen
