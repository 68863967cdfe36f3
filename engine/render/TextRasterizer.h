#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/TextAlignment.h"
#include "engine/render/Bitmap.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Turns UTF-8 text into white pictures with alpha (tinted when drawn), one font file, any
// pixel size. Pictures and open sizes are kept, the least recently used dropped first.
class TextRasterizer final {
public:
    static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit TextRasterizer(std::filesystem::path fontFile = DEFAULT_FONT);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    const std::filesystem::path& FontFile() const { return _fontFile; }
    void SetFontFile(std::filesystem::path fontFile);

    // The text at `pixelSize` (the font's em in pixels), lines split at "\n". Null for an
    // empty text or a font that cannot open (reported once).
    BitmapPtr Render(std::string_view text, int pixelSize, TextAlignment alignment);
    // The height of one line at that size, in pixels; 0 if the font cannot open.
    int LineHeight(int pixelSize);
    // The width in pixels of one line of text at that size; 0 if the font cannot open.
    int LineWidth(std::string_view line, int pixelSize);
    // The text broken into lines no wider than maxWidth pixels: at every "\n", and between
    // words (at spaces, which are dropped at the break). A word wider than maxWidth stays
    // whole on its own line; LineWidth tells whether that happened. Empty for an empty text.
    std::vector<std::string> WrapLines(std::string_view text, int pixelSize, int maxWidth);
    // Whether the font has a glyph for every code point of the text.
    bool HasAllGlyphs(std::string_view text);

    std::size_t CachedCount() const { return _pictures.size(); }

    static constexpr int MAX_PIXEL_SIZE = 512;
    static constexpr std::size_t MAX_PICTURES = 256;
    static constexpr std::size_t MAX_FONTS = 8;

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

    TTF_Font* FontAt(int pixelSize);

    std::filesystem::path _fontFile;
    bool _reported = false;
    std::list<std::pair<int, FontPtr>> _fonts;  // most recently used first

    struct Entry {
        std::string key;
        BitmapPtr picture;
    };
    std::list<Entry> _order;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> _pictures;
};

}  // namespace engine
