/*
 * Loads the SVG and PNG files of a texture folder as sprites in natural name order, and keeps each
 * texture until Clear. LoadFrom does the disk work without touching the store's members, so it can
 * run on the caller's thread or ahead of time on a background one. Warnings travel back with the
 * sprites and are logged by LoadTexture, which is also where a prefetched result enters the store.
 * The lookups by name all go through LoadTexture.
 */
#include "engine/render/SpriteStore.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <thread>

#include <SDL.h>

#include "engine/render/RenderLog.h"
#include "engine/render/SdlLibraries.h"

namespace engine {

namespace {

// Below this many pictures a texture loads on the calling thread alone.
constexpr std::size_t JOBS_PER_THREAD = 4;
constexpr std::size_t MAX_THREADS = 8;

// Turns down empty and absolute paths, backslashes, NUL characters and any ".." component.
// Components are compared whole, so "a..b" passes while "ui/../b" does not.
bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // For "ui/.." the components start at 0 and 3. The last one ends at the path's size, which
    // puts start one past it and ends the loop.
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

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char above 127 may have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A missing file silently means defaults. A bad field gives a warning and falls back alone, so a
// wrong pivot does not discard a good pixels-per-unit.
Sprite::Settings ReadSidecar(const std::filesystem::path& file,
                             std::vector<std::string>& warnings) {
    Sprite::Settings settings;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return settings;
    }
    std::string text;
    if (!ReadFile(file, text)) {
        warnings.push_back("cannot read sprite settings " + file.string() + "; using defaults");
        return settings;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object
    // and so takes the warning path below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        warnings.push_back("sprite settings " + file.string() +
                           " are not a JSON object; using defaults");
        return settings;
    }
    if (const auto it = json.find("pixels-per-unit"); it != json.end()) {
        // Sprite::Size divides by this value, so zero must not get through.
        if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() > 0.0) {
            settings.pixelsPerUnit = it->get<float>();
        } else {
            warnings.push_back("\"pixels-per-unit\" in " + file.string() +
                               " must be a positive number; using 100");
        }
    }
    if (const auto it = json.find("pivot"); it != json.end()) {
        // Only the shape is checked: fractions outside 0 to 1 are accepted and put the pivot
        // outside the picture.
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
            settings.pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        } else {
            warnings.push_back("\"pivot\" in " + file.string() +
                               " must be [x, y] fractions of the size; using the centre");
        }
    }
    return settings;
}

}  // namespace

SpriteStore::SpriteStore(std::filesystem::path root) : _root(std::move(root)) {}

// Clearing first waits for background loads from the old root, so none of their results can turn
// up under the new one.
void SpriteStore::SetRoot(std::filesystem::path root) {
    Clear();
    _root = std::move(root);
}

// Orders names the way people count: "frame2" comes before "frame10". Digit runs are compared as
// text without being converted, so a run of any length works without overflow.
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
            // For "007" against "12" the stripped runs are "7" and "12", and the shorter is the
            // smaller. A run of zeros strips to nothing and so ranks below every other value.
            std::string_view nb = b.substr(j, ej - j);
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
            // Equal values with different padding are settled here, so "a1" sorts before "a01" and
            // the two never count as equal.
            if (na.size() != nb.size()) {
                return na.size() < nb.size();
            }
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) {
            // Compared as unsigned, so bytes above 127 sort after ASCII whether or not char is
            // signed.
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        }
        ++i;
        ++j;
    }
    // At least one name is used up here, and the one with less left comes first: "run" before
    // "run2". Identical names give false, as a strict ordering for sorting requires.
    return a.size() - i < b.size() - j;
}

