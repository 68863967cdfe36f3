// Renders every SVG below the given folders into one PNG contact sheet, with the same
// rasteriser the game uses (SDL2_image's built-in nanosvg), so what we look at is what ships.
//
// Build: tools/art/build.sh   Run: tools/art/contact_sheet --help
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Everything the command line can set, with the defaults that apply when an option is absent.
// ParseArgs fills it once, and the rest of the program only reads it.
struct Options {
    std::vector<fs::path> inputs;
    fs::path output = "contact_sheet.png";
    int cell = 128;       // the largest side of a picture in the sheet, in pixels
    float unitPx = 0.0f;  // when set, pictures keep their world size: this many pixels a unit
    int columns = 8;
    std::string background = "paper";  // paper, white, checker, dark
    bool tint = false;
    SDL_Color tintColor{255, 255, 255, 255};
    bool both = false;  // draw each picture untinted and tinted side by side
    bool pivot = false;
    std::string filter;
    fs::path overlay;  // same-named pictures from here are drawn on top, tinted
};

// A picture to draw and the name shown under it. The label also serves as sort key and as the path
// looked up in the overlay folder.
struct Item {
    fs::path file;
    std::string label;
};

void Usage() {
    std::puts(
        "contact_sheet [options] FOLDER_OR_SVG...\n"
        "  -o FILE        output PNG (default contact_sheet.png)\n"
        "  --cell N       fit every picture into N x N pixels (default 128)\n"
        "  --unit PX      draw at world size instead: PX pixels per world unit\n"
        "  --cols N       pictures per row (default 8)\n"
        "  --bg NAME      paper | white | checker | dark (default paper)\n"
        "  --tint RRGGBB  multiply the pictures by this colour, as a sprite tint does\n"
        "  --both         show each picture untinted and tinted\n"
        "  --pivot        mark the pivot from the sidecar .json (default centre)\n"
        "  --filter TEXT  only files whose path contains TEXT\n"
        "  --overlay DIR  draw DIR/<same name>.svg on top of each picture; --tint then\n"
        "                 applies to the overlay only (a body and its tinted layer)");
}

// Orders names with runs of digits compared as numbers, so "img2" comes before "img10", where
// plain text order would put "img10" first.
bool NaturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // isdigit is undefined for negative values, which bytes of UTF-8 names can be where char
        // is signed; hence the casts.
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ei = i;
            std::size_t ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            const long va = std::stol(a.substr(i, ei - i));
            const long vb = std::stol(b.substr(j, ej - j));
            // Equal numbers don't decide, whatever their leading zeros, so "a01b" and "a1c" go on
            // to be ordered by b and c.
            if (va != vb) return va < vb;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    // One name has run out: the one with nothing left goes first. If both have ended they count as
    // equal, as "a1" and "a01" do, which keeps this a valid ordering for the sort.
    return a.size() - i < b.size() - j;
}

// Takes RRGGBB with or without a leading # and leaves out untouched when it fails.
bool ParseHex(const std::string& text, SDL_Color& out) {
    std::string hex = text;
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    if (hex.size() != 6) return false;
    char* end = nullptr;
    const unsigned long value = std::strtoul(hex.c_str(), &end, 16);
    // Parsing has to reach the end of the text, so "12345g" is refused instead of being read as
    // 12345.
    if (end == nullptr || *end != '\0') return false;
    out = {static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8),
           static_cast<Uint8>(value), 255};
    return true;
}

