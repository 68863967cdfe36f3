// Composes sprites into one picture at their world positions, the way the game places them
// (pixels-per-unit and pivot from the sidecar, tint multiplies), to judge the art together.
//
// compose SCENE.json OUT.png
// SCENE.json: {"width": 1728, "height": 1080, "pixels-per-unit": 100, "background": "e9eef5",
//              "items": [{"sprite": "path.svg", "x": 0, "y": 0, "scale": 1, "tint": "ff0000",
//                         "alpha": 1, "flip": false},
//                        {"line": [[x, y], ...], "width": 0.2, "color": "4a7fe0"},
//                        {"polygon": [[x, y], ...], "color": "ffc83d"}]}
// World origin is the picture's centre, y grows upward; items are drawn in order.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Lets unique_ptr free SDL surfaces, so every early exit and continue below releases its pictures.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Binary mode keeps the bytes as they are. For the scene file, one that can't be opened gives
// empty text, which then fails to parse and is reported in main.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Draws SVG text into a new RGBA surface; 0 for both sizes means the size the SVG itself states.
// The result is null when the SVG can't be drawn.
Surface Rasterise(const std::string& svg, int w, int h) {
    // The stream reads straight from the string's memory without copying, so svg must stay alive
    // until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Surface s(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    if (!s) return nullptr;
    // The conversion makes a second surface, and the first is freed on return. One common pixel
    // format lets all the later blits work alike.
    return Surface(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Takes RRGGBB without a leading #. The casts keep the low eight bits: "e9eef5" gives 0xe9, 0xee
// and 0xf5, that is 233, 238 and 245.
SDL_Color Hex(const std::string& text) {
    const unsigned long v = std::strtoul(text.c_str(), nullptr, 16);
    return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), 255};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: compose SCENE.json OUT.png\n");
        return 2;
    }
    const fs::path sceneFile = argv[1];
    // With exceptions turned off, broken JSON gives a discarded value. That is no object either,
    // so a single check covers both broken text and a wrong top level.
    const auto scene = nlohmann::json::parse(ReadText(sceneFile), nullptr, false);
    if (!scene.is_object()) {
        std::fprintf(stderr, "%s is not a JSON object\n", argv[1]);
        return 1;
    }
    const int W = scene.value("width", 1728);
    const int H = scene.value("height", 1080);
    const float ppu = scene.value("pixels-per-unit", 100.0f);
    // Sprite paths are taken relative to the scene file, not to the folder the tool is started in.
    const fs::path base = sceneFile.parent_path();
    // No subsystem is started: everything is drawn into surfaces in memory, so no display is
    // needed.
    SDL_Init(0);
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32));
    const SDL_Color bg = Hex(scene.value("background", "ffffff"));
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, bg.r, bg.g, bg.b, 255));
    // Turns world units into pixels, flipping y because rows count downward. In a 1728 x 1080
    // picture at 100 pixels per unit, (1, 2) lands at 864 + 100 = 964 and 540 - 200 = 340.
    const auto toPx = [&](float x, float y) {
        return std::pair<float, float>{W / 2.0f + x * ppu, H / 2.0f - y * ppu};
    };
    int failures = 0;
    for (const auto& item : scene.value("items", nlohmann::json::array())) {
        // Lines and polygons become a small SVG of their own, so they get the same smooth edges as
        // the sprites. An item with both keys is drawn as a line.
        if (item.contains("line") || item.contains("polygon")) {
            const bool isLine = item.contains("line");
            const auto& points = isLine ? item["line"] : item["polygon"];
            std::ostringstream d;
            bool first = true;
            for (const auto& p : points) {
                const auto [px, py] = toPx(p[0].get<float>(), p[1].get<float>());
                // Builds the path data: "M" moves to the first point and "L" draws to each later
                // one, as in "M864 540 L964 540".
                d << (first ? "M" : " L") << px << " " << py;
                first = false;
            }
            std::ostringstream svg;
            // The SVG is as large as the whole picture and its points are already picture pixels,
            // so the result can be blitted at the origin without an offset.
            svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H
                << "\" viewBox=\"0 0 " << W << " " << H << "\"><path d=\"" << d.str();
            const std::string colour = "#" + item.value("color", std::string("2e3a59"));
            // The width is in world units: the default 0.2 at 100 pixels per unit gives a stroke
            // of 20 pixels.
            if (isLine) {
                svg << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\""
                    << item.value("width", 0.2f) * ppu
                    << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/></svg>";
            } else {
                // "Z" closes the outline back to the first point before it is filled.
                svg << " Z\" fill=\"" << colour << "\"/></svg>";
            }
            Surface s = Rasterise(svg.str(), W, H);
            if (s) {
                SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(s.get(), nullptr, out.get(), nullptr);
            }
            continue;
        }
        const fs::path file = base / item.value("sprite", std::string());
        const std::string text = ReadText(file);
        // Drawn once at its own size only to learn that size; the final drawing is made from the
        // vectors again, so scaling costs no sharpness.
        Surface natural = Rasterise(text, 0, 0);
        if (!natural) {
            std::fprintf(stderr, "cannot draw %s\n", file.c_str());
            ++failures;
            continue;
        }
        // These values hold when there is no sidecar or it can't be parsed: 100 pixels per unit
        // and a pivot in the middle.
        float spritePpu = 100.0f;
        float pivotX = 0.5f;
        float pivotY = 0.5f;
        fs::path side = file;
        side.replace_extension(".json");
        if (fs::is_regular_file(side)) {
            const auto j = nlohmann::json::parse(ReadText(side), nullptr, false);
            if (j.is_object()) {
                spritePpu = j.value("pixels-per-unit", 100.0f);
                if (j.contains("pivot") && j["pivot"].is_array()) {
                    pivotX = j["pivot"][0].get<float>();
                    pivotY = j["pivot"][1].get<float>();
                }
            }
        }
        const float scale = item.value("scale", 1.0f);
        // Natural pixels become world units through the sprite's own density, then scene pixels. A
        // sprite 200 pixels wide at 200 per unit is one unit, so 100 pixels in a scene at 100 per
        // unit. At least one pixel is kept, because 0 would ask Rasterise for the natural size.
        const int w = std::max(1, static_cast<int>(std::lround(natural->w / spritePpu * ppu * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(natural->h / spritePpu * ppu * scale)));
        Surface s = Rasterise(text, w, h);
        if (!s) continue;
        const SDL_Color tint = Hex(item.value("tint", std::string("ffffff")));
        // Colour modulation multiplies each channel, so the default white changes nothing.
        SDL_SetSurfaceColorMod(s.get(), tint.r, tint.g, tint.b);
        // The product is cut, not rounded: an alpha of 0.5 gives 127. The value has to lie between
        // 0 and 1 to fit the byte.
        SDL_SetSurfaceAlphaMod(s.get(), static_cast<Uint8>(255 * item.value("alpha", 1.0f)));
        SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
        const auto [px, py] = toPx(item.value("x", 0.0f), item.value("y", 0.0f));
        // Places the picture so that its pivot falls on the world point. The pivot counts from the
        // bottom while the rectangle starts at the top, hence 1 - pivotY: with pivot (0.5, 0) the
        // picture stands on the point, centred above it.
        SDL_Rect at{static_cast<int>(std::lround(px - pivotX * w)),
                    static_cast<int>(std::lround(py - (1.0f - pivotY) * h)), w, h};
        SDL_BlitSurface(s.get(), nullptr, out.get(), &at);
    }
    if (IMG_SavePNG(out.get(), argv[2]) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s written, %d failed\n", argv[2], failures);
    SDL_Quit();
    // The picture is written even when sprites were skipped as undrawable; the exit status then
    // tells a calling script.
    return failures == 0 ? 0 : 1;
}