// A folder that does not exist gives an empty result without a warning. Prefetch passes helpers as
// false, since it already runs on a thread of its own and should not start more.
SpriteStore::Loaded SpriteStore::LoadFrom(const std::filesystem::path& root,
                                          std::string_view texturePath, bool helpers) {
    Loaded loaded;
    std::vector<SpritePtr>& sprites = loaded.sprites;
    std::vector<std::string>& warnings = loaded.warnings;
    if (!SafeRelative(texturePath)) {
        warnings.push_back("texture path \"" + std::string(texturePath) +
                           "\" must stay inside the resources folder");
        return loaded;
    }
    const std::filesystem::path folder = root / std::filesystem::path(std::string(texturePath));
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return loaded;
    }
    // name -> file, the SVG preferred over a PNG of the same name.
    std::map<std::string, std::filesystem::path> files;
    // Directory order is unspecified; collecting into a map makes the jobs and their warnings come
    // out in the same order on every run.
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
        auto [it, inserted] = files.emplace(name, entry.path());
        // Needed when the PNG was listed first. When the SVG came first, emplace has already kept
        // it.
        if (!inserted && extension == ".svg") {
            it->second = entry.path();
        }
    }
    const std::string textureText(texturePath);
    // Name and file point into the map above, so files must not change while jobs are in use.
    struct Job {
        const std::string* name;
        const std::filesystem::path* file;
        Sprite::Settings settings;
        SpritePtr sprite;
    };
    std::vector<Job> jobs;
    jobs.reserve(files.size());
    bool anyVector = false;
    for (const auto& [name, file] : files) {
        // Sidecars are read here, on the calling thread, as they may warn.
        jobs.push_back({&name, &file, ReadSidecar(folder / (name + ".json"), warnings), nullptr});
        anyVector = anyVector || Lower(file.extension().string()) == ".svg";
    }
    // Each call writes only to its own job, which lets threads share the vector without a lock.
    // Exceptions are caught inside because one that escaped a helper thread would end the program.
    const auto build = [&textureText](Job& job) {
        try {
            if (Lower(job.file->extension().string()) == ".svg") {
                std::string svg;
                if (ReadFile(*job.file, svg)) {
                    job.sprite =
                        Sprite::FromSvg(*job.name, textureText, std::move(svg), job.settings);
                }
            } else {
                std::string error;
                Bitmap bitmap = Bitmap::Load(*job.file, error);
                if (!bitmap.Empty()) {
                    job.sprite =
                        Sprite::FromBitmap(*job.name, textureText, std::move(bitmap), job.settings);
                }
            }
        } catch (const std::exception&) {
            job.sprite = nullptr;  // reported below like any picture that cannot be drawn
        }
    };
    // A texture of many pictures (the frames of an animation) is read and decoded on several
    // threads: on a start this is most of the time before the first frame.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // Twenty pictures on 8 cores give min(5, 8, 8) = 5 threads. Seven give 1 and three give 0, and
    // both of these take the plain loop below.
    const std::size_t threads =
        helpers ? std::min({jobs.size() / JOBS_PER_THREAD, cores, MAX_THREADS}) : 1;
    if (threads <= 1) {
        for (Job& job : jobs) {
            build(job);
        }
    } else {
        if (anyVector) {
            InitImageLibrary();  // once, before any thread rasterises
        }
        // Each fetch-and-increment hands an index to exactly one thread, so a slow picture holds
        // up only the thread drawing it.
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                build(jobs[i]);
            }
        };
        std::vector<std::thread> helpers;
        // Counts from 1 because the calling thread is one of the workers.
        for (std::size_t i = 1; i < threads; ++i) {
            try {
                helpers.emplace_back([&work] {
                    work();
                    // SDL keeps per-thread error text for threads it did not start; free it.
                    SDL_TLSCleanup();
                });
            } catch (const std::system_error&) {
                break;  // fewer helpers; this thread still does whatever is left
            }
        }
        work();
        // The helpers use jobs and next by reference, so all must have finished before the results
        // are read and these locals go away.
        for (std::thread& helper : helpers) {
            helper.join();
        }
    }
    for (Job& job : jobs) {
        if (job.sprite) {
            sprites.push_back(std::move(job.sprite));
        } else {
            warnings.push_back("cannot draw sprite file " + job.file->string() +
                               "; it is left out");
        }
    }
    // The map's plain text order would put "frame10" before "frame2".
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpritePtr& a, const SpritePtr& b) {
        return NameLess(a->Name(), b->Name());
    });
    return loaded;
}

// An empty result is kept too, so a missing folder is not searched again, nor its warnings
// repeated, until Clear. The returned reference points into _textures and must not be used after
// Clear.
const std::vector<SpritePtr>& SpriteStore::LoadTexture(std::string_view texturePath) {
    const std::string key(texturePath);
    auto it = _textures.find(key);
    if (it == _textures.end()) {
        Loaded loaded;
        if (const auto ahead = _ahead.find(key); ahead != _ahead.end()) {
            // Waits if the background load is still running, and rethrows anything it threw. A
            // future gives its value only once, hence the erase.
            loaded = ahead->second.get();
            _ahead.erase(ahead);
        } else {
            loaded = LoadFrom(_root, texturePath, true);
        }
        for (const std::string& warning : loaded.warnings) {
            RenderWarning(warning);
        }
        it = _textures.emplace(key, std::move(loaded.sprites)).first;
    }
    return it->second;
}

// Does nothing for an empty path or a texture already loaded or on its way. The result, warnings
// included, stays in the future until LoadTexture asks for that texture.
void SpriteStore::Prefetch(std::string_view texturePath) {
    const std::string key(texturePath);
    if (key.empty() || _textures.contains(key) || _ahead.contains(key)) {
        return;
    }
    InitImageLibrary();  // once, before any thread rasterises
    try {
        // The async policy makes it start at once; a deferred task would only run inside get().
        // The root and key are captured by value, so the task does not depend on the store.
        _ahead.emplace(key, std::async(std::launch::async, [root = _root, key] {
                           Loaded loaded = LoadFrom(root, key, false);
                           // SDL keeps per-thread error text for threads it did not start.
                           SDL_TLSCleanup();
                           return loaded;
                       }));
    } catch (const std::system_error&) {
        // No thread to spare: the texture loads when it is first drawn.
    }
}

void SpriteStore::Clear() {
    _ahead.clear();  // waits for loads under way
    _textures.clear();
}

// Loads the whole texture on first use, then matches the name exactly, case included. The returned
// pointer shares ownership, so the sprite outlives a later Clear.
SpritePtr SpriteStore::Find(std::string_view texturePath, std::string_view name) {
    for (const SpritePtr& sprite : LoadTexture(texturePath)) {
        if (sprite->Name() == name) {
            return sprite;
        }
    }
    return nullptr;
}

// Splits at the last slash, the reverse of Sprite::Reference: "ui/icons/star" is the sprite "star"
// in the texture "ui/icons". Text without a slash names no texture and gives null.
SpritePtr SpriteStore::FindByReference(std::string_view reference) {
    const std::size_t slash = reference.rfind('/');
    if (slash == std::string_view::npos) {
        return nullptr;
    }
    return Find(reference.substr(0, slash), reference.substr(slash + 1));
}

}  // namespace engine