// Returns false when the caller should print the usage and stop. Help and an option lacking its
// value end the program right here instead.
bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Fetches an option's value and moves the loop's own index past it, so the value isn't
        // taken for an input later. Call it once per option.
        const auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "-h" || a == "--help") {
            Usage();
            std::exit(0);
        } else if (a == "-o") {
            o.output = next();
        } else if (a == "--cell") {
            // atoi gives 0 for text that is no number, so the lower limit also turns such input
            // into a usable size, here 8.
            o.cell = std::max(8, std::atoi(next().c_str()));
        } else if (a == "--unit") {
            // The minimum of 1 matters beyond the size: a unitPx above 0 is what switches on
            // world-size mode everywhere else.
            o.unitPx = std::max(1.0f, static_cast<float>(std::atof(next().c_str())));
        } else if (a == "--cols") {
            o.columns = std::max(1, std::atoi(next().c_str()));
        } else if (a == "--bg") {
            o.background = next();
        } else if (a == "--tint") {
            if (!ParseHex(next(), o.tintColor)) {
                std::fprintf(stderr, "--tint wants RRGGBB\n");
                return false;
            }
            o.tint = true;
        } else if (a == "--both") {
            o.both = true;
        } else if (a == "--pivot") {
            o.pivot = true;
        } else if (a == "--filter") {
            o.filter = next();
        } else if (a == "--overlay") {
            o.overlay = next();
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return false;
        } else {
            o.inputs.emplace_back(a);
        }
    }
    // Checked after the loop because options may come in any order.
    if (o.both && !o.tint) {
        std::fprintf(stderr, "--both needs --tint\n");
        return false;
    }
    return !o.inputs.empty();
}

