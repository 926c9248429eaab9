#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a run of text is drawn: font file, pixel size, style.
struct FontSpec {
    std::string font;    ///< file name under the font roots ("DejaVuSans.ttf"); empty: the default font
    int pixelSize = 24;  ///< height in pixels
    bool bold = false;
    constexpr bool operator==(const FontSpec&) const = default;
};

/// A laid-out line: its UTF-8 text, pixel width and where it starts in the source (bytes).
struct TextLine {
    std::string text;
    float width = 0.0f;
    size_t offset = 0;
};

/// TrueType text over SDL2_ttf: UTF-8 in (Latin, Cyrillic and whatever the font covers), white glyph
/// coverage out as textures that draws tint with their colour. Fonts come from the extra font roots, then
/// "fonts/" in the content folders (assets/fonts), then the system's DejaVu folder. Runs are cached.
class TextRasterizer {
  public:
    /// Largest glyph size rendered; bigger requests draw at this size.
    static constexpr int kMaxPixelSize = 1024;

    static TextRasterizer& Instance();

    /// Replaces the extra folders searched for font files first (earlier first).
    void SetFontRoots(std::vector<std::filesystem::path> roots);
    /// Whether the default font could be opened (false: text draws nothing, with one logged error).
    bool Available(const FontSpec& fontSpec = {});

    /// Width in pixels of a single line of text.
    float MeasureWidth(std::string_view utf8, const FontSpec& fontSpec);
    /// Distance between baselines of two lines, in pixels.
    int LineHeight(const FontSpec& fontSpec);
    /// Pixels from the top of a line to its baseline.
    int Ascent(const FontSpec& fontSpec);
    /// Splits text into lines no wider than maxWidth: breaks at "\n", then between words (the spaces at a
    /// break go); a word wider than the line is broken between code points. maxWidth <= 0 breaks only at
    /// "\n". Each line is a slice of the source.
    std::vector<TextLine> WrapLines(std::string_view utf8, const FontSpec& fontSpec, float maxWidth);
    /// A single line rendered as white glyphs with coverage in alpha (one line; "\n" is not
    /// interpreted). Null for empty text or when no font is available. Cached; do not modify.
    std::shared_ptr<Texture> RenderLine(std::string_view utf8, const FontSpec& fontSpec);
    /// Drops cached runs and closes fonts (fonts reopen on next use).
    void Clear();

    ~TextRasterizer();

  private:
    TextRasterizer();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
