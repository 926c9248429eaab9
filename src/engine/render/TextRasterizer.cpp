#include "engine/render/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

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

struct TextRasterizer::Impl {
    std::vector<std::filesystem::path> roots;
    bool ttfReady = false;
    bool ttfFailed = false;
    // (file, size) -> font; null records a failed open so it is reported once.
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    using RunKey = std::tuple<std::string, int, bool, std::string>;
    std::map<RunKey, std::shared_ptr<Texture>> runs;

    ~Impl() { CloseAll(); }

    void CloseAll() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        fonts.clear();
        runs.clear();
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
            if (fontSpec.bold && !Locate(kDefaultBoldFont).empty()) return {kDefaultBoldFont, false};
            return {kDefaultFont, fontSpec.bold};
        }
        return {fontSpec.font, fontSpec.bold};
    }

    std::filesystem::path Locate(const std::string& file) {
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
        const int size = std::clamp(fontSpec.pixelSize, 1, 512);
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
        fonts[key] = font;
        return font;
    }
};

TextRasterizer& TextRasterizer::Instance() {
    static TextRasterizer instance;
    return instance;
}

TextRasterizer::TextRasterizer() : _impl(std::make_unique<Impl>()) {}

TextRasterizer::~TextRasterizer() = default;

void TextRasterizer::SetFontRoots(std::vector<std::filesystem::path> roots) {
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
    std::string s(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

int TextRasterizer::LineHeight(const FontSpec& fontSpec) {
    TTF_Font* font = _impl->Font(fontSpec);
    return font ? TTF_FontLineSkip(font) : fontSpec.pixelSize;
}

int TextRasterizer::Ascent(const FontSpec& fontSpec) {
    TTF_Font* font = _impl->Font(fontSpec);
    return font ? TTF_FontAscent(font) : fontSpec.pixelSize;
}

std::vector<TextLine> TextRasterizer::WrapLines(std::string_view utf8, const FontSpec& fontSpec,
                                                float maxWidth) {
    std::vector<TextLine> out;
    size_t start = 0;
    while (true) {
        size_t nl = utf8.find('\n', start);
        std::string_view para =
            utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (maxWidth <= 0.0f) {
            out.push_back({std::string(para), MeasureWidth(para, fontSpec)});
        } else {
            std::string line;
            size_t i = 0;
            bool any = false;
            while (i <= para.size()) {
                size_t sp = para.find(' ', i);
                std::string_view word =
                    para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                if (line.empty() || MeasureWidth(candidate, fontSpec) <= maxWidth) {
                    line = std::move(candidate);
                } else {
                    out.push_back({line, MeasureWidth(line, fontSpec)});
                    any = true;
                    line = std::string(word);
                }
                // A word alone wider than the line breaks between characters.
                while (MeasureWidth(line, fontSpec) > maxWidth) {
                    auto cps = DecodeUtf8(line);
                    std::string head, rest;
                    size_t n = 0;
                    for (; n < cps.size(); ++n) {
                        std::string next = head;
                        AppendUtf8(next, cps[n]);
                        if (n > 0 && MeasureWidth(next, fontSpec) > maxWidth) break;
                        head = std::move(next);
                    }
                    if (n >= cps.size()) break;
                    for (size_t m = n; m < cps.size(); ++m) AppendUtf8(rest, cps[m]);
                    out.push_back({head, MeasureWidth(head, fontSpec)});
                    any = true;
                    line = std::move(rest);
                }
                if (sp == std::string_view::npos) break;
                i = sp + 1;
            }
            if (!line.empty() || !any) out.push_back({line, MeasureWidth(line, fontSpec)});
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
    Impl::RunKey key{fontSpec.font, fontSpec.pixelSize, fontSpec.bold, std::string(utf8)};
    if (auto it = _impl->runs.find(key); it != _impl->runs.end()) return it->second;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::get<3>(key).c_str(), white);
    if (!surface) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return nullptr;
    Image img(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* src =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        uint32_t* dst = img.Row(y);
        for (int x = 0; x < argb->w; ++x)
            dst[x] = Image::Pack(255, 255, 255, static_cast<uint8_t>(src[x] >> 24));
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    if (_impl->runs.size() >= kMaxCachedRuns) _impl->runs.clear();
    auto tex = Texture::Create(std::move(img), "text");
    _impl->runs.emplace(std::move(key), tex);
    return tex;
}

void TextRasterizer::Clear() {
    _impl->CloseAll();
}

std::vector<char32_t> DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace engine
