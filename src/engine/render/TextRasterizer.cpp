/*
 * Finds and opens fonts, measures and wraps text with them, and renders single lines to cached
 * textures. Nearly all public calls go through Impl::Font, which starts SDL_ttf on demand and
 * keeps one open font per file, style and size. Wrapping rests on MeasureWidth, so its line breaks
 * follow the same font that later renders the text. When no font opens, widths are 0 and no
 * texture is made, but line heights still come from the requested size. The caches are plain maps
 * without locking, so calls from several threads need outside synchronisation.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr const char* kDefaultFont = "DejaVuSans.ttf";
constexpr const char* kDefaultBoldFont = "DejaVuSans-Bold.ttf";
constexpr size_t kMaxCachedRuns = 1024;

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu";

bool SafeFontName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

}  // namespace

// Owns the library state, the open fonts and the rendered runs. The fonts are raw pointers closed
// only by CloseAll, so callers must not keep one across a Clear.
struct TextRasterizer::Impl {
    std::vector<std::filesystem::path> roots;
    bool ttfReady = false;
    bool ttfFailed = false;
    // (file, size) -> font; null records a failed open so it is reported once.
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    using RunKey = std::tuple<std::string, int, bool, std::string>;
    // Keyed by the font request as given, with size and bold, plus the text. Colour is absent
    // because the runs are white and tinted when drawn.
    std::map<RunKey, std::shared_ptr<Texture>> runs;
    // Whether the default bold face is on disk: looked up once, not at every bold text drawn.
    std::optional<bool> defaultBoldFound;

    ~Impl() { CloseAll(); }

    // Fonts must be closed before TTF_Quit, which ends the library they belong to. The bold lookup
    // is forgotten too, since the font roots may be about to change. ttfFailed stays set, so a
    // failed start is not tried again.
    void CloseAll() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        fonts.clear();
        runs.clear();
        defaultBoldFound.reset();
        if (ttfReady) {
            TTF_Quit();
            ttfReady = false;
        }
    }

    bool EnsureTtf() {
        if (ttfReady) return true;
        if (ttfFailed) return false;
        if (TTF_Init() != 0) {
            ttfFailed = true;
            Log::Error(std::string("Text rendering unavailable: ") + TTF_GetError());
            return false;
        }
        ttfReady = true;
        return true;
    }

    // The file a font request names, and whether bold must be synthesised.
    std::pair<std::string, bool> FileFor(const FontSpec& fontSpec) {
        if (fontSpec.font.empty()) {
            // A real bold face is preferred; only when its file is not found is the regular face
            // thickened. A font requested by name has its bold synthesised in every case.
            if (fontSpec.bold && !defaultBoldFound) defaultBoldFound = !Locate(kDefaultBoldFont).empty();
            if (fontSpec.bold && *defaultBoldFound) return {kDefaultBoldFont, false};
            return {kDefaultFont, fontSpec.bold};
        }
        return {fontSpec.font, fontSpec.bold};
    }

    std::filesystem::path Locate(const std::string& file) {
        // Names with a separator, and "." or "..", count as not found, so a request can only name
        // an entry directly inside a font folder.
        if (!SafeFontName(file)) return {};
        for (auto& root : roots) {
            std::error_code ec;
            auto p = root / file;
            if (std::filesystem::exists(p, ec)) return p;
        }
        if (auto p = Resources::FindFile("fonts/" + file)) return *p;
        std::error_code ec;
        auto system = std::filesystem::path(kSystemFonts) / file;
        if (std::filesystem::exists(system, ec)) return system;
        return {};
    }

    TTF_Font* Font(const FontSpec& fontSpec) {
        if (!EnsureTtf()) return nullptr;
        auto [file, synthBold] = FileFor(fontSpec);
        const int size = std::clamp(fontSpec.pixelSize, 1, kMaxPixelSize);
        // The bold style is set on the font object itself, so synthesised bold needs its own
        // entry; sharing one would turn regular text bold. The size is clamped first: requests for
        // 2000 and 1024 share a font.
        auto key = std::make_pair(file + (synthBold ? "#b" : ""), size);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* font = nullptr;
        auto path = Locate(file);
        if (path.empty()) {
            Log::Error("Font not found: '" + file + "'");
        } else {
            font = TTF_OpenFont(path.string().c_str(), size);
            if (!font) {
                Log::Error("Cannot open font '" + path.string() + "': " + TTF_GetError());
            } else if (synthBold) {
                TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            }
        }
        // A null is stored as well, so a missing file is not searched for again until the cache is
        // cleared.
        fonts[key] = font;
        return font;
    }
};

TextRasterizer& TextRasterizer::Instance() {
    static TextRasterizer instance;
    return instance;
}

// Built here, where Impl is a complete type; the destructor is defaulted in this file for the same
// reason.
TextRasterizer::TextRasterizer() : _impl(std::make_unique<Impl>()) {}

TextRasterizer::~TextRasterizer() = default;

void TextRasterizer::SetFontRoots(std::vector<std::filesystem::path> roots) {
    // The cached fonts and runs came from the old roots and would otherwise still be served after
    // the change.
    Clear();
    _impl->roots = std::move(roots);
}

bool TextRasterizer::Available(const FontSpec& fontSpec) {
    return _impl->Font(fontSpec) != nullptr;
}

float TextRasterizer::MeasureWidth(std::string_view utf8, const FontSpec& fontSpec) {
    if (utf8.empty()) return 0.0f;
    TTF_Font* font = _impl->Font(fontSpec);
    if (!font) return 0.0f;
    // SDL_ttf needs a terminated string, which a slice of a longer text does not have.
    std::string s(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

int TextRasterizer::LineHeight(const FontSpec& fontSpec) {
    TTF_Font* font = _impl->Font(fontSpec);
    // The fallback keeps lines apart in a layout even when no font could be opened.
    return font ? TTF_FontLineSkip(font) : fontSpec.pixelSize;
}

int TextRasterizer::Ascent(const FontSpec& fontSpec) {
    TTF_Font* font = _impl->Font(fontSpec);
    return font ? TTF_FontAscent(font) : fontSpec.pixelSize;
}

// Handles one newline-delimited paragraph at a time. Each gives at least one line, even an empty
// one: "a\n\nb" yields three lines at offsets 0, 2 and 3, and a final "\n" adds an empty line.
std::vector<TextLine> TextRasterizer::WrapLines(std::string_view utf8, const FontSpec& fontSpec,
                                                float maxWidth) {
    std::vector<TextLine> out;
    // Every line is a slice of the source, so callers can map code points back to it.
    auto push = [&](size_t from, size_t to) {
        std::string_view s = utf8.substr(from, to - from);
        out.push_back({std::string(s), MeasureWidth(s, fontSpec), from});
    };
    auto width = [&](size_t from, size_t to) { return MeasureWidth(utf8.substr(from, to - from), fontSpec); };
    size_t start = 0;
    while (true) {
        const size_t nl = utf8.find('\n', start);
        size_t end = nl == std::string_view::npos ? utf8.size() : nl;
        // Drops the "\r" of a Windows line ending so that it is neither measured nor drawn.
        if (end > start && utf8[end - 1] == '\r') --end;
        if (maxWidth <= 0.0f) {
            push(start, end);
        } else {
            // [lineStart, lineEnd) is the line so far; the spaces where it breaks belong to no line.
            size_t lineStart = start, lineEnd = start, pos = start;
            bool hasWord = false;
            while (true) {
                size_t wordStart = pos;
                while (wordStart < end && utf8[wordStart] == ' ') ++wordStart;
                if (wordStart >= end) break;
                size_t wordEnd = wordStart;
                while (wordEnd < end && utf8[wordEnd] != ' ') ++wordEnd;
                // The first word is taken whatever its width, and the loop below splits it if
                // needed. At 10 px a character and a maxWidth of 50, "ab cd ef" gives "ab cd" (50
                // px), then "ef" at offset 6, because all three words would take 80.
                if (!hasWord || width(lineStart, wordEnd) <= maxWidth) {
                    lineEnd = wordEnd;
                    hasWord = true;
                } else {
                    push(lineStart, lineEnd);
                    lineStart = wordStart;
                    lineEnd = wordEnd;
                }
                // A word alone wider than the line breaks between characters (at least one a line).
                while (width(lineStart, lineEnd) > maxWidth) {
                    // cut is the end of the longest piece known to fit. At 10 px a character and a
                    // maxWidth of 30, "abcdefgh" pushes "abc" and "def"; "gh" stays as the open
                    // line, which later words may join.
                    size_t cut = lineStart;
                    for (size_t next = cut; next < lineEnd;) {
                        char32_t cp;
                        // Bytes that do not decode are stepped over singly, so malformed text
                        // still moves forward.
                        if (!Utf8::Decode(utf8, next, cp)) ++next;
                        if (cut > lineStart && width(lineStart, next) > maxWidth) break;
                        cut = next;
                    }
                    // Nothing is left to split, as with a single character wider than maxWidth.
                    // Without this exit the whole piece would be pushed here and an empty line
                    // would follow it.
                    if (cut >= lineEnd) break;
                    push(lineStart, cut);
                    lineStart = cut;
                }
                pos = wordEnd;
            }
            // Trailing spaces stay while they fit (they move right-aligned text as typed).
            if (!hasWord || width(lineStart, end) <= maxWidth) lineEnd = end;
            push(lineStart, lineEnd);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

std::shared_ptr<Texture> TextRasterizer::RenderLine(std::string_view utf8, const FontSpec& fontSpec) {
    if (utf8.empty()) return nullptr;
    TTF_Font* font = _impl->Font(fontSpec);
    if (!font) return nullptr;
    // The key owns a copy of the text, which also serves as the terminated string for rendering.
    Impl::RunKey key{fontSpec.font, fontSpec.pixelSize, fontSpec.bold, std::string(utf8)};
    if (auto it = _impl->runs.find(key); it != _impl->runs.end()) return it->second;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::get<3>(key).c_str(), white);
    if (!surface) return nullptr;
    // The fixed pixel format puts alpha in the top byte, which the copy loop reads with the shift
    // by 24.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return nullptr;
    Image img(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch in bytes, because a surface row may be padded beyond its
        // width.
        const auto* src =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        uint32_t* dst = img.Row(y);
        for (int x = 0; x < argb->w; ++x)
            dst[x] = Image::Pack(255, 255, 255, static_cast<uint8_t>(src[x] >> 24));
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    // The whole cache is dropped when full, with no tracking of use. Textures that callers still
    // hold survive through their shared pointers.
    if (_impl->runs.size() >= kMaxCachedRuns) _impl->runs.clear();
    auto tex = Texture::Create(std::move(img), "text");
    _impl->runs.emplace(std::move(key), tex);
    return tex;
}

// Shuts SDL_ttf down as well; the next call that needs a font starts it again.
void TextRasterizer::Clear() {
    _impl->CloseAll();
}

}  // namespace engine