// Gathers the pictures from files and folders into one list sorted by label. An input that is
// neither is reported and skipped, not treated as an error.
std::vector<Item> Collect(const Options& o) {
    std::vector<Item> items;
    for (const fs::path& input : o.inputs) {
        if (fs::is_regular_file(input)) {
            // A file named directly is taken as it is: neither the .svg check nor the filter
            // applies to it.
            items.push_back({input, input.stem().string()});
            continue;
        }
        if (!fs::is_directory(input)) {
            std::fprintf(stderr, "skipping %s: not a file or folder\n", input.c_str());
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(input)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
            // The filter sees the path below the given folder, so text in that folder's own name
            // doesn't match.
            const std::string relative = fs::relative(entry.path(), input).string();
            if (!o.filter.empty() && relative.find(o.filter) == std::string::npos) continue;
            fs::path label = fs::relative(entry.path(), input);
            // Drops the extension but keeps subfolders: "robots/body.svg" becomes "robots/body".
            label.replace_extension();
            items.push_back({entry.path(), label.string()});
        }
    }
    // The sort runs over all inputs together. Being stable, it keeps equal labels from different
    // inputs in the order they were given.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return NaturalLess(a.label, b.label); });
    return items;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Draws SVG text at the given size, or at its natural size for 0 x 0, and returns null when that
// fails. The stream uses the string's memory directly and is closed before returning, so the text
// needn't outlive the call.
Surface Rasterise(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Surface s(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    if (!s) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void Fill(SDL_Surface* s, const SDL_Rect& r, SDL_Color c) {
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

// Fills one cell with the chosen ground. A name that isn't known falls through to paper.
void Background(SDL_Surface* s, const SDL_Rect& r, const std::string& kind) {
    if (kind == "white") {
        Fill(s, r, {255, 255, 255, 255});
    } else if (kind == "dark") {
        Fill(s, r, {46, 58, 89, 255});
    } else if (kind == "checker") {
        const int k = 8;
        for (int y = r.y; y < r.y + r.h; y += k) {
            for (int x = r.x; x < r.x + r.w; x += k) {
                // Tiles are counted from the cell's corner, not the sheet's, so each cell starts
                // with the same light tile.
                const bool odd = (((x - r.x) / k) + ((y - r.y) / k)) % 2 != 0;
                // The last tiles are cut at the cell's edge: in a cell 36 pixels high the fifth
                // row is only 4 high.
                SDL_Rect c{x, y, std::min(k, r.x + r.w - x), std::min(k, r.y + r.h - y)};
                Fill(s, c, odd ? SDL_Color{204, 204, 204, 255} : SDL_Color{245, 245, 245, 255});
            }
        }
    } else {
        Fill(s, r, {255, 252, 245, 255});  // the game's paper
    }
}

// Draws a cross 13 pixels wide and high, 6 to each side of the centre pixel.
void DrawPivot(SDL_Surface* s, int x, int y) {
    const SDL_Color red{230, 40, 60, 255};
    Fill(s, {x - 6, y, 13, 1}, red);
    Fill(s, {x, y - 6, 1, 13}, red);
}

// Pivot as fractions from the lower-left corner, as the sprite sidecar gives it.
void ReadPivot(const fs::path& svgFile, float& px, float& py) {
    // The centre is set first, so each early return below, and a pivot of an unexpected shape,
    // leaves it in place. A pivot may be an array of two numbers or an object with x and y.
    px = 0.5f;
    py = 0.5f;
    fs::path side = svgFile;
    side.replace_extension(".json");
    if (!fs::is_regular_file(side)) return;
    const auto json = nlohmann::json::parse(ReadText(side), nullptr, false);
    if (!json.is_object()) return;
    const auto it = json.find("pivot");
    if (it != json.end() && it->is_array() && it->size() == 2) {
        px = (*it)[0].get<float>();
        py = (*it)[1].get<float>();
    } else if (it != json.end() && it->is_object()) {
        px = it->value("x", 0.5f);
        py = it->value("y", 0.5f);
    }
}

// Gives world units per picture pixel, the inverse of the sidecar's number: 200 pixels per unit
// gives 0.005. Without a usable sidecar 100 pixels per unit are assumed.
float ReadUnitsPerPixel(const fs::path& svgFile) {
    fs::path side = svgFile;
    side.replace_extension(".json");
    if (!fs::is_regular_file(side)) return 1.0f / 100.0f;
    const auto json = nlohmann::json::parse(ReadText(side), nullptr, false);
    if (!json.is_object()) return 1.0f / 100.0f;
    return 1.0f / json.value("pixels-per-unit", 100.0f);
}

// Writes text centred in a width of w. Text that is too wide loses characters from the front, so
// the end of a path, where the file name stands, stays readable.
void Label(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y, int w) {
    std::string shown = text;
    int tw = 0;
    int th = 0;
    TTF_SizeUTF8(font, shown.c_str(), &tw, &th);
    while (tw > w && shown.size() > 4) {
        shown.erase(0, 1);
        // Measured together with the ellipsis that is added afterwards, so the final text is what
        // has to fit. The loop gives up at four bytes, so very narrow cells can still be overrun.
        TTF_SizeUTF8(font, ("…" + shown).c_str(), &tw, &th);
    }
    if (shown != text) shown = "…" + shown;
    Surface t(TTF_RenderUTF8_Blended(font, shown.c_str(), SDL_Color{46, 58, 89, 255}));
    if (!t) return;
    SDL_Rect dst{x + (w - t->w) / 2, y, t->w, t->h};
    SDL_BlitSurface(t.get(), nullptr, sheet, &dst);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    // Arguments are handled before SDL and the font are touched, so help and usage work without
    // either.
    if (!ParseArgs(argc, argv, o)) {
        Usage();
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL init failed: %s\n", SDL_GetError());
        return 1;
    }
    // The font path is fixed; where that file doesn't exist the run ends here.
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 11);
    if (font == nullptr) {
        std::fprintf(stderr, "font: %s\n", TTF_GetError());
        return 1;
    }
    const std::vector<Item> items = Collect(o);
    if (items.empty()) {
        std::fprintf(stderr, "no SVG files found\n");
        return 1;
    }

    // Render first, so world-size mode can size the cells to the largest picture.
    struct Rendered {
        Surface picture;
        Surface overlay;
        int naturalW = 0;
        int naturalH = 0;
        float pivotX = 0.5f;
        float pivotY = 0.5f;
    };
    std::vector<Rendered> rendered;
    int cellW = o.cell;
    int cellH = o.cell;
    int failures = 0;
    for (const Item& item : items) {
        Rendered r;
        const std::string svg = ReadText(item.file);
        // The first drawing only measures the picture; the second below is made at the final size
        // from the vectors.
        Surface natural = Rasterise(svg, 0, 0);
        if (!natural) {
            std::fprintf(stderr, "cannot rasterise %s: %s\n", item.file.c_str(), IMG_GetError());
            ++failures;
            // The empty entry is still added, because the drawing loop pairs items, entries and
            // boxes by index.
            rendered.push_back(std::move(r));
            continue;
        }
        r.naturalW = natural->w;
        r.naturalH = natural->h;
        int w = 0;
        int h = 0;
        if (o.unitPx > 0.0f) {
            const float upp = ReadUnitsPerPixel(item.file);
            // A picture 400 pixels wide at 0.005 units per pixel is 2 units, so --unit 50 draws it
            // 100 pixels wide. The minimum of 1 keeps tiny pictures from becoming 0, which would
            // mean natural size.
            w = std::max(1, static_cast<int>(std::lround(r.naturalW * upp * o.unitPx)));
            h = std::max(1, static_cast<int>(std::lround(r.naturalH * upp * o.unitPx)));
        } else {
            // The smaller of the two ratios keeps the proportions and fits both sides: 200 x 100
            // in a cell of 128 gives min(0.64, 1.28) = 0.64, so 128 x 64. Small pictures are
            // enlarged the same way.
            const float scale =
                std::min(static_cast<float>(o.cell) / r.naturalW, static_cast<float>(o.cell) / r.naturalH);
            w = std::max(1, static_cast<int>(std::lround(r.naturalW * scale)));
            h = std::max(1, static_cast<int>(std::lround(r.naturalH * scale)));
        }
        r.picture = Rasterise(svg, w, h);
        if (!o.overlay.empty()) {
            // The label carries subfolders, so the overlay folder has to mirror the layout of the
            // input. The overlay is drawn at the size of the picture below it, and a missing one
            // is simply left out.
            const fs::path top = o.overlay / (item.label + ".svg");
            if (fs::is_regular_file(top)) r.overlay = Rasterise(ReadText(top), w, h);
        }
        ReadPivot(item.file, r.pivotX, r.pivotY);
        if (o.unitPx > 0.0f && r.picture) {
            // The cell grows to the largest picture. In world-size mode that size serves the row
            // limit and the boxes of failed pictures, while the others get boxes of their own.
            cellW = std::max(cellW, r.picture->w);
            cellH = std::max(cellH, r.picture->h);
        }
        rendered.push_back(std::move(r));
    }
    if (o.unitPx > 0.0f) {
        cellW = std::max(64, cellW);
        cellH = std::max(64, cellH);
    }

    // Layout: fixed cells, or in world-size mode boxes as big as their pictures, flowed into
    // rows no wider than `columns` average cells.
    const int copies = o.both ? 2 : 1;
    // Space between boxes and around the sheet. labelH leaves room under each box for two lines of
    // text, the name and the size.
    const int pad = 10;
    const int labelH = 28;
    struct Box {
        int x, y, w, h;
    };
    std::vector<Box> boxes;
    const int fixedW = cellW * copies + pad * (copies - 1);
    // In fixed mode the limit fits the columns exactly: with the defaults it is 10 + 8 * (128 +
    // 10) = 1114. The eighth box starts at 976 and ends, with its padding, at 1114, so the ninth
    // is the first to wrap. World-size mode uses at least 1400, and more if the largest cell needs
    // it.
    const int maxRow = o.unitPx > 0.0f ? std::max(1400, fixedW + 2 * pad)
                                       : pad + o.columns * (fixedW + pad);
    int x = pad;
    int y = pad;
    int rowH = 0;
    int sheetW = 0;
    for (const Rendered& r : rendered) {
        int w = cellW;
        int h = cellH;
        if (o.unitPx > 0.0f && r.picture) {
            // Leaves 4 pixels around the picture. The minimum of 90 x 40 gives the label some
            // width under tiny pictures.
            w = std::max(90, r.picture->w + 8);
            h = std::max(40, r.picture->h + 8);
        }
        const int boxW = w * copies + pad * (copies - 1);
        // The first box of a row never wraps, so one wider than the limit gets a row to itself
        // instead of pushing down an empty one.
        if (x > pad && x + boxW + pad > maxRow) {
            x = pad;
            y += rowH + labelH + pad;
            rowH = 0;
        }
        boxes.push_back({x, y, w, h});
        x += boxW + pad;
        rowH = std::max(rowH, h);
        // x already includes the padding after the box, which becomes the right margin of the
        // widest row.
        sheetW = std::max(sheetW, x);
    }
    // The loop adds a row's height only when the next row begins, so the last row is added here.
    const int sheetH = y + rowH + labelH + pad;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_RGBA32));
    Fill(sheet.get(), {0, 0, sheetW, sheetH}, {225, 228, 234, 255});

    for (std::size_t i = 0; i < items.size(); ++i) {
        const Box& box = boxes[i];
        const int x0 = box.x;
        const int y0 = box.y;
        const int boxW = box.w * copies + pad * (copies - 1);
        Rendered& r = rendered[i];
        for (int c = 0; c < copies; ++c) {
            const SDL_Rect cell{x0 + c * (box.w + pad), y0, box.w, box.h};
            Background(sheet.get(), cell, o.background);
            if (!r.picture) {
                // A magenta block marks a picture that couldn't be drawn, so failures stand out on
                // the sheet as well as in the messages.
                Fill(sheet.get(), {cell.x + 4, cell.y + 4, cell.w - 8, cell.h - 8}, {255, 0, 255, 255});
                continue;
            }
            // With --both the first copy stays plain and the second is tinted; otherwise the
            // single copy follows --tint.
            const bool tinted = o.tint && (!o.both || c == 1);
            const auto blit = [&](SDL_Surface* s, bool tint) {
                // Colour modulation stays on a surface between blits, and both copies use the same
                // one, so it is set each time, with 255 meaning no tint.
                SDL_SetSurfaceColorMod(s, tint ? o.tintColor.r : 255, tint ? o.tintColor.g : 255,
                                       tint ? o.tintColor.b : 255);
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
                SDL_Rect at{cell.x + (cell.w - s->w) / 2, cell.y + (cell.h - s->h) / 2, s->w, s->h};
                SDL_BlitSurface(s, nullptr, sheet.get(), &at);
            };
            // With an overlay the picture keeps its own colours and only the overlay takes the
            // tint.
            blit(r.picture.get(), tinted && !r.overlay);
            if (r.overlay) blit(r.overlay.get(), tinted);
            const SDL_Rect dst{cell.x + (cell.w - r.picture->w) / 2,
                               cell.y + (cell.h - r.picture->h) / 2, r.picture->w, r.picture->h};
            if (o.pivot) {
                const int px = dst.x + static_cast<int>(std::lround(r.pivotX * r.picture->w));
                // The pivot counts upward from the bottom edge and the sheet downward: for a
                // picture 100 high, a pivot y of 0.25 lies 100 - 25 = 75 below the top.
                const int py =
                    dst.y + r.picture->h - static_cast<int>(std::lround(r.pivotY * r.picture->h));
                DrawPivot(sheet.get(), px, py);
            }
        }
        Label(sheet.get(), font, items[i].label, x0, y0 + box.h + 1, boxW);
        // The size shown is the natural one from the SVG, not the size drawn here; a picture that
        // failed at the first drawing shows 0x0.
        const std::string size = std::to_string(r.naturalW) + "x" + std::to_string(r.naturalH);
        Label(sheet.get(), font, size, x0, y0 + box.h + 14, boxW);
    }

    if (IMG_SavePNG(sheet.get(), o.output.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", o.output.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("%s: %zu pictures, %d failed\n", o.output.c_str(), items.size(), failures);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    // The sheet is saved even when some pictures failed, and the exit status of 1 reports that to
    // scripts.
    return failures == 0 ? 0 : 1;
}
