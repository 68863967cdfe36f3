/*
 * Finds sprite files in a texture's folder, turns them into sprites and keeps the resulting lists
 * by texture path. Lookups by name or by reference end in LoadTexture, which calls Load only for a
 * path it has not kept yet. Load checks the path, picks one file per name, reads its settings and
 * sorts the sprites. Problems with a single file produce a warning and a default or a gap, so the
 * rest of the texture still loads.
 */
#include "engine/render/SpriteStore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/RenderLog.h"

namespace engine {

namespace {

bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Tests each part between slashes as a whole: "a/../b" is refused for its second part, while
    // "a..b" passes. At the last part, end is the path's size, so start moves past it and the loop
    // stops.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return static_cast<bool>(in) || in.eof();
}

std::string Lower(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which bytes above 127 can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Starts from the defaults and replaces each field on its own, so a bad pivot does not discard a
// good pixels-per-unit. A missing file is normal and gives no warning.
Sprite::Settings ReadSidecar(const std::filesystem::path& file) {
    Sprite::Settings settings;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return settings;
    }
    std::string text;
    if (!ReadFile(file, text)) {
        RenderWarning("cannot read sprite settings " + file.string() + "; using defaults");
        return settings;
    }
    // The last argument turns exceptions off. Malformed text then gives a discarded value, which
    // is no object and takes the warning branch below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        RenderWarning("sprite settings " + file.string() +
                      " are not a JSON object; using defaults");
        return settings;
    }
    if (const auto it = json.find("pixels-per-unit"); it != json.end()) {
        // Zero and negative values are refused because the sprite's world size is its pixels
        // divided by this number.
        if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() > 0.0) {
            settings.pixelsPerUnit = it->get<float>();
        } else {
            RenderWarning("\"pixels-per-unit\" in " + file.string() +
                          " must be a positive number; using 100");
        }
    }
    if (const auto it = json.find("pivot"); it != json.end()) {
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
            settings.pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        } else {
            RenderWarning("\"pivot\" in " + file.string() +
                          " must be [x, y] fractions of the size; using the centre");
        }
    }
    return settings;
}

}  // namespace

SpriteStore::SpriteStore(std::filesystem::path root) : _root(std::move(root)) {}

void SpriteStore::SetRoot(std::filesystem::path root) {
    _root = std::move(root);
    // Lists are keyed by the path below the root, so those of the old root would otherwise answer
    // for the new one. This ends the references LoadTexture has returned.
    _textures.clear();
}

// Walks both names in step, comparing digit runs as numbers and other characters as unsigned
// bytes. For "a9" and "a10" the letters match, then the runs "9" and "10" have one and two digits,
// so "a9" comes first.
bool SpriteStore::NameLess(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
        const bool db = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
        if (da && db) {
            std::size_t ei = i;
            std::size_t ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) {
                ++ei;
            }
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) {
                ++ej;
            }
            // Compare by value: strip leading zeros, then longer is larger.
            std::string_view na = a.substr(i, ei - i);
            std::string_view nb = b.substr(j, ej - j);
            // Comparing length and then text, instead of converting to an integer, lets runs of
            // any length work without overflow. "007" becomes "7", and a run of zeros becomes
            // empty, so it is the smallest value.
            const auto strip = [](std::string_view s) {
                const std::size_t k = s.find_first_not_of('0');
                return k == std::string_view::npos ? std::string_view{} : s.substr(k);
            };
            const std::string_view va = strip(na);
            const std::string_view vb = strip(nb);
            if (va.size() != vb.size()) {
                return va.size() < vb.size();
            }
            if (va != vb) {
                return va < vb;
            }
            // Equal values with different padding are settled here, shorter run first: "a1" comes
            // before "a01". Different names therefore never tie.
            if (na.size() != nb.size()) {
                return na.size() < nb.size();
            }
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) {
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        }
        ++i;
        ++j;
    }
    // At least one name has run out, and the one with less left comes first. Equal names give
    // false, as a sorting comparison must.
    return a.size() - i < b.size() - j;
}

std::vector<SpritePtr> SpriteStore::Load(std::string_view texturePath) const {
    std::vector<SpritePtr> sprites;
    if (!SafeRelative(texturePath)) {
        RenderWarning("texture path \"" + std::string(texturePath) +
                      "\" must stay inside the resources folder");
        return sprites;
    }
    const std::filesystem::path folder = _root / std::filesystem::path(std::string(texturePath));
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return sprites;
    }
    // name -> file, the SVG preferred over a PNG of the same name.
    std::map<std::string, std::filesystem::path> files;
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) {
            continue;
        }
        const std::string extension = Lower(entry.path().extension().string());
        if (extension != ".svg" && extension != ".png") {
            continue;
        }
        const std::string name = entry.path().stem().string();
        // Directory order is unspecified, so either file may come first. The first is kept, and an
        // SVG arriving second replaces it; a PNG arriving second changes nothing.
        auto [it, inserted] = files.emplace(name, entry.path());
        if (!inserted && extension == ".svg") {
            it->second = entry.path();
        }
    }
    const std::string textureText(texturePath);
    for (const auto& [name, file] : files) {
        const Sprite::Settings settings = ReadSidecar(folder / (name + ".json"));
        SpritePtr sprite;
        if (Lower(file.extension().string()) == ".svg") {
            std::string svg;
            if (ReadFile(file, svg)) {
                sprite = Sprite::FromSvg(name, textureText, std::move(svg), settings);
            }
        } else {
            std::string error;
            Bitmap bitmap = Bitmap::Load(file, error);
            if (!bitmap.Empty()) {
                sprite = Sprite::FromBitmap(name, textureText, std::move(bitmap), settings);
            }
        }
        if (sprite) {
            sprites.push_back(std::move(sprite));
        } else {
            RenderWarning("cannot draw sprite file " + file.string() + "; it is left out");
        }
    }
    // The map yields plain character order, in which "a10" precedes "a9"; this pass puts the digit
    // runs in order of value.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpritePtr& a, const SpritePtr& b) {
        return NameLess(a->Name(), b->Name());
    });
    return sprites;
}

// An empty result is kept too, so files added to a missing folder later stay unseen until Clear or
// SetRoot. The returned reference survives the loading of other textures, because an unordered_map
// does not move its elements, but it does not survive those two calls.
const std::vector<SpritePtr>& SpriteStore::LoadTexture(std::string_view texturePath) {
    const std::string key(texturePath);
    auto it = _textures.find(key);
    if (it == _textures.end()) {
        it = _textures.emplace(key, Load(texturePath)).first;
    }
    return it->second;
}

SpritePtr SpriteStore::Find(std::string_view texturePath, std::string_view name) {
    // The first search in a texture loads all of its sprites; later ones only walk the kept list.
    // Names must match in case as well.
    for (const SpritePtr& sprite : LoadTexture(texturePath)) {
        if (sprite->Name() == name) {
            return sprite;
        }
    }
    return nullptr;
}

SpritePtr SpriteStore::FindByReference(std::string_view reference) {
    // "a/b/c" splits into texture "a/b" and name "c". A reference such as "/c" leaves an empty
    // texture path, which SafeRelative refuses, so the result is null.
    const std::size_t slash = reference.rfind('/');
    if (slash == std::string_view::npos) {
        return nullptr;
    }
    return Find(reference.substr(0, slash), reference.substr(slash + 1));
}

}  // namespace engine
