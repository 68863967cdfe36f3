/*
 * Draws and measures text with SDL_ttf, behind two least-recently-used caches: open fonts by pixel
 * size, and finished pictures by size, alignment and text. Rendering and measuring get their font
 * from FontAt, which opens it on demand, while a picture already kept is returned without touching
 * the fonts. Nothing here locks, and even measuring reorders the font list, so calls must not
 * overlap between threads.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/RenderLog.h"
#include "engine/render/SdlLibraries.h"

namespace engine {

void TextRasterizer::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

TextRasterizer::TextRasterizer(std::filesystem::path fontFile) : _fontFile(std::move(fontFile)) {
    // Started before any font opens: the library then stops after the fonts of a static
    // rasterizer are closed, not before.
    InitFontLibrary();
}

TextRasterizer::~TextRasterizer() = default;

// Neither cache has the font file in its key, so both must be emptied or text would still come out
// in the old font. Resetting the flag lets a failure of the new file be reported once too.
void TextRasterizer::SetFontFile(std::filesystem::path fontFile) {
    _fontFile = std::move(fontFile);
    _reported = false;
    _fonts.clear();
    _order.clear();
    _pictures.clear();
}

// The pointer is borrowed from _fonts: a later call may evict and close that font, so use it at
// once and do not keep it.
TTF_Font* TextRasterizer::FontAt(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    const auto found = std::find_if(_fonts.begin(), _fonts.end(),
                                    [&](const auto& entry) { return entry.first == pixelSize; });
    if (found != _fonts.end()) {
        // Splicing relinks the node without moving the entry, so `found` stays valid.
        _fonts.splice(_fonts.begin(), _fonts, found);
        return found->second.get();
    }
    if (!InitFontLibrary()) {
        if (!_reported) {
            RenderWarning(std::string("cannot start the font library: ") + TTF_GetError());
            _reported = true;
        }
        return nullptr;
    }
    FontPtr font(TTF_OpenFont(_fontFile.string().c_str(), pixelSize));
    if (!font) {
        if (!_reported) {
            RenderWarning("cannot open font " + _fontFile.string() + ": " + TTF_GetError());
            _reported = true;
        }
        return nullptr;
    }
    _fonts.emplace_front(pixelSize, std::move(font));
    // The new font is already at the front, so the one closed here is never the one returned.
    if (_fonts.size() > MAX_FONTS) {
        _fonts.pop_back();
    }
    return _fonts.front().second.get();
}

BitmapPtr TextRasterizer::Render(std::string_view text, int pixelSize, TextAlignment alignment) {
    if (text.empty()) {
        return nullptr;
    }
    // Clamped before the key is built, so sizes 600 and 512 share one picture.
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    // The text comes last, so a colon inside it cannot make two different requests share a key.
    std::string key = std::to_string(pixelSize) + ':' +
                      std::to_string(static_cast<int>(alignment)) + ':' + std::string(text);
    if (const auto it = _pictures.find(key); it != _pictures.end()) {
        _order.splice(_order.begin(), _order, it->second);
        return it->second->picture;
    }
    TTF_Font* font = FontAt(pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    // Alignment is a setting of the shared font and would otherwise linger from the previous
    // rendering.
    TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : alignment == TextAlignment::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                       : TTF_WRAPPED_ALIGN_RIGHT);
    const std::string zeroTerminated(text);
    // Wrap length 0: lines break only at "\n".
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, zeroTerminated.c_str(),
                                                          SDL_Color{255, 255, 255, 255}, 0);
    if (surface == nullptr) {
        return nullptr;
    }
    auto picture = std::make_shared<const Bitmap>(Bitmap::FromSurface(surface));
    SDL_FreeSurface(surface);
    _order.push_front({key, picture});
    // The map can hold list iterators because they survive splicing and the removal of other
    // entries.
    _pictures.emplace(std::move(key), _order.begin());
    if (_order.size() > MAX_PICTURES) {
        // The map entry goes first, since its key is read from the list node that is dropped next.
        _pictures.erase(_order.back().key);
        _order.pop_back();
    }
    return picture;
}

int TextRasterizer::LineHeight(int pixelSize) {
    TTF_Font* font = FontAt(pixelSize);
    return font != nullptr ? TTF_FontLineSkip(font) : 0;
}

int TextRasterizer::LineWidth(std::string_view line, int pixelSize) {
    TTF_Font* font = FontAt(pixelSize);
    if (font == nullptr || line.empty()) {
        return 0;
    }
    const std::string zeroTerminated(line);
    int width = 0;
    int height = 0;
    return TTF_SizeUTF8(font, zeroTerminated.c_str(), &width, &height) == 0 ? width : 0;
}

// Fills each line greedily. If "aa bb" fits and "aa bb cc" does not, the result is "aa bb" and
// "cc". Runs of spaces shrink to one, and spaces at either end of a paragraph vanish. Empty
// paragraphs are kept: "a\n\nb" gives three lines, and a final "\n" adds an empty one.
std::vector<std::string> TextRasterizer::WrapLines(std::string_view text, int pixelSize,
                                                   int maxWidth) {
    std::vector<std::string> lines;
    if (text.empty()) {
        return lines;
    }
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find('\n', begin);
        const std::string_view paragraph = text.substr(
            begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        std::string line;
        std::size_t word = 0;
        while (word <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', word);
            if (space == std::string_view::npos) {
                space = paragraph.size();
            }
            const std::string_view next = paragraph.substr(word, space - word);
            if (!next.empty()) {
                std::string longer = line.empty() ? std::string(next) : line + ' ' + std::string(next);
                // An empty line takes the word whatever its width; otherwise an overlong word
                // would first push out an empty line.
                if (line.empty() || LineWidth(longer, pixelSize) <= maxWidth) {
                    line = std::move(longer);
                } else {
                    lines.push_back(std::move(line));
                    line = std::string(next);
                }
            }
            // After the last word, `space` equals the paragraph's size, so this steps past it and
            // ends the loop.
            word = space + 1;
        }
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) {
            return lines;
        }
        begin = end + 1;
    }
}

bool TextRasterizer::HasAllGlyphs(std::string_view text) {
    TTF_Font* font = FontAt(32);
    if (font == nullptr) {
        return false;
    }
    // Decode UTF-8 by hand; SDL_ttf asks one code point at a time.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = 0;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            return false;
        }
        // `i + extra` is the index of the sequence's last byte, so a text that ends in
        // mid-sequence is refused before the loop reads beyond it.
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            // Each following byte adds six bits: C3 A9 starts as 3, then 3 << 6 | 0x29 gives 0xE9.
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        // A newline breaks the line and is not drawn, so it needs no glyph.
        if (cp != '\n' && !TTF_GlyphIsProvided32(font, cp)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
